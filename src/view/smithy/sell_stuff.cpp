/*
 * Lets the player choose a count by slider or by two buttons and sends the sale. Every way of
 * choosing ends in SetCount, which limits the value, stores it and updates the label, so the
 * number sent is the number shown. SetCount does not move the thumb, so the buttons place it
 * themselves.
 */
#include "view/smithy/sell_stuff.h"

#include "message/equipment.h"
#include "view/common/label_colors.h"
#include "view/common/slider.h"
#include "view/common/veiled_popup.h"
#include "view/core/view.h"

namespace view::smithy::VSmithySellStuff {
namespace {

constexpr int kPriority = SCROLL_PRIORITY - 1;
constexpr Point kPlace{212, 100};
// The slider reports a block, which is used as a percentage of the stack.
constexpr int kBlocks = 100;
constexpr double kTrackMargin = 10;

// One count, always between 1 and the stack, and always the one on show.
class SellPopup : public VeiledPopup {
public:
    explicit SellPopup(rules::ItemPtr item) : VeiledPopup(kPriority), m_item(std::move(item)) {
        SetName(std::string(NAME));
        On("OnSell", [this] {
            SendMsg(message::MsgDoSellEquipment{.m_nItemID = m_item->m_nID, .m_nNum = m_selectNum});
            Close();
        });
        On("SelectMin", [this] {
            SetCount(1);
            m_selectBar->SetX(m_slideBar->Position().x + kTrackMargin);
        });
        On("SelectMax", [this] {
            SetCount(m_item->m_nStack);
            m_selectBar->SetX(m_slideBar->Position().x + m_slideBar->ContentSize().width - kTrackMargin);
        });
        AddLayout("ccb/smithy/sellstuff.ccbi")->SetPosition(kPlace);

        m_stuffName->SetText(m_item->m_tTmpl->m_sName);
        SetQualityColors(*m_stuffName, m_item->m_tTmpl->m_nQuality, 2);
        m_stuffMax->SetNumber(m_item->m_nStack);
        m_stuffPrice->SetNumber(m_item->m_tTmpl->m_nSellPrice);
        SetCount(1);

        // The bar's position is taken as its left edge. At x 100 with a width of 400, the thumb
        // runs from 110 to 490, the same two ends that the buttons use.
        const double left = m_slideBar->Position().x;
        SliderPos track{.InitPos = left + kTrackMargin,
                        .MinPos = left + kTrackMargin,
                        .MaxPos = left + m_slideBar->ContentSize().width - kTrackMargin,
                        .BlockNum = kBlocks,
                        .EternalPos = m_selectBar->Position().y,
                        .Priority = kPriority,
                        .PosRevise = kPlace.x};
        // The integer division rounds down: with a stack of 50, block 25 gives 12. With a stack of
        // 7, block 10 gives 0, which SetCount raises to 1.
        Slider::Init({.MoveStep = [this](double, int block) { SetCount(m_item->m_nStack * block / kBlocks); }},
                     *m_selectBar, track);
    }

private:
    void SetCount(int64_t count) {
        // The upper bound is kept at 1 or more, because std::clamp is undefined when its upper
        // bound lies below the lower one.
        m_selectNum = static_cast<int32_t>(std::clamp<int64_t>(count, 1, std::max(m_item->m_nStack, 1)));
        m_stuffNum->SetText("数量:" + std::to_string(m_selectNum));
    }

    rules::ItemPtr m_item;
    int32_t m_selectNum = 1;

    OUTLET(Label, m_stuffName);
    OUTLET(Label, m_stuffNum);
    OUTLET(Label, m_stuffPrice);
    OUTLET(Label, m_stuffMax);
    OUTLET(Node, m_selectBar);
    OUTLET(Node, m_slideBar);
};

}  // namespace

// The popup's constructor reads the item's template without a check, so an item lacking one is
// turned away here.
void Open(rules::ItemPtr item) {
    if (!item || !item->m_tTmpl) return;
    CurScene().AddChild(std::make_shared<SellPopup>(std::move(item)), 1, TAG);
}

}  // namespace view::smithy::VSmithySellStuff
