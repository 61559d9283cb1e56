/*
 * Lets the player pick an open area on a map, choose one of two kinds of visit, and see the ranger
 * that was found. The map follows one finger at a time, highlights the area under it and opens the
 * choice panel for the area where it lifts. The panel only sends a visit message; a later
 * notification makes the map remove it and add the result panel. That panel can send the same
 * visit again and then removes itself.
 */
#include "view/seektalents/world_map.h"

#include "model/ranger/ranger_manager.h"
#include "model/ranger/ranger_text.h"
#include "model/seektalents/seek_talents_manager.h"
#include "view/common/starbar.h"
#include "view/ranger/ranger_looks.h"

namespace view::seektalents {
namespace {

using message::VISIT_TYPE;
using rules::FightAttr;

constexpr Color HIGHLIGHT{255, 255, 0};
constexpr double GROWTH_PER_HALF_STAR = 200;
constexpr int FACE_OPACITY = 150;
// Undone by the face's position in its holder: at a holder scale of 2 the face stands at (49,
// 28.5), which is (98, 57) after scaling, and the offset brings that back to zero.
constexpr Point FACE_OFFSET{-98, -57};
// A star is drawn round its centre: half of one keeps the first clear of its label.
constexpr double HALF_STAR = 14;

SeekTalentsManager& Seek() {
    return FindModel<SeekTalentsManager>();
}

void SendVisit(int32_t area, VISIT_TYPE type) {
    SendMsg(message::MsgDoVisitSeekTalents{.m_nAreaID = area, .m_nVisitType = type});
}

}  // namespace

NodePtr VSTWorldMap::create() {
    m_root = LoadLayout("ccb/seektalents/worldmap.ccbi");
    // Area ids double as the tags of their sprites. Closed areas are hidden, which also keeps
    // HitArea from finding them.
    for (const auto& [id, area] : Seek().m_AreaTmpl)
        if (const NodePtr sprite = m_root->ChildByTag(id)) sprite->SetVisible(Seek().IsAreaOpen(id));
    if (auto layer = std::dynamic_pointer_cast<Layer>(m_root)) {
        layer->HandleTouches({.began =
                                  [this](const Touch& touch) {
                                      // A second finger is refused while one is tracked, as there
                                      // is just one selection and one saved blend.
                                      if (m_isTracking) return false;
                                      const SpritePtr area = HitArea(touch.position);
                                      if (!area) return false;
                                      Highlight(area);
                                      // Raised only for an accepted touch, since it takes that
                                      // touch's end or cancellation to lower it again.
                                      m_isTracking = true;
                                      return true;
                                  },
                              .moved =
                                  [this](const Touch& touch) {
                                      // Sliding off every area gives null, which clears the
                                      // highlight, so lifting there opens nothing.
                                      if (const SpritePtr area = HitArea(touch.position); area != m_selected)
                                          Highlight(area);
                                  },
                              .ended =
                                  [this](const Touch&) {
                                      m_isTracking = false;
                                      // The selection is emptied in the same step, so a later
                                      // Highlight does not restore an area that has already been
                                      // restored.
                                      const SpritePtr area = std::exchange(m_selected, nullptr);
                                      if (!area) return;
                                      area->SetBlend(m_blend);
                                      area->SetTint(kWhite);
                                      // The sprite's tag is the area id, which the panel sends
                                      // with its visit. PANEL_TAG is how PlaySearchAnima finds the
                                      // panel again.
                                      m_root->Add<VSeekTalentsState>(area->Tag())->SetTag(PANEL_TAG);
                                  },
                              .cancelled =
                                  [this](const Touch&) {
                                      m_isTracking = false;
                                      // Restores the area's look without opening a panel.
                                      Highlight(nullptr);
                                  }});
    }
    Listen(NOTIFY_TAG::SEEKTALENTS_PLAY_SEARCH_ANIMA, [this] { PlaySearchAnima(); });
    return m_root;
}

SpritePtr VSTWorldMap::HitArea(Point world) const {
    for (const auto& [id, area] : Seek().m_AreaTmpl) {
        SpritePtr sprite = m_root->ChildByTag<Sprite>(id);
        // The test of the pixel lets areas of irregular shape overlap with their rectangles: a
        // transparent corner does not catch the touch meant for a neighbour.
        if (sprite && sprite->IsVisible() && sprite->Contains(world) && sprite->IsOpaqueAt(world)) return sprite;
    }
    return nullptr;
}

void VSTWorldMap::Highlight(const SpritePtr& area) {
    // The old area is restored before the new one's blend is saved. m_blend holds a single value,
    // and the other order would overwrite it before it was used.
    if (m_selected) {
        m_selected->SetBlend(m_blend);
        m_selected->SetTint(kWhite);
    }
    m_selected = area;
    if (!area) return;
    m_blend = area->GetBlend();
    area->SetBlend(Blend::Additive);
    area->SetTint(HIGHLIGHT);
}

void VSTWorldMap::PlaySearchAnima() {
    // The choice panel goes even when the notification carries no result.
    m_root->RemoveChildByTag(PANEL_TAG);
    const auto found = curNotifyParam().Record<const SeekTalentsFound>(1);
    if (!found) return;
    // Create returns null for an unknown template, and then the map is left without a panel.
    if (auto panel = VSeekTalentsRes::Create(found->m_nTmplID, found->m_sName, found->m_nStateid, found->m_nType))
        m_root->AddChild(panel);
}

VSeekTalentsState::VSeekTalentsState(int32_t stateid) {
    On("OnNorSearch", [stateid] { SendVisit(stateid, VISIT_TYPE::Normal); });
    On("OnAdvSearch", [stateid] { SendVisit(stateid, VISIT_TYPE::Advance); });
    On("OnClickQuestion", [] {});
    On("OnViewRanger", [] {});
    AddLayout("ccb/seektalents/seektalents_state.ccbi");
    // Keeps touches on the panel from reaching the map beneath it.
    EnableTouchSwallow();
}

// Looks the template up before building, because the constructor takes it by reference and cannot
// do without one. An unknown id is logged and gives null.
std::shared_ptr<VSeekTalentsRes> VSeekTalentsRes::Create(int32_t rangertmplid, const std::string& rangerName,
                                                         int32_t stateid, VISIT_TYPE rolltype) {
    const rules::RangerTmpl* tmpl = FindModel<RangerManager>().GetRangerTmpl(rangertmplid);
    if (!tmpl) {
        base::Log("the visit found the ranger template {}, which the pack lacks", rangertmplid);
        return nullptr;
    }
    return std::make_shared<VSeekTalentsRes>(*tmpl, rangerName, stateid, rolltype);
}

VSeekTalentsRes::VSeekTalentsRes(const rules::RangerTmpl& tmpl, const std::string& rangerName, int32_t stateid,
                                 VISIT_TYPE rolltype) {
    On("OnBtnReRoll", [this, stateid, rolltype] {
        SendVisit(stateid, rolltype);
        // Comes last, since removal may release the panel and this callback with it. The next
        // result arrives in a panel of its own.
        RemoveFromParent();
    });
    // The callbacks are bound before AddLayout, which needs them when it loads.
    On("OnFaceAnimaNorEnd", [this] { SinkFace(); });
    On("OnStarAnimaStart", [this] { m_Effect2->Restart(); });
    AddLayout("ccb/seektalents/result.ccbi");
    m_LableName->SetText(rangerName);
    m_LableCong->SetText(fmt::format("{}{}{}", GetDesc("恭喜你找到了"), tmpl.m_nStar, GetDesc("星名将")));
    m_LablePos->SetText(GetProfName(tmpl.m_nProfession));
    ranger::ShowProfession(*m_sprProf, tmpl.m_nProfession);
    // The middle row stands for defence, which no fight attribute measures; life takes its place.
    const std::array<std::pair<Label*, FightAttr>, 3> rows{{{&*m_LabelAttk, FightAttr::PhysicAtk},
                                                            {&*m_LabelDef, FightAttr::MaxHP},
                                                            {&*m_LabelInt, FightAttr::Intelligence}}};
    for (const auto& [label, attr] : rows) {
        const rules::Growth* growth = base::Find(tmpl.m_tmplGrow, attr);
        // A growth of 1000 hands the bar 1000 / 200 = 5; an attribute without growth gets 0.
        auto bar = m_StarNode->Add<VStarbar>(growth ? growth->m_nMaxValue / GROWTH_PER_HALF_STAR : 0);
        // Takes the label's position as its left edge: a label at x 100 that is 60 wide puts the
        // bar at 100 + 60 + 14 = 174.
        bar->SetPosition(label->Position().x + label->ContentSize().width + HALF_STAR, label->Position().y);
    }
    // Only rangers of four stars and more get the effect.
    m_EffectNode->SetVisible(tmpl.m_nStar >= 4);
    // The window serves to crop and place the face, so the player must not scroll it.
    m_FaceScrollView->SetTouchEnabled(false);
    if (SpritePtr model = ranger::StandingModel(tmpl.m_nModelID)) m_NodeModel->AddChild(model);
    m_face = m_FaceNodeNor->Add<Sprite>();
    // The lower left corner is the anchor, so the position below places the corner and not the
    // middle.
    m_face->SetAnchor({0, 0});
    // Within its holder the face stands where the window's offset will put the holder's corner, so that the window
    // shows it whole.
    m_face->SetPosition(-FACE_OFFSET.x / m_FaceNodeNor->ScaleX(), -FACE_OFFSET.y / m_FaceNodeNor->ScaleY());
    ranger::ShowPortrait(*m_face, tmpl.m_nHeadID, rules::FRAMETYPE::NONE);
    EnableTouchSwallow();
    // Only the face's part of the panel is left to open with; the rest appears together when
    // ScrollExten calls back.
    for (Node* part : {&*m_BaseNode, &*m_BtnMenu, &*m_TextNode, &*m_NodeModel, &*m_StarNode}) part->SetVisible(false);
    ScrollExten([this] {
        for (Node* part : {&*m_BaseNode, &*m_BtnMenu, &*m_TextNode, &*m_NodeModel, &*m_StarNode})
            part->SetVisible(true);
    });
}

// Runs when the face's animation ends: the face fades to 150 of 255, and its holder becomes the
// content of the scroll window, which crops it from then on.
void VSeekTalentsRes::SinkFace() {
    m_face->SetOpacity(FACE_OPACITY);
    m_FaceScrollView->SetContainer(m_FaceNodeNor.Get());
    // Set after SetContainer, because the offset applies to the container that the window holds.
    m_FaceScrollView->SetOffset(FACE_OFFSET);
}

}  // namespace view::seektalents
