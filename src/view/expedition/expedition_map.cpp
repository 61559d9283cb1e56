/*
 * Builds the expedition's map from two scroll views, one holding the path of stages and the other
 * the stage board, and handles the four bottom buttons. A point chosen on the path reaches the
 * board through a callback. Notifications keep the count of runs and the terrain picture up to
 * date while the screen is open.
 */
#include "view/expedition/expedition_map.h"

#include "model/expedition/expedition_manager.h"
#include "view/expedition/expedition_popups.h"
#include "view/expedition/stage_info.h"
#include "view/expedition/stage_node.h"

namespace view::expedition {
namespace {

constexpr int64_t HERO_MERCHANT = 3;

ExpeditionManager& Expedition() {
    return FindModel<ExpeditionManager>();
}

}  // namespace

NodePtr VExpeditionMain::create() {
    const Params params = curNotifyParam();
    // The first parameter names the stage to open at; without it the manager's m_nPreChallengeId
    // is used.
    const int32_t stageId = static_cast<int32_t>(params.FindInt(1).value_or(Expedition().m_nPreChallengeId));
    const bool showInfo = params.Bool(2);

    On("OnBtnBottomClick", [this](int tag) { OnBtnBottomClick(tag); });
    NodePtr root = LoadLayout("ccb/expedition/expeditionmain.ccbi");
    m_LayerStageInfo->SetTouchEnabled(false);
    m_board = std::make_shared<VExpStageInfo>();
    m_LayerStageInfo->SetContainer(m_board);
    // The board must be made first, because the callback holds it. It captures the board's shared
    // pointer and not the screen, so the board lives as long as the path can call it.
    m_path = std::make_shared<VStageNode>(stageId, showInfo, [board = m_board](int32_t point) { board->show(point); });
    m_LayerField->SetContainer(m_path);
    m_path->UpdateContentOffset(*m_LayerField);

    ShowRunsLeft();
    Listen(NOTIFY_TAG::EXPEDITION_STAGEUPDATE, [this] { ShowRunsLeft(); });
    Listen(NOTIFY_TAG::EXPEDITION_UPDATECURTERRAIN, [this] { ShowTerrain(); });
    return root;
}

void VExpeditionMain::OnBtnBottomClick(int nTag) {
    switch (nTag) {
        case RESET:
            if (Expedition().getChallengeTimes() > 0) {
                SendMsg(message::MsgDoExpeditionReset{});
            } else {
                Ui().PushText("剩余次数不足！");
            }
            break;
        case SHOP:
            // The way back is registered before the notification that opens the other screen;
            // LINEUP does the same.
            AddReturnView(NOTIFY_TAG::EXPEDITION_OPEN);
            AddNotification(NOTIFY_TAG::MALL_MALL_OPEN, HERO_MERCHANT);
            break;
        case LINEUP:
            AddReturnView(NOTIFY_TAG::EXPEDITION_OPEN);
            AddNotification(NOTIFY_TAG::EXPEDITION_LINEUP);
            break;
        case RULES:
            VRaidsmain::Open();
            m_board->hide();
            break;
        default: break;
    }
}

void VExpeditionMain::ShowRunsLeft() {
    m_surplus->SetText(fmt::format("剩余次数：{}", Expedition().getChallengeTimes()));
}

void VExpeditionMain::ShowTerrain() {
    const int64_t terrain = curNotifyParam().FindInt(1).value_or(1);
    const std::string frame = fmt::format("view/lineup/terrain_{}.png", terrain);
    // A terrain without a picture leaves the former ground in place.
    if (PictureExists(frame)) m_sprTerrain->SetPicture(frame);
}

}  // namespace view::expedition
