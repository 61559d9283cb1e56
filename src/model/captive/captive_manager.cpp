/*
 * Joins the captive templates with the records that the server pushes and builds one list from
 * both. The constructor links each template to its ranger template, so RangerManager must have its
 * templates by then. OnCaptive merges records into m_tCaptiveMap, and GetCaptiveList evaluates
 * them at each call against the current level and campaign progress. The entries point into
 * m_tCaptiveTmplMap, whose elements must therefore outlive them.
 */
#include "model/captive/captive_manager.h"

#include <algorithm>

#include "model/chapter/chapter_manager.h"
#include "model/player/player_manager.h"
#include "model/ranger/ranger_manager.h"

namespace model {
namespace {

// A captive's state; one that has joined the troop (2) is in neither part of the list.
constexpr int32_t HELD = 1;
// Below 0, so that the descending sort puts these behind the reachable ones.
constexpr int32_t OUT_OF_REACH = -1;

// An entry whose ranger template is missing counts as 0 stars and sorts last within its state.
int32_t StarOf(const CaptiveEntry& entry) {
    return entry.m_tCaptiveTmpl && entry.m_tCaptiveTmpl->m_tmpl ? entry.m_tCaptiveTmpl->m_tmpl->m_nStar : 0;
}

// Read from the template, because an entry in the wild never gets an m_nID of its own.
int32_t IdOf(const CaptiveEntry& entry) {
    return entry.m_tCaptiveTmpl ? entry.m_tCaptiveTmpl->m_nID : 0;
}

}  // namespace

CaptiveManager::CaptiveManager() {
    const auto& rangers = FindModel<RangerManager>();
    for (const base::XmlNode& row : LoadConfig("config/captive.xml").m_children) {
        if (row.m_name == "captiveformula") {
            m_sCaptiveFormula = common::Formula(row.Text("content"));
            // Tells GetConsume that a formula was read; of several rows the last one counts.
            m_bHasFormula = true;
        }
        if (row.m_name != "captivetmpl") continue;
        CaptiveTmpl tmpl{.m_nID = row.Int("rangertmplid"),
                         .m_nSilver = row.Int("silver"),
                         .m_nGold = row.Int("gold"),
                         .m_nInitper = row.Int("initper"),
                         .m_nAddper = row.Int("addper"),
                         .m_nPointsid = row.Int("pointsid"),
                         .m_sPointsname = row.Text("pointsname"),
                         .m_nCaptiverate = row.Int("captiverate"),
                         .m_sZaiyedesc = row.Text("zaiyedesc"),
                         .m_sCaptivedesc = row.Text("captivedesc"),
                         .m_sSuccess = row.Text("success"),
                         .m_sFailure = row.Text("failure"),
                         .m_sRequirement = row.Text("requirement"),
                         .m_nLevel = row.Int("level")};
        tmpl.m_tmpl = rangers.GetRangerTmpl(tmpl.m_nID);
        // A later row with the same ranger id replaces the earlier one.
        m_tCaptiveTmplMap.insert_or_assign(tmpl.m_nID, std::move(tmpl));
    }
}

void CaptiveManager::InitMsgMap() {
    HandleSuccess(&CaptiveManager::OnCaptive);
    // A change of one captive is heard and kept nowhere; the next list brings it.
    HandleRefusal(MSG_TAG::CAPTIVE_UPDATE);
    HandleRefusal(MSG_TAG::CAPTIVE_ENLISST);
}

std::vector<CaptiveEntry> CaptiveManager::GetCaptiveList() const {
    const int32_t level = FindModel<PlayerManager>().Level();
    const auto& chapters = FindModel<ChapterManager>();
    std::vector<CaptiveEntry> list;
    for (const auto& [id, record] : m_tCaptiveMap)
        if (record.m_NState == HELD && record.m_tCaptiveTmpl && record.m_tCaptiveTmpl->m_nLevel <= level)
            list.push_back(record);
    for (const auto& [id, tmpl] : m_tCaptiveTmplMap) {
        const auto record = m_tCaptiveMap.find(id);
        // A record in state 0 counts as still in the wild; any other state keeps the captive out
        // of this part.
        if (record != m_tCaptiveMap.end() && record->second.m_NState != 0) continue;
        if (tmpl.m_nLevel > level) continue;
        CaptiveEntry wild;
        wild.m_tCaptiveTmpl = &tmpl;
        // A stage status of 2 or more makes the captive reachable.
        const bool reachable = static_cast<int32_t>(chapters.GetStageStatus(tmpl.m_nPointsid)) > 1;
        wild.m_NState = reachable ? 0 : OUT_OF_REACH;
        list.push_back(wild);
    }
    // Compares state, then stars, then id, all descending: a held captive with 3 stars comes
    // before a reachable one with 5. The ids are unique, so the order does not vary between calls.
    std::ranges::sort(list, [](const CaptiveEntry& a, const CaptiveEntry& b) {
        return std::tuple{a.m_NState, StarOf(a), IdOf(a)} > std::tuple{b.m_NState, StarOf(b), IdOf(b)};
    });
    // Padding follows the sort so that the fillers stay last. Three captives get one filler; a
    // list of more than four is not cut.
    while (list.size() < LIST_LENGTH) {
        CaptiveEntry filler;
        filler.m_nID = FILLER_ID;
        list.push_back(filler);
    }
    return list;
}

// Also true for one that has joined the troop: just a missing record or state 0 counts as not
// captive.
bool CaptiveManager::isCaptive(int32_t rangerid) const {
    const auto record = m_tCaptiveMap.find(rangerid);
    return record != m_tCaptiveMap.end() && record->second.m_NState != 0;
}

std::optional<double> CaptiveManager::GetConsume(const CaptiveEntry& captive) const {
    // A filler has no template and so has no price either.
    if (!m_bHasFormula || !captive.m_tCaptiveTmpl) return std::nullopt;
    return common::RunMathFunc(m_sCaptiveFormula,
                               {{"gold", captive.m_tCaptiveTmpl->m_nGold}, {"con", captive.m_nSummonTimes}});
}

void CaptiveManager::OnCaptive(const message::MsgAckCaptive& push) {
    for (const message::Captive& captive : push.m_tCaptives) {
        CaptiveEntry entry{captive};
        // Without a template for the id the entry stays in the map, but GetCaptiveList leaves it
        // out.
        entry.m_tCaptiveTmpl = base::Find(m_tCaptiveTmplMap, captive.m_nID);
        m_tCaptiveMap.insert_or_assign(captive.m_nID, entry);
    }
}

}  // namespace model
