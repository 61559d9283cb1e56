/*
 * Builds a row from its layout: a header if there is one, and a button for each slot that holds a
 * server. The tags below must match those of the layout.
 */
#include "view/login/server_row.h"

namespace view::login {

namespace {

// Tags 1 and 2 of the row are its slots, so the header has 3; HEADER_TEXT is counted within the
// header.
enum RowChild { HEADER = 3, HEADER_TEXT = 1 };
enum SlotChild { NORMAL_FRAME = 1, SELECTED_FRAME, NAME, BADGE, MENU };

void ShowBadge(Sprite& badge, int64_t state) {
    const std::string frame = fmt::format("view/login/fettle_{}.png", state);
    // The picture is set as the last part of the condition, so a state without one simply hides
    // the badge.
    badge.SetVisible(state != ServerInfo::SMOOTH && PictureExists(frame) && badge.SetPicture(frame));
}

MenuItemPtr AddButton(Node& slot) {
    const NodePtr frame = slot.Child(NORMAL_FRAME).shared_from_this();
    const Point place = frame->Position();
    const auto menu = std::make_shared<Menu>();
    // The order of -1 keeps the button behind the slot's name and badge.
    slot.AddChild(menu, -1, MENU);
    auto button = menu->Add<MenuItem>(frame, nullptr, slot.Child(SELECTED_FRAME).shared_from_this());
    button->SetPosition(place);
    button->SetTag(slot.Tag());
    return button;
}

}  // namespace

NodePtr VSvrNode::create(const std::array<ServerInfo, 2>& servers, const std::optional<std::string>& header,
                         int64_t currentId, const std::function<void(int slot)>& onTap) {
    NodePtr row = LayoutOwner().LoadLayout("ccb/login/svrnode.ccbi");
    row->Child(HEADER).SetVisible(header.has_value());
    row->Child(HEADER).Child<Label>(HEADER_TEXT).SetText(header.value_or(""));

    for (const int number : {1, 2}) {
        const ServerInfo& server = servers[number - 1];
        Node& slot = row->Child(number);
        slot.SetVisible(server.m_nID >= 1);
        if (!slot.IsVisible()) continue;

        ShowBadge(slot.Child<Sprite>(BADGE), server.m_nState);
        slot.Child<Label>(NAME).SetText(server.m_sName);
        const MenuItemPtr button = AddButton(slot);
        button->SetName(fmt::format("server{}", server.m_nID));
        button->SetCallback([onTap, number] { onTap(number); }, "OnChangeSvr");
        // A current id of 0 disables nothing, since visible slots have ids from 1.
        button->SetEnabled(server.m_nID != currentId);
    }
    return row;
}

}  // namespace view::login
