// Seeking talents: a map of areas, the panel of one area with its two kinds of visit, and the panel of the general
// found. Only SeekTalentsManager::OpenMainWindow leads here, and nothing in the game calls it.
#pragma once

#include "message/seektalents.h"
#include "platform/scene/particles.h"
#include "rules/ranger/ranger_tmpl.h"
#include "view/common/scroll_popup.h"
#include "view/core/view.h"

namespace view::seektalents {

class VSTWorldMap : public VBase {
public:
    static constexpr std::string_view NAME = "VWorldMap";
    static constexpr int PANEL_TAG = 1000;

    NodePtr create() override;

private:
    // The area whose sprite is visible and painted under the point.
    SpritePtr HitArea(Point world) const;
    void Highlight(const SpritePtr& area);
    void PlaySearchAnima();

    NodePtr m_root;
    SpritePtr m_selected;
    Blend m_blend = Blend::Normal;
    bool m_isTracking = false;
};

class VSeekTalentsState : public VScrollView {
public:
    explicit VSeekTalentsState(int32_t stateid);
};

class VSeekTalentsRes : public VScrollView {
public:
    // Null for a template that the pack lacks.
    static std::shared_ptr<VSeekTalentsRes> Create(int32_t rangertmplid, const std::string& rangerName, int32_t stateid,
                                                   message::VISIT_TYPE rolltype);
    VSeekTalentsRes(const rules::RangerTmpl& tmpl, const std::string& rangerName, int32_t stateid,
                    message::VISIT_TYPE rolltype);

private:
    // Dims the face and moves it into its window.
    void SinkFace();

    SpritePtr m_face;

    OUTLET(Label, m_LableName);
    OUTLET(Label, m_LableCong);
    OUTLET(Label, m_LablePos);
    OUTLET(Sprite, m_sprProf);
    OUTLET(Node, m_StarNode);
    OUTLET(Label, m_LabelAttk);
    OUTLET(Label, m_LabelDef);
    OUTLET(Label, m_LabelInt);
    OUTLET(Node, m_EffectNode);
    OUTLET(Node, m_NodeModel);
    OUTLET(Node, m_FaceNodeNor);
    OUTLET(ScrollView, m_FaceScrollView);
    OUTLET(platform::Particles, m_Effect2);
    OUTLET(Node, m_BaseNode);
    OUTLET(Node, m_BtnMenu);
    OUTLET(Node, m_TextNode);
};

}  // namespace view::seektalents
