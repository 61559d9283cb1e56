// One city's stage map: the avatar walks its road from dot to dot, and the star chest waits at the end.
#pragma once

#include "rules/chapter/chapter_templates.h"
#include "view/chapter/road_position.h"
#include "view/core/widget.h"

namespace view::chapter {

class Avatar;
class VBox;
class VStageInfo;

// It shows the progress as it was when it was built, and fills `board` with the stage that the avatar reaches.
class VField : public Widget {
public:
    VField(const rules::CityTmpl& city, std::shared_ptr<VStageInfo> board, bool opensSelect);

    // Centres the view on the avatar, as far as the map reaches.
    void UpdateContentOffset(ScrollView& view) const;

    RoadPosition m_curStage;

private:
    void PaintDots();
    void PlaceAvatar(bool opensSelect);
    void PlaceChest();

    Point DotPosition(int stage) const;
    void OnMapTap(Point world);
    void WalkTo(int target);
    void Arrive();
    void FillBoard();

    void OnChestTap() const;
    void OnStarReward();

    const rules::CityTmpl& m_city;
    const std::shared_ptr<VStageInfo> m_board;
    const int m_cleared;
    std::shared_ptr<Avatar> m_sprPlayer;
    std::shared_ptr<VBox> m_box;
    // The stars that had been paid out before the last claim.
    int preStar = 0;

    OUTLET(Layer, m_LayerDot);
    OUTLET(Layer, m_touchLayer);
};

}  // namespace view::chapter
