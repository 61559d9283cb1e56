// A tappable item icon for reward and drop lists, 100 x 100 and placed by its corner.
#pragma once

#include "view/core/widget.h"

namespace view {

class VSmallIcon : public Widget {
public:
    struct Options {
        Picture itemFrame;
        std::optional<double> scale;
        std::string count;  // Written in the icon's corner, inside the frame.
        std::function<void(int32_t id)> clickFunc;
        bool isEnable = true;
        int32_t id = 0;
        int priority = SCROLL_PRIORITY;
    };

    explicit VSmallIcon(const Options& options) {
        On("OnClick", [click = options.clickFunc, id = options.id] {
            if (click) click(id);
        });
        AddLayout("ccb/common/smallicon.ccbi");
        if (options.itemFrame) {
            m_barhead->SetPicture(options.itemFrame);
            if (options.scale) m_barhead->SetScale(*options.scale);
        }
        m_labelCount->SetText(options.count);
        m_selectMenu->SetEnabled(options.isEnable);
        m_menuIcon->SetTouchPriority(options.priority);
    }

private:
    OUTLET(Sprite, m_barhead);
    OUTLET(Label, m_labelCount);
    OUTLET(MenuItem, m_selectMenu);
    OUTLET(Menu, m_menuIcon);
};

}  // namespace view
