// The hero and monster templates, and the player's rangers as the server pushes them.
#pragma once

#include "model/core/manager_base.h"
#include "platform/graphics/texture.h"
#include "rules/kungfu/kungfu.h"
#include "rules/placeholder.h"
#include "rules/ranger/portraits.h"
#include "rules/ranger/ranger_templates.h"

namespace message {
struct MsgAckViewRanger;
struct MsgAckDismissRanger;
}  // namespace message

namespace model {

// A cut of a head picture and the scale to show it at; false when the pack has no such picture.
struct PortraitFrame {
    platform::Picture m_frame;
    double m_nScale = 1;

    explicit operator bool() const { return static_cast<bool>(m_frame); }
};

struct Talent {
    int32_t m_nAwake = 0;  // The ranger's awakening level when open; otherwise the level at which it opens.
    bool m_bIsopen = false;
    const rules::KungfuTmpl* m_tKungfuTmpl = nullptr;
};

// What the ranger list asks of the manager that is registered for the expedition.
class ExpeditionRoster {
public:
    virtual ~ExpeditionRoster() = default;
    virtual bool IsRangerAttend(int64_t rangerId) const = 0;
};

class RangerManager : public Manager<MGR_TAG::RANGER>, public rules::RangerTemplates, public rules::Portraits {
public:
    RangerManager();
    void InitMsgMap() override;

    // Null for an id that the player does not own.
    rules::RangerPtr GetRanger(int64_t rangerId) const;
    // Lineup members first, then the best; padded with placeholders to `nFix` entries. `param` has no effect.
    rules::RangerList GetRangerList(int32_t filter, int32_t param = 0, size_t nFix = 4) const;
    // The padded list of all rangers, less those in the expedition's lineup.
    rules::RangerList GetExpedtionRangerList() const;

    // Whether the player owns any template of that hero. Both are false for an unknown template.
    bool HasRanger(int32_t tmplId) const;
    bool CanCreateRanger(int32_t tmplId) const { return GetRangerTmpl(tmplId) && !HasRanger(tmplId); }
    // By slot, 1 to 4.
    std::map<int32_t, Talent> GetTalent(int64_t rangerId) const;

    PortraitFrame GetPortraitFrame(int32_t headId, rules::FRAMETYPE type = rules::FRAMETYPE::HEAD) const;
    PortraitFrame GetHeadFrameFromTmpl(int32_t tmplId) const;
    static platform::Picture GetProfession(rules::PROFESSION profession);

    // A push replaces a record and never changes it, so whoever holds the old one keeps the old values.
    std::map<int64_t, rules::RangerPtr> m_tRangerMap;

private:
    void OnViewRanger(const message::MsgAckViewRanger& push);
    void OnRefreshList(const message::MsgAckDismissRanger& push);
};

}  // namespace model
