/*
 * Opens the popup with a ranger's details and checks its four pages, its skills and relations, its
 * equipment names and its life across a screen change. The fixture logs in as the veteran and
 * picks 赵云 from the ranger model, and the tests open the popup on him. Pages are turned by
 * dragging, and the page title tells which one is on show. The equipment test builds popups
 * directly, without showing them.
 */
#include "view/ranger/ranger_total_info.h"

#include "harness/game.h"
#include "message/kungfu.h"
#include "model/item/item_manager.h"
#include "model/ranger/ranger_manager.h"
#include "view/core/view.h"

namespace view::ranger {
namespace {

class RangerInfoTest : public testing::Test {
protected:
    // The search needs the login first, since it reads the owned rangers from the model. Without a
    // match m_ranger would stay null, and Open shows nothing for null.
    RangerInfoTest() {
        m_game.Login();
        for (const auto& [id, owned] : FindModel<RangerManager>().m_tRangerMap)
            if (owned->m_sName == "赵云") m_ranger = owned;
    }

    // A positive distance drags to the right and turns back a page, a negative one turns forward.
    // The 30 steps let the turn finish before the title is read.
    std::string Swipe(double distance) {
        m_game.Drag({480, 300}, {480 + distance, 300});
        m_game.Step(30);
        return m_game.TextOf("m_labelPage");
    }

    test::Game m_game{test::VETERAN};
    rules::RangerPtr m_ranger;
};

TEST_F(RangerInfoTest, PagesTurnInARing) {
    VRangerTotalInfo::Open(m_ranger);
    m_game.Expect(std::to_string(m_ranger->m_nPower));
    m_game.Expect("猛将");
    m_game.ExpectNot("长坂雄风");

    // The popup starts on 属性, the first page, so turning back wraps to the last. The four turns
    // forward then wrap the other way and end on 情分 again.
    EXPECT_EQ(Swipe(200), "情分");
    m_game.Expect("长坂雄风");
    m_game.ExpectNot("猛将");
    for (const char* title : {"属性", "技能", "装备", "情分"}) EXPECT_EQ(Swipe(-200), title);

    const auto title = CurScene().Find("m_labelPage");
    const Point origin = title->Position();
    // Touches are sent one by one here, because Drag would not show the state in the middle. The
    // finger goes 800 to the right, then ends 10 back to the left, and that last direction cancels
    // the turn.
    TouchList& touches = Engine::Current().Touches();
    touches.Begin({100, 300});
    touches.Move({900, 300});
    EXPECT_EQ(title->Opacity(), 0);
    touches.End({890, 300});
    m_game.Step(30);
    EXPECT_EQ(m_game.TextOf("m_labelPage"), "情分") << "the finger ended moving back";
    EXPECT_NEAR(title->Position().x, origin.x, 1e-6);
    EXPECT_EQ(title->Opacity(), 255);
}

TEST_F(RangerInfoTest, ShowsSkillsUpToTheFirstGapAndColoursActiveRelations) {
    // Skills in places 1 and 3, none in place 2. Place 1 is drawn and place 3 is not, because
    // drawing stops at the gap.
    const rules::RangerKungfu skills{m_ranger->m_nID, {{1, {1, 301, 1}}, {3, {3, 303, 1}}}, 2, {1, 2, 3}};
    m_game.Receive(message::MsgAckRangerKungfus{.mapRangerKf = {{m_ranger->m_nID, skills}}});
    VRangerTotalInfo::Open(m_ranger);

    EXPECT_TRUE(CurScene().Find("m_nodeSkill")->ChildByTag(1)->ChildByTag(2));
    EXPECT_FALSE(CurScene().Find("m_nodeSkill")->ChildByTag(3)->ChildByTag(2));
    EXPECT_EQ(m_game.TextOf("m_labelSuper"), "一身是胆");
    const NodePtr relations = CurScene().Find("m_nameNode");
    EXPECT_EQ(relations->ChildByTag(1)->Tint(), (Color{119, 104, 61})) << "the five tigers lack one";
    EXPECT_EQ(relations->ChildByTag(2)->Tint(), (Color{1, 117, 6}));
}

TEST_F(RangerInfoTest, EquipmentShowsItsStarsAndATreasureItsNameAlone) {
    // A ranger's id is the player's id times 1000 plus the hero's number. A hidden label is
    // reported as "hidden" whatever text it holds.
    const auto slotsOf = [this](int32_t hero) {
        const int64_t id = m_ranger->m_nPlayerID * 1000 + hero;
        const VRangerTotalInfo popup(*FindModel<RangerManager>().GetRanger(id));
        std::vector<std::string> names;
        for (const NodePtr& label : popup.Find("m_nodeEquipName")->Children())
            names.push_back(label->IsVisible() ? static_cast<Label&>(*label).Text() : "hidden");
        return names;
    };
    const auto name = [](int32_t id) { return FindModel<ItemManager>().GetItemTmpl(id)->m_sName; };

    // Equipment carries its stars even at +0, while the treasure in the third place has none. Hero
    // 6 has no treasure, so that label is hidden.
    EXPECT_THAT(slotsOf(1), testing::ElementsAre(name(4024) + "+2", name(4063) + "+3", name(5007)));
    EXPECT_THAT(slotsOf(6), testing::ElementsAre(name(4043) + "+2", name(4073) + "+0", "hidden"));
}

TEST_F(RangerInfoTest, OpensForRealRangersOnlyAndOutlastsTheScreen) {
    VRangerTotalInfo::Open(nullptr);
    // A default ranger is not null but belongs to nobody, and it is turned away just the same.
    VRangerTotalInfo::Open(std::make_shared<rules::Ranger>());
    m_game.ExpectNot("武将详情");

    VRangerTotalInfo::Open(m_ranger);
    // The screen changes beneath the open popup. OnClose then has to close the popup and leave the
    // new screen as it is.
    m_game.Open(NOTIFY_TAG::LINEUP_MAINVIEW_OPEN);
    m_game.Step(5);
    EXPECT_FALSE(m_game.Find("m_btnOpenList"));
    m_game.Tap("OnClose");
    m_game.ExpectNot("武将详情");
    EXPECT_EQ(m_game.Screen(), "VLineupMain");
}

}  // namespace
}  // namespace view::ranger
