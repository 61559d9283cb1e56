// Seeking famous generals on a map of areas. Nothing in the game calls `OpenMainWindow`, so the map never opens.
#pragma once

#include "message/seektalents.h"
#include "model/core/manager_base.h"

namespace model {

// What a visit found: the notification's one parameter, a copy that outlives the reply.
struct SeekTalentsFound {
    int32_t m_nLucky = 0;
    int32_t m_nTmplID = 0;
    std::string m_sName;
    int32_t m_nStateid = 0;
    message::VISIT_TYPE m_nType = message::VISIT_TYPE::Normal;
};

class SeekTalentsManager : public Manager<MGR_TAG::SEEKTALENTS> {
public:
    SeekTalentsManager();
    void InitMsgMap() override;

    // Asks the server for the open areas and opens the map when it answers.
    void OpenMainWindow();
    bool IsAreaOpen(int32_t areaId) const { return areaId >= 1 && areaId <= 32 && (m_nOpenList >> (areaId - 1)) & 1; }

    std::map<int32_t, std::map<std::string, std::string>> m_AreaTmpl;
    std::map<int32_t, std::map<int32_t, std::map<std::string, std::string>>> m_ResultTmpl;
    int32_t m_nLucky = 0;
    int32_t m_nOpenList = 0x00ff;
    bool m_bOpen = false;

private:
    void OnSeekTalentVisit(const message::MsgAckVisitSeekTalents& reply);
    void OnSeekTalentsRequire(const message::MsgAckRequireSeekTalents& reply);
};

}  // namespace model
