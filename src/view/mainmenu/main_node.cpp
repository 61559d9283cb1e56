/*
 * Runs the town picture: its walking figures, the locks on its buildings, and the taps that open
 * them. The constructor loads the layout first, because all later steps work on its nodes.
 * Building tags 1 to 6 serve at once as child tags, picture numbers and keys of the feature table.
 * During a touch m_curSelected holds the enlarged building, which OnTouchEnded opens unless the
 * finger was dragged sideways.
 */
#include "view/mainmenu/main_node.h"

#include "view/common/feature_table.h"
#include "view/ranger/ranger_looks.h"

namespace view::mainmenu {
namespace {

// The tags of the building sprites. Where two overlap, the lower one takes the touch.
constexpr int kBuildingCount = 6;
// This tag counts among the building's own children, so it does not clash with building 1 of the
// layer.
constexpr int kBadgeTag = 1;
constexpr double kPressedScale = 1.1;
constexpr double kTapSlack = 10;

constexpr Point kCityGate{495, 500};
constexpr Point kBridge{940, 290};
// Each way takes this long: 445 across and 210 down is about 492 units, so the figure moves at
// roughly 70 units a second.
constexpr double kWalkSeconds = 7;

void ShowFigure(Node& holder, int modelId) {
    LoadSheet(ranger::ModelSheet(modelId));
    // Clearing the holder first lets a repeated call replace the figure instead of stacking a
    // second one on it.
    holder.RemoveAllChildren();
    const SpritePtr figure = holder.Add<Sprite>();
    // A model without this animation keeps its sprite but stands still.
    if (const auto moves = FindAnimation(fmt::format("{}/menumodel", modelId)))
        figure->Run(RepeatForever(Animate(moves)));
}

// Texts go to labels by position, texts[0] to the label tagged 1. A missing label is skipped, and
// labels beyond the last text keep what the layout gave them.
void ShowBadge(const Node& building, const std::vector<std::string>& texts) {
    const NodePtr badge = building.ChildByTag(kBadgeTag);
    if (!badge) return;
    badge->SetVisible(true);
    for (int tag = 1; tag <= std::ssize(texts); ++tag) {
        if (const auto label = badge->ChildByTag<Label>(tag)) label->SetText(texts[tag - 1]);
    }
}

}  // namespace

VMainNode::VMainNode() {
    LoadSheet("view/mainmenu/mainmenu_1.plist");
    AddLayout("ccb/mainnode.ccbi");
    HearTouches();
    StartFigures();
    DrawLocks();
    ShowRedDots(*this, *this, NAME);
}

// Null for a building that the table lacks, which opens nothing.
const FeatureEntry* VMainNode::EntryOf(int building) {
    return Features().Find(NAME, "", building);
}

void VMainNode::StartFigures() {
    ShowFigure(*m_people3left, 1);
    ShowFigure(*m_people3right, 2);
    ShowFigure(*m_people1, 3);
    ShowFigure(*m_people2, 4);

    // The figure has one node for each direction, and turning it means swapping which one is
    // visible. The walk below keeps copies of this lambda, because its calls run long after
    // StartFigures has returned.
    const auto face = [this](bool right) {
        m_people3right->SetVisible(right);
        m_people3left->SetVisible(!right);
    };
    // The start must match the loop, which first turns the figure only after its first walk: it
    // stands at the gate and faces right.
    face(true);
    m_people3->SetPosition(kCityGate);
    m_people3->Run(RepeatForever(Sequence(MoveTo(kWalkSeconds, kBridge), Call([face] { face(false); }),
                                          MoveTo(kWalkSeconds, kCityGate), Call([face] { face(true); }))));
}

void VMainNode::DrawLocks() {
    LoadSheet("view/mainmenu/mainmenu.plist");
    for (int tag = 1; tag <= kBuildingCount; ++tag) {
        const FeatureEntry* entry = EntryOf(tag);
        // A building without a table entry is drawn as open, although a tap on it does nothing.
        const auto lock = entry ? LockOf(*entry) : std::nullopt;
        if (!lock) continue;
        // Child gives a reference, so a locked building must have its sprite in the layout;
        // BuildingAt, by contrast, passes over missing ones.
        Sprite& building = m_BuildingLayer->Child<Sprite>(tag);
        building.SetPicture(fmt::format("view/mainmenu/building_{}_not.png", tag));
        ShowBadge(building, *lock);
    }
}

// The touches are not swallowed, so that the host's scroll view sees them too.
void VMainNode::HearTouches() {
    // One handler serves both the start and the moves, so the highlight follows the finger from
    // building to building and goes out between them.
    const auto follow = [this](const Touch& touch) {
        Select(BuildingAt(touch.position));
        return true;
    };
    m_BuildingLayer->HandleTouches({
        .covers = [this](Point world) { return BuildingAt(world) != nullptr; },
        .began = follow,
        .moved = follow,
        .ended = [this](const Touch& touch) { OnTouchEnded(touch); },
        .cancelled = [this](const Touch&) { Select(nullptr); },
    });
}

// Only opaque pixels count, so a touch on a sprite's transparent corner can still reach another
// building there. Scanning upwards from 1 is what gives the lower tag precedence.
SpritePtr VMainNode::BuildingAt(Point world) const {
    for (int tag = 1; tag <= kBuildingCount; ++tag) {
        SpritePtr building = m_BuildingLayer->ChildByTag<Sprite>(tag);
        if (building && building->IsOpaqueAt(world)) return building;
    }
    return nullptr;
}

void VMainNode::Select(SpritePtr building) {
    // The old building shrinks before the new one grows, so selecting the same one again leaves it
    // enlarged.
    if (m_curSelected) m_curSelected->SetScale(1);
    m_curSelected = std::move(building);
    if (m_curSelected) m_curSelected->SetScale(kPressedScale);
}

void VMainNode::OnTouchEnded(const Touch& touch) {
    // Taken before Select(nullptr) clears the member, which would otherwise leave nothing to open.
    const SpritePtr building = m_curSelected;
    Select(nullptr);
    // Only sideways movement counts: from x 300 to 310 is still a tap, to 311 a drag.
    const bool wasDrag = std::abs(touch.position.x - touch.start.x) > kTapSlack;
    if (!building || wasDrag) return;
    if (const FeatureEntry* entry = EntryOf(building->Tag())) OpenEntry(*entry);
}

}  // namespace view::mainmenu
