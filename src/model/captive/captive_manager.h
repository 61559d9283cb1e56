// The captives: heroes caught at a stage of the campaign and held until they join, as the server pushes them, with the
// templates of "config/captive.xml".
#pragma once

#include "common/formula.h"
#include "message/captive.h"
#include "model/core/manager_base.h"
#include "rules/ranger/ranger_tmpl.h"

namespace model {

struct CaptiveTmpl {
    int32_t m_nID = 0;  // the ranger template
    const rules::RangerTmpl* m_tmpl = nullptr;
    int32_t m_nSilver = 0;
    int32_t m_nGold = 0;
    int32_t m_nInitper = 0;
    int32_t m_nAddper = 0;
    int32_t m_nPointsid = 0;  // the stage tag where it is caught
    std::string m_sPointsname;
    int32_t m_nCaptiverate = 0;  // per mille
    std::string m_sZaiyedesc;
    std::string m_sCaptivedesc;
    std::string m_sSuccess;
    std::string m_sFailure;
    std::string m_sRequirement;
    int32_t m_nLevel = 0;  // listed from this player level on
};

struct CaptiveEntry : message::Captive {
    const CaptiveTmpl* m_tCaptiveTmpl = nullptr;
};

class CaptiveManager : public Manager<MGR_TAG::CAPTIVE> {
public:
    static constexpr int32_t FILLER_ID = -1;
    static constexpr size_t LIST_LENGTH = 4;

    CaptiveManager();
    void InitMsgMap() override;

    // Held ones first, then those in the wild that can be reached, then the others; padded to four with fillers.
    std::vector<CaptiveEntry> GetCaptiveList() const;
    bool isCaptive(int32_t rangerid) const;
    // None without a formula.
    std::optional<double> GetConsume(const CaptiveEntry& captive) const;

    std::map<int32_t, CaptiveTmpl> m_tCaptiveTmplMap;
    common::Formula m_sCaptiveFormula;
    bool m_bHasFormula = false;
    std::map<int32_t, CaptiveEntry> m_tCaptiveMap;
    int32_t rangerId = 0;
    int32_t captiveIndex = 0;
    int32_t currentCaptiveId = 0;

private:
    void OnCaptive(const message::MsgAckCaptive& push);
};

}  // namespace model
