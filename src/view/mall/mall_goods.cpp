/*
 * Draws one goods card and turns touches on it into a choice or a purchase. UpdateInfo resets the
 * card, fills in price and item, and then lays seals over goods that the player cannot buy. A tap
 * only reports the card through m_click; the owner answers with ShowChosen, which may reveal the
 * buy button. OnBuy notes the goods in the MallManager before anything is sent, so that the next
 * redraw can choose the same goods again.
 */
#include "view/mall/mall_goods.h"

#include "model/currency/currency_manager.h"
#include "model/item/item_manager.h"
#include "model/mall/mall_manager.h"
#include "model/vip/vip_manager.h"
#include "view/common/dialogs.h"
#include "view/common/label_colors.h"

namespace view::mall {
namespace {

constexpr Color kSealRed{179, 19, 29};
constexpr double kClothWidth = 197;
constexpr double kClothLow = 166;
constexpr double kClothWithButton = 198;
// The currency icon and the price stand together in the middle of the card.
constexpr double kCardMiddle = 102;
constexpr double kPriceGroupExtra = 37;
constexpr double kPriceAfterIcon = 33;

MallManager& Mall() {
    return FindModel<MallManager>();
}

}  // namespace

VMallGoods::VMallGoods(Click click, std::shared_ptr<Shared> shared)
    : m_click(std::move(click)), m_shared(std::move(shared)) {
    On("OnBuy", [this] { OnBuy(); });
    AddLayout("ccb/mall/goodsnode.ccbi");
    m_layer->HandleTouches({
        .priority = TOUCH_PRIORITY,
        .swallows = true,
        .covers = [this](Point point) { return m_goodsTmp.goodsId > 0 && m_layer->Contains(point); },
        .began =
            [this](const Touch&) {
                // An empty card, or one that is not shown, refuses the touch.
                if (m_goodsTmp.goodsId <= 0 || !IsShown()) return false;
                // The flag is raised when the finger goes down and read when it lifts. A scroll in
                // between clears it, so dragging the shelf does not choose the card under the
                // finger.
                m_shared->isScroll = true;
                return true;
            },
        .ended =
            [this](const Touch&) {
                if (m_shared->isScroll) m_click(*this);
            },
    });
}

void VMallGoods::UpdateInfo(const rules::MallGoodsTmpl& goods) {
    m_goodsTmp = goods;
    // Cards are reused for other goods, so every optional part is hidden first and shown again
    // only where these goods need it.
    for (Node* part : std::initializer_list<Node*>{&*m_buy, &*m_light, &*m_limit, &*m_seal, &*m_mask, &*m_selltype})
        part->SetVisible(false);
    m_shelf->SetContentSize({kClothWidth, kClothLow});
    // Goods with id 0 stand for an empty place: the card is blanked here, and the touch handlers
    // ignore it.
    const bool isReal = goods.goodsId != 0;
    for (Node* part : std::initializer_list<Node*>{&*m_name, &*m_price, &*m_currencyico, &*m_itemimg})
        part->SetVisible(isReal);
    if (!isReal) return;

    MallManager& mall = Mall();
    m_price->SetText(base::FormatNumber(mall.GetPrice(goods.goodsType, goods.price)));
    // Measured after the text is set, since the width depends on the digits.
    const double width = m_price->ContentSize().width;
    m_currencyico->SetPicture(
        FindModel<CurrencyManager>().GetCurrencyInfo(rules::CURRENCY_TYPE{goods.costType}).m_icon);
    // Centres icon and price as one group. A price 60 wide makes a group of 97, so the icon goes
    // to 102 - 48.5 = 53.5 and the price to 86.5.
    const double iconX = kCardMiddle - (width + kPriceGroupExtra) / 2;
    m_currencyico->SetPosition({iconX, m_currencyico->Position().y});
    m_price->SetPosition({iconX + kPriceAfterIcon, m_price->Position().y});

    // The sale label is set before the seals because ShowSeal hides it again.
    if (const Picture label = mall.GetCurrencyInfo(goods.tagId)) {
        m_selltype->SetPicture(label);
        m_selltype->SetVisible(true);
    }

    // Blanked before the lookup, so that an unknown item does not keep the name or picture of the
    // card's previous goods.
    m_name->SetText("");
    m_itemimg->SetVisible(false);
    if (const rules::ItemTmpl* item = FindModel<ItemManager>().GetItemTmpl(goods.itemId)) {
        m_name->SetText(item->m_sName);
        SetQualityColors(*m_name, item->m_nQuality, 2);
        if (const Picture icon = FindModel<ItemManager>().GetItemIcon(goods.itemId)) {
            m_itemimg->SetPicture(icon);
            m_itemimg->SetVisible(true);
        }
    }

    // At VIP level 3, goods with a limit of 5 are sealed; at level 5 they are not.
    if (FindModel<VipManager>().GetVipLevel() < goods.vipLimit) ShowSeal(fmt::format("需VIP{}", goods.vipLimit));

    if (goods.mallId == 1) {
        m_limit->SetVisible(true);
        const std::optional<int32_t> remaining = mall.Remaining(goods);
        // An absent count does not seal the goods, only a known one below 1 does. Coming after the
        // VIP check, this seal replaces its text when both apply.
        if (remaining && *remaining < 1) ShowSeal(GetDesc("库存不足"));
        m_limit->SetText(fmt::format("x{}", remaining.value_or(0)));
        SetQualityColors(*m_limit, 1, 2);
    }

    // Goods noted by a purchase, or by the screen for its redraw, choose themselves once they are
    // drawn. This follows the seals because they hide the buy button, and the click decides anew
    // whether to show it. Setting -1 makes it happen once.
    if (goods.goodsId == mall.m_goodId) {
        m_click(*this);
        mall.m_goodId = -1;
    }
    // Must come after the count is written above, since it blanks that count for goods without a
    // limit.
    if (goods.goodsType == rules::MallGoods_Type::NOLIMIT) m_limit->SetText("");
}

// A sealed card gives up its sale label and buy button. A second call only changes the text, so
// the last reason given is the one shown.
void VMallGoods::ShowSeal(const std::string& text) {
    m_seal->SetVisible(true);
    m_insufficient->SetText(text);
    m_insufficient->SetFill(kSealRed);
    m_mask->SetVisible(true);
    m_selltype->SetVisible(false);
    m_buy->SetVisible(false);
}

void VMallGoods::ShowChosen(bool canBuy) {
    m_light->SetVisible(true);
    m_buy->SetVisible(canBuy);
    // The cloth grows from 166 to 198 to make room for the button, and stays low when there is
    // none.
    m_shelf->SetContentSize({kClothWidth, canBuy ? kClothWithButton : kClothLow});
}

void VMallGoods::ShowUnchosen() {
    m_light->SetVisible(false);
    m_buy->SetVisible(false);
    m_shelf->SetContentSize({kClothWidth, kClothLow});
}

void VMallGoods::OnBuy() {
    MallManager& mall = Mall();
    const rules::MallGoodsTmpl goods = m_goodsTmp;
    mall.m_goodId = goods.goodsId;
    mall.m_mallId = goods.mallId;
    const int32_t price = mall.GetPrice(goods.goodsType, goods.price);
    // The id is captured by value: by the time the player confirms, this card may have been reused
    // for other goods.
    const auto send = [id = goods.goodsId] { SendMsg(message::mall::MsgDoBuyGoods{.m_nGoodsID = id}); };
    // Only gold is asked about; the server answers for the other currencies.
    if (goods.costType != static_cast<int32_t>(CURRENCY_TYPE::GOLD)) {
        send();
        return;
    }
    const rules::ItemTmpl* item = FindModel<ItemManager>().GetItemTmpl(goods.itemId);
    const bool isShort = FindModel<CurrencyManager>().GetCurrency(CURRENCY_TYPE::GOLD) < price;
    // An unknown item ends here if there is enough gold. If gold is short, the dialog still opens
    // with the price, but without name or quality.
    if (!item && !isShort) return;
    AskToSpend({.m_text = item ? "购买" + item->m_sName + "*1" : "",
                .m_onConfirm = send,
                .m_amount = static_cast<double>(price),
                .m_quality = item ? std::optional(item->m_nQuality) : std::nullopt,
                .m_currencyType = goods.costType});
}

}  // namespace view::mall
