/*
 * Gives a stage's dot one of three looks, by comparing the stage's index with the number of
 * cleared stages. The dot's mark, road and name are found by child tag, so the layout must keep
 * those tags.
 */
#include "view/chapter/stage_dots.h"

#include "platform/scene/copies.h"

namespace view::chapter {
namespace {

// The tags of a dot's children, and of the label within its holder.
constexpr int MARK = 1;
constexpr int ROAD = 2;
constexpr int NAME_HOLDER = 3;
constexpr int NAME = 1;

// The originals are hidden, not removed, so IsDotAt still finds the mark by its tag. The stones go
// into a new node at the road's position because their own positions are relative to the road.
void GreyOut(Node& dot, Sprite& mark) {
    mark.SetVisible(false);
    dot.AddChild(GreyTwin(mark));

    const NodePtr road = dot.ChildByTag(ROAD);
    if (!road) return;
    road->SetVisible(false);
    const NodePtr greyRoad = dot.Add();
    greyRoad->SetPosition(road->Position());
    for (const NodePtr& stone : road->Children()) greyRoad->AddChild(GreyTwin(*stone));
}

}  // namespace

SpritePtr GreyTwin(const Node& node) {
    SpritePtr twin = GreyCopy(node);
    twin->SetPosition(node.Position());
    twin->SetAnchor(node.Anchor());
    twin->SetScaleX(node.ScaleX());
    twin->SetScaleY(node.ScaleY());
    twin->SetRotation(node.Rotation());
    return twin;
}

void PaintDot(Node& dot, const rules::StageTmpl& stage, int cleared) {
    const SpritePtr mark = dot.ChildByTag<Sprite>(MARK);
    if (!mark) return;

    // With 3 cleared, stage 4 takes the _n picture, stages 1 to 3 take the _h picture, and stage 5
    // onwards turns grey.
    if (stage.m_nIndex == cleared + 1) {
        mark->SetPicture("view/chapter/stage_dot_n.png");
    } else {
        dot.SetVisible(true);
        if (stage.m_nIndex <= cleared) {
            mark->SetPicture("view/chapter/stage_dot_h.png");
        } else {
            GreyOut(dot, *mark);
        }
    }

    const NodePtr holder = dot.ChildByTag(NAME_HOLDER);
    if (const LabelPtr name = holder ? holder->ChildByTag<Label>(NAME) : nullptr) name->SetText(stage.m_sName);
}

bool IsDotAt(const Node& dot, Point world) {
    const NodePtr mark = dot.ChildByTag(MARK);
    return dot.IsVisible() && mark && mark->Contains(world);
}

}  // namespace view::chapter
