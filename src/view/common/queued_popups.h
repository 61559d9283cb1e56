// The two popups that go through the popup queue: rewards, and a line of text.
#pragma once

#include <span>

#include "view/common/popup_queue.h"

namespace view {

class VPopupItem : public VPopupBase {
public:
    static constexpr int ROWS = 3;

    // Shows the first three.
    explicit VPopupItem(std::span<const PopupItemInfo> itemList);

    // Queues as many popups as the list needs.
    static void PushAll(std::span<const PopupItemInfo> itemList);

private:
    Node& Row(int number) const;
    void FillRow(Node& row, const PopupItemInfo& item);

    OUTLET(Label, m_title);
    OUTLET(Node, m_itmelist);
    OUTLET(Node, m_itembg);
};

class VPopupText : public VPopupBase {
public:
    explicit VPopupText(const std::optional<std::string>& text, std::optional<Color> fill = {},
                        std::optional<Color> stroke = {});

private:
    OUTLET(Label, m_ErrorTTF);
};

}  // namespace view
