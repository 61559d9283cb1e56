/*
 * Fills one page of hero heads: the page number and each slot's tag pick a hero template, and the
 * slot gets either a plain grey picture or an icon that can be tapped. Slots are emptied before
 * they are filled, so one widget can serve different pages in turn. A tap sends the change request
 * and then runs the callback from the constructor.
 */
#include "view/playerview/player_head_list.h"

#include "message/playerctrl.h"
#include "model/player/player_manager.h"
#include "platform/scene/copies.h"
#include "view/common/small_icon.h"
#include "view/playerview/priority.h"
#include "view/ranger/ranger_looks.h"

namespace view::playerview {
namespace {

constexpr Point HEAD_CORNER{10, 10};
constexpr Point TICK_CORNER{37, -10};

Sprite& AddByCorner(Node& parent, Point corner, const SpritePtr& sprite) {
    sprite->SetAnchor({});
    sprite->SetPosition(corner);
    parent.AddChild(sprite);
    return *sprite;
}

NodePtr GreyIcon(const PortraitFrame& head) {
    auto icon = std::make_shared<Node>();
    AddByCorner(*icon, {}, GreyCopy(Sprite("view/playerview/frame_head_n.png")));
    // The frame is drawn even when no portrait was found, so the slot still shows a hero.
    if (head) AddByCorner(*icon, HEAD_CORNER, GreyCopy(Sprite(head.m_frame))).SetScale(head.m_nScale);
    return icon;
}

}  // namespace

VPlayerHeadList::VPlayerHeadList(std::function<void()> closefunc) : m_close(std::move(closefunc)) {
    AddLayout("ccb/playerview/playerviewheadlist.ccbi");
}

void VPlayerHeadList::UpdateInfo(int page) {
    const int32_t headInUse = FindModel<PlayerManager>().Info().m_nHeadID;
    for (const NodePtr& slot : m_headNodeList->Children()) {
        slot->RemoveAllChildren();
        // Page 2, tag 3 looks up (2 - 1) * 10 + 3 = 13. Past the last hero the result is null and
        // the slot stays empty.
        const auto* hero = base::At(FindModel<RangerManager>().m_tModelTmpl, (page - 1) * SLOTS + slot->Tag());
        if (!hero) continue;
        const NodePtr icon = MakeIcon(*hero);
        if (hero->m_nHeadId == headInUse) {
            AddByCorner(*icon, TICK_CORNER, std::make_shared<Sprite>("view/playerview/icon_check.png"));
            icon->SetName("m_headInUse");
        }
        slot->AddChild(icon, 0, slot->Tag());
    }
}

NodePtr VPlayerHeadList::MakeIcon(const rules::RangerModelTmpl& hero) {
    const PortraitFrame head = FindModel<RangerManager>().GetPortraitFrame(hero.m_nHeadId);
    // The grey icon has no click handler, so such a hero cannot be asked for.
    if (hero.m_nHasRanger != 1) return GreyIcon(head);
    return std::make_shared<VSmallIcon>(VSmallIcon::Options{.itemFrame = head.m_frame,
                                                            .scale = head.m_nScale,
                                                            .clickFunc = [this](int32_t sortId) { OnClick(sortId); },
                                                            .id = hero.m_nSortId,
                                                            .priority = OVERLAY_PRIORITY});
}

void VPlayerHeadList::OnClick(int32_t sortId) {
    SendMsg(message::MsgDoChangeHead{.headid = sortId});
    // Runs last, because the callback may close the overlay that holds this page.
    m_close();
}

}  // namespace view::playerview
