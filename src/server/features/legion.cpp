/*
 * Holds the player's name, head, level and experience, and pushes the whole record when a request
 * or another feature changes it. Create fills it from the profile, AddExp turns experience into
 * levels and pays their energy through Wallet, and a new name must pass IsFitName.
 */
#include "server/features/legion.h"

#include <algorithm>

#include "base/utf8.h"
#include "rules/player/level_table.h"
#include "server/features/player_setup.h"
#include "server/features/wallet.h"

namespace server {
namespace {

// A name that draws nothing would leave an empty place where others see it, and one that turns the direction of the
// text would reorder what is shown beside it.
bool IsFitName(const std::string& name) {
    const auto isUnfit = [](char32_t letter) {
        return letter < U' ' || letter == 0x7F || letter == base::REPLACEMENT_CHARACTER ||
               base::IsDirectionControl(letter);
    };
    // The length is limited in bytes but the letters are judged after decoding, so four letters of
    // three bytes each count as 12.
    return name.size() <= message::MsgReqSetupRole::MAX_NAME_BYTES && !base::IsBlankText(name) &&
           std::ranges::none_of(base::DecodeUtf8(name), isUnfit);
}

}  // namespace

Legion::Legion(Player& player) : Feature(player) {
    On(&Legion::Rename);
}

void Legion::Saved(Archive& save) {
    save("name", m_name)("head", m_headId)("level", m_level)("exp", m_exp);
}

void Legion::Create(Profile profile) {
    const StartingPlayer& start = Table(LoadPlayerSetup).m_profiles.at(profile);
    m_name = start.m_name;
    m_headId = start.m_headId;
    // A level given in the test options wins over the profile's.
    m_level = Options().m_test.m_level.value_or(start.m_level);
    m_exp = start.m_exp;
}

rules::PlayerInfo Legion::Info() const {
    return {.m_nAccID = PlayerId(),
            .m_nPlyID = PlayerId(),
            .m_sName = m_name,
            .m_nHeadID = m_headId,
            .m_nLevel = m_level,
            .m_nExp = m_exp};
}

int32_t Legion::RangerLevelCap() const {
    // Without a table entry the legion's own level is the cap.
    return Table(rules::LoadLevelTable).Find(m_level, rules::LEVELUP_PARAM::MAXLEVEL).value_or(m_level);
}

void Legion::AddExp(int32_t amount) {
    const rules::LevelTable& levels = Table(rules::LoadLevelTable);
    // Summed in 64 bits so that a large gain cannot overflow.
    int64_t exp = int64_t{m_exp} + amount;
    auto needed = levels.ExpToRiseFrom(m_level);
    // One gain may bring several levels: 50 held plus 200, with 100 and then 120 needed, leaves
    // 150, then 30, two levels higher. No value for the next level means the top, which ends the
    // loop.
    for (; needed && exp >= *needed; needed = levels.ExpToRiseFrom(m_level)) {
        exp -= *needed;
        ++m_level;
        // Looked up after the level has risen, so the energy is that of the level reached.
        Get<Wallet>().Grant(CURRENCY_TYPE::ENERGY, levels.Find(m_level, rules::LEVELUP_PARAM::RWDENERGY).value_or(0));
    }
    m_exp = needed ? static_cast<int32_t>(exp) : 0;
    PushRecord();
}

void Legion::SetHead(int32_t headId) {
    m_headId = headId;
    PushRecord();
}

void Legion::Rename(const message::MsgReqSetupRole& request) {
    Check(IsFitName(request.m_sName), BAD_LEGION_NAME);
    m_name = request.m_sName;
    PushRecord();
}

void Legion::PushRecord() {
    Push(message::MsgAckPlayerBriefInfo{.m_BriefInfo = Info()});
}

}  // namespace server
