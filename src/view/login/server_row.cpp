#include "view/login/server_row.h"

namespace view::login {

namespace {

enum RowChild { HEADER = 3, HEADER_TEXT = 1 };
enum SlotChild { NORMAL_FRAME = 1, SELECTED_FRAME, NAME, BADGE, MENU };

template <typename T = Node>
std::shared_ptr<T> Child(const Node& parent, int tag) {
    auto child = parent.ChildByTag<T>(tag);
    base::Require(child, "child of a server row");
    return child;
}

void ShowBadge(Sprite& badge, int64_t state) {
    const std::string frame = fmt::format("view/login/fettle_{}.png", state);
    badge.SetVisible(state != ServerInfo::SMOOTH && PictureExists(frame) && badge.SetPicture(frame));
}

MenuItemPtr AddButton(Node& slot) {
    const NodePtr frame = Child(slot, NORMAL_FRAME);
    const Point place = frame->Position();
    const auto menu = std::make_shared<Menu>();
    slot.AddChild(menu, -1, MENU);
    auto button = menu->Add<MenuItem>(frame, nullptr, Child(slot, SELECTED_FRAME));
    button->SetPosition(place);
    button->SetTag(slot.Tag());
    return button;
}

}  // namespace

NodePtr VSvrNode::create(const std::array<ServerInfo, 2>& servers, const std::optional<std::string>& header,
                         int64_t currentId, const std::function<void(int slot)>& onTap) {
    NodePtr row = LayoutOwner().LoadLayout("ccb/login/svrnode.ccbi");
    Child(*row, HEADER)->SetVisible(header.has_value());
    Child<Label>(*Child(*row, HEADER), HEADER_TEXT)->SetText(header.value_or(""));

    for (const int number : {1, 2}) {
        const ServerInfo& server = servers[number - 1];
        Node& slot = *Child(*row, number);
        slot.SetVisible(server.m_nID >= 1);
        if (!slot.IsVisible()) continue;

        ShowBadge(*Child<Sprite>(slot, BADGE), server.m_nState);
        Child<Label>(slot, NAME)->SetText(server.m_sName);
        const MenuItemPtr button = AddButton(slot);
        button->SetName(fmt::format("server{}", server.m_nID));
        button->SetCallback([onTap, number] { onTap(number); }, "OnChangeSvr");
        button->SetEnabled(server.m_nID != currentId);
    }
    return row;
}

}  // namespace view::login
