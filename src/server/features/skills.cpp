#include "server/features/skills.h"

#include "base/lookup.h"
#include "message/kungfu.h"
#include "server/features/army_tables.h"
#include "server/features/rangers.h"

namespace server {

void Skills::Create(Profile profile) {
    for (const StartingRanger& start : Table(LoadStartingArmies).at(profile))
        m_learned[Get<Rangers>().IdOfTemplate(start.m_tmplId)] = start.m_skills;
}

void Skills::PushLogin() {
    message::MsgAckRangerKungfus push;
    for (const auto& [id, owned] : Get<Rangers>().Owned()) push.mapRangerKf[id] = Describe(id);
    Push(push);
}

std::vector<int32_t> Skills::Learned(int64_t rangerId) const {
    return base::ValueOr(m_learned, rangerId);
}

rules::RangerKungfu Skills::Describe(int64_t rangerId) const {
    rules::RangerKungfu record;
    record.m_nRangerID = rangerId;
    for (const int32_t tmplId : Learned(rangerId)) {
        const int64_t id = rangerId * 10 + ++record.m_nKungfu;
        record.m_tKungfu[id] = {.m_nId = id, .m_nTmplId = tmplId, .m_nLvl = 1};
        record.m_slotIdList.push_back(id);
    }
    return record;
}

void Skills::PushRecord(int64_t rangerId) {
    Push(message::MsgAckRangerKungfus{.mapRangerKf = {{rangerId, Describe(rangerId)}}});
}

}  // namespace server
