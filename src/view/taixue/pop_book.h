// The popup that shows a book just bought from the academy's shop, until its layout closes it.
#pragma once

#include "model/shop/shop_manager.h"
#include "view/common/veiled_popup.h"
#include "view/core/view_manager.h"

namespace view::taixue {

class VPopBook : public VeiledPopup {
public:
    static constexpr std::string_view NAME = "VPopBook";
    explicit VPopBook(const BookItem& book);

private:
    OUTLET(Label, m_name);
    OUTLET(Sprite, m_kungfuimg);
};

class BoughtBooks final : public ShopPresenter {
public:
    void ShowBook(const BookItem& book) override { CurLayer().Add<VPopBook>(book); }
};

}  // namespace view::taixue
