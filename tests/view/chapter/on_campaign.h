// A veteran on the campaign screen, whose requests the test answers itself. Cities 1 to 5 are passed, and 6 begun.
#pragma once

#include "harness/game.h"
#include "model/chapter/chapter_manager.h"
#include "view/chapter/chapter_view.h"

namespace test {

struct OnCampaign : Game {
    explicit OnCampaign(std::optional<int32_t> stageTag = {}, launch::Options options = {.m_profile = VETERAN})
        : Game(std::move(options)) {
        Login();
        GoHome();
        HoldRequests();
        Enter({stageTag});
    }

    // Long enough for the opening walk and the board's slide.
    void Enter(common::Params params) {
        Open(common::NOTIFY_TAG::VCHAPTER_OPEN_WORLDMAP, std::move(params));
        Step(70);
    }

    void HideBoard() { Run("tap m_btnHideBoard\nstep 15"); }
    bool IsBoardShown() const { return Find("m_btnHideBoard") != nullptr; }

    static model::ChapterManager& Chapters() { return model::FindModel<model::ChapterManager>(); }
    static rules::CityTmpl& City(int32_t key) { return Chapters().m_ChapterTmplMap.at(key); }
    static view::chapter::VChapter& Campaign() {
        return base::Require(view::CurScreen<view::chapter::VChapter>(), "campaign");
    }
    template <typename T>
    static std::shared_ptr<T> Popup() {
        return view::FindPopup<T>();
    }

    template <typename T = platform::Node>
    static T& Named(std::string_view name, const platform::Node& within = view::CurScene()) {
        return base::Require(within.Find<T>(name), "node");
    }

    // The shown children tagged 1 to 3, as "12"; `part` looks at that child of each.
    static std::string ShownOfThree(const platform::Node& parent, std::optional<int> part = {}) {
        std::string shown;
        for (int tag = 1; tag <= 3; ++tag) {
            const platform::NodePtr child = parent.ChildByTag(tag);
            if ((part ? child->ChildByTag(*part) : child)->IsShown()) shown += std::to_string(tag);
        }
        return shown;
    }
};

}  // namespace test
