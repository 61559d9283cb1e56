// What a draw gave, over the recruit screen: one ranger at a time with its reveal, one item, or the grid of ten.
#pragma once

#include "model/drawranger/draw_ranger_manager.h"
#include "platform/scene/particles.h"
#include "view/core/widget.h"

namespace view::drawranger {

class VDrawRangerResult : public Popup {
public:
    static constexpr std::string_view NAME = "VDrawRangerResult";
    // With a next step it is one step of a reveal: it shows no buttons, and a tap anywhere takes the step.
    VDrawRangerResult(std::vector<DrawResult> results, int32_t packId, int32_t drawType, std::function<void()> next,
                      int32_t price);

    // Draws again from the first pack with the same type, asking first when a free draw has become a paid one.
    void OnContinue();

private:
    void ShowGrid();
    void ShowRanger(const DrawResult& result, int32_t tmplId);
    void ShowItem(const DrawResult& result);
    // Only a two-star ranger keeps the light and the burst; three stars and more get the turning light instead.
    void ShowStarEffects(int32_t stars);
    void ShowStars(int32_t stars);

    std::vector<DrawResult> m_results;
    int32_t m_drawType;
    std::function<void()> m_next;
    int32_t m_price;
    std::shared_ptr<Particles> m_burst;

    OUTLET(Node, m_menunode);
    OUTLET(Node, m_nodeTenResult);
    OUTLET(Node, m_fangkuang);
    OUTLET(Sprite, m_portraitone);
    OUTLET(Sprite, m_portraittwo);
    OUTLET(Label, m_labelItem);
    OUTLET(Label, m_labelItemname);
    OUTLET(Label, m_labeljingpo);
    OUTLET(Node, m_getTip);
    OUTLET(Node, m_con);
    OUTLET(Node, m_starNode);
    OUTLET(Node, m_starbg);
    OUTLET(Node, m_systemquad);
    OUTLET(Node, m_light);
    OUTLET(Node, m_nodeEffect);
    OUTLET(Node, m_continuedLight);
    OUTLET(Node, m_itemnode);
    OUTLET(Sprite, m_itemicon);
    OUTLET(Label, m_m_itemdesc);
    OUTLET(Label, m_itemnum);
};

}  // namespace view::drawranger
