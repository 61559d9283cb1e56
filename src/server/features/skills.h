// The special skills that the player's rangers have learned, and learning one from a book.
#pragma once

#include "message/kungfu.h"
#include "rules/kungfu/ranger_kungfu.h"
#include "server/core/feature.h"

namespace server {

inline constexpr Result NOT_A_BOOK{0x1301};
inline constexpr Result BOOK_KNOWN{0x1302};

// A ranger has at most four slots. A book teaches one skill of its own that the ranger lacks: in a new slot, by the
// chance of the slots filled, or else in place of one learned before.
class Skills : public Feature {
public:
    explicit Skills(Player& player);
    void Saved(Archive& save) override { save("learned", m_learned); }
    void Create(Profile profile) override;
    void PushLogin() override;

    // Template ids, all at level 1.
    std::vector<int32_t> Learned(int64_t rangerId) const;
    rules::RangerKungfu Describe(int64_t rangerId) const;
    void PushRecord(int64_t rangerId);

private:
    message::MsgAckLearnKf Learn(const message::MsgDoLearnKf& request);

    std::map<int64_t, std::vector<int32_t>> m_learned;  // template ids in slot order, by ranger id
};

}  // namespace server
