// Asking for a stage's battle from the campaign screen.
#pragma once

#include "model/chapter/chapter_manager.h"
#include "view/core/view_manager.h"

namespace view::chapter {

// The server alone decides whether the player may. The way back is noted either way.
inline void Challenge(int32_t stageTag) {
    FindModel<ChapterManager>().m_nPreChallengeId = stageTag;
    AddReturnView(NOTIFY_TAG::VCHAPTER_OPEN_WORLDMAP, stageTag, false);
    SendMsg(message::MsgDoChapterChlg{.m_nStageTag = stageTag});
}

}  // namespace view::chapter
