/*
 * Loads the training tables and formulas from two config files on construction, stores the
 * training records that the server sends, and answers lookups from both. Numbers in keys and
 * limits stay text until AsNumber converts them for a comparison. Both handlers write through
 * Store, and InfoOf supplies the trained levels that GivenExp puts into its formula.
 */
#include "model/practice/practice_manager.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "base/number.h"
#include "model/item/equipment_manager.h"
#include "model/lineup/lineup_manager.h"
#include "model/ranger/ranger_manager.h"

namespace model {
namespace {

// The whole text must be a number: "3" and "3.0" both give 3, "3a" gives none. Empty text needs
// its own test, because there the end pointer equals the full length and it would pass as 0.
std::optional<double> AsNumber(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string_view PracticeManager::PRACTICE_TYPE(int32_t type) {
    static constexpr std::array NAMES{"生命", "攻击", "防御", "智力"};
    return type >= 1 && type <= 4 ? NAMES[type - 1] : "";
}

PracticeManager::PracticeManager() : ManagerBase(MGR_TAG::PRACTICE) {
    for (const base::XmlNode& result : LoadConfig("config/rangercontrol.xml").m_children) {
        // Keyed by the text of the limit, so a later row with the same text replaces the earlier
        // one.
        if (result.m_name == "limit") m_tLevelLimitTmpl[result.Text("maxlevel")] = result.Text("plylevel");
        if (result.m_name != "result") continue;
        // Each type node becomes one entry whose key gathers the values of its three ancestors.
        // File order is kept, and GetPracticeResultTmpl returns the first match.
        for (const base::XmlNode& prof : result.Children("prof"))
            for (const base::XmlNode& level : prof.Children("level"))
                for (const base::XmlNode& type : level.Children("type"))
                    m_tPracticeTmpl.push_back(
                        {{result.Text("quality"), prof.Text("val"), level.Text("val"), type.Text("val")},
                         {type.Number("value"), type.Number("grow")}});
    }
    for (const base::XmlNode& row : LoadConfig("config/ranger.xml").m_children) {
        if (row.m_name == "ranger") {
            // Each formula node writes the same two entries, so the last one read stays.
            for (const base::XmlNode& formula : row.Children("formula")) {
                m_tFunctionMap["levelexp"] = common::Formula(formula.Text("maxexpfunc"));
                m_tFunctionMap["getexp"] = common::Formula(formula.Text("practiceexpfunc"));
            }
        } else if (row.m_name == "soulshard") {
            const PracticeComposeRow compose{row.Int("tmplid"),     row.Int("cancompose"),    row.Int("soulid"),
                                             row.Int("soulamount"), row.Int("generalamount"), row.Int("composeamount")};
            // The map keeps the last row of a template id, while the vector keeps each row in file
            // order.
            m_tComposeTmplMap[compose.tmplid] = compose;
            m_tComposeTmplMapKey.push_back(compose);
        } else if (row.m_name == "rangerconst") {
            m_nJingpoItemId = row.Int("generalsoulid");
        }
    }
}

void PracticeManager::InitMsgMap() {
    Handle(&PracticeManager::OnStartPractice);
    Handle(&PracticeManager::OnPushPractice);
}

// The result refers to a member that the next call clears and refills, so a caller that needs it
// longer must copy it.
const std::vector<rules::RangerPtr>& PracticeManager::GetRangerList(int64_t rangerId) {
    m_tSelectList.clear();
    const auto& equipment = FindModel<EquipmentManager>().m_tRangerEquip;
    // Candidates come from the training records: a ranger without a record is not listed, and a
    // record without an owned ranger is skipped.
    for (const auto& [id, record] : m_tRangerMap) {
        const rules::RangerPtr ranger = FindModel<RangerManager>().GetRanger(id);
        if (!ranger || id == rangerId || FindModel<LineupManager>().IsRangerAttend(id)) continue;
        if (const auto* worn = base::Find(equipment, id); worn && !worn->empty()) continue;
        m_tSelectList.push_back(ranger);
    }
    // Quality outweighs level: quality 1 at level 30 comes before quality 2 at level 1. Full ties
    // keep the order of ids from the map.
    std::ranges::stable_sort(m_tSelectList, std::less(), [](const rules::RangerPtr& r) {
        return std::tuple(r->m_nQuality, r->m_nLevel, r->m_nTmplID);
    });
    return m_tSelectList;
}

// Stored text that is no number converts to an empty optional, which equals no number, so such a
// key never matches.
bool PracticeManager::CompareTwoKeys(const PracticeKey& stored, const std::array<double, 4>& asked) {
    for (size_t i = 0; i < stored.size(); ++i)
        if (AsNumber(stored[i]) != asked[i]) return false;
    return true;
}

const PracticeTmpl* PracticeManager::GetPracticeResultTmpl(const std::array<double, 4>& key) const {
    for (const auto& [stored, tmpl] : m_tPracticeTmpl)
        if (CompareTwoKeys(stored, key)) return &tmpl;
    return nullptr;
}

int32_t PracticeManager::GetNeedPlayerLvl(int32_t trainingLevel) const {
    // Of several limits below the level, the highest holds: it is the one that stands in the way.
    std::optional<std::pair<double, int32_t>> best;
    // The map sorts its keys as text, with "10" before "9", so the highest limit has to be found
    // by number. With limits 10 and 20 lifted at player levels 20 and 35, training level 25 gives
    // 35, level 20 gives 20 and level 10 gives 0.
    for (const auto& [limit, playerLevel] : m_tLevelLimitTmpl) {
        const auto max = AsNumber(limit);
        if (!max || *max >= trainingLevel) continue;
        if (!best || *max > best->first) best = {*max, static_cast<int32_t>(AsNumber(playerLevel).value_or(0))};
    }
    return best ? best->second : 0;
}

double PracticeManager::LevelExp(int32_t level, int32_t star) const {
    const common::Formula* formula = base::Find(m_tFunctionMap, std::string("levelexp"));
    // A missing formula and one that fails to evaluate both count as 0.
    if (!formula) return 0;
    return common::RunMathFunc(*formula, {{"level", level}, {"star", star}}).value_or(0);
}

double PracticeManager::GivenExp(const rules::Ranger& ranger) const {
    const common::Formula* formula = base::Find(m_tFunctionMap, std::string("getexp"));
    if (!formula) return 0;
    // The formula sees the variables level1 to level4 as well; an untrained attribute enters as 0,
    // so none is left undefined. The result is rounded down, 12.9 to 12.
    common::FuncParam variables{{"quality", ranger.m_nQuality}, {"level", ranger.m_nLevel}};
    for (int32_t type = 1; type <= 4; ++type)
        variables.Set("level" + std::to_string(type), InfoOf(ranger.m_nID, type).m_nLvl);
    return std::floor(common::RunMathFunc(*formula, variables).value_or(0));
}

PracticeInfo PracticeManager::InfoOf(int64_t rangerId, int32_t attrType) const {
    const RangerPractice* record = base::Find(m_tRangerMap, rangerId);
    const PracticeInfo* info = record ? base::Find(record->m_tPracticeInfo, attrType) : nullptr;
    return info ? *info : PracticeInfo{attrType, 0, 0};
}

void PracticeManager::OnStartPractice(const message::practice::MsgAckPractice& reply) {
    // The notification goes out after a refusal too; only the storing is skipped.
    if (!ToastIfRefused(reply)) Store(reply.m_tRecord);
    common::AddNotification(NOTIFY_TAG::PRACTICE_PRACTICE_UPDATE);
}

void PracticeManager::OnPushPractice(const message::practice::MsgAckPracticeInfo& reply) {
    if (ToastIfRefused(reply)) return;
    for (const RangerPractice& record : reply.m_tRecords) Store(record);
}

void PracticeManager::Store(const RangerPractice& record) {
    // A record with id 0 is dropped; any other replaces the stored one whole.
    if (record.m_nID != 0) m_tRangerMap[record.m_nID] = record;
}

}  // namespace model
