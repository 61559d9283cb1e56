/*
 * Checks the ranger screen as a whole: which entry it starts on, how its pages turn, and what the
 * list does when rangers come, go or are composed. Tests open it with parameters, act through
 * taps, swipes or server messages, and read the selected name and the visible texts. Entries that
 * can still be composed stand in the same list as owned rangers but behave differently, so several
 * tests cover both kinds.
 */
#include "message/ranger.h"
#include "model/upgrade/upgrade_manager.h"
#include "view/ranger/ranger_screen.h"

namespace view::ranger {
namespace {

using testing::ElementsAre;

class RangerListTest : public RangerScreenTest {
protected:
    // Gives the title of the page in view afterwards.
    std::string Swipe(double distance, double lastStep) {
        // Moves twice so that the last movement can differ from the whole: with -15 and 2 the
        // finger goes to -17 and then back by 2.
        TouchList& touches = Engine::Current().Touches();
        touches.Begin({650, 530});
        touches.Move({650 + distance - lastStep, 530});
        touches.Move({650 + distance, 530});
        touches.End({650 + distance, 530});
        m_game.Step(30);
        // Stays empty when no titled page is in view; two pages in view would join their titles
        // and fail the comparison.
        std::string titles;
        for (const std::string& text : m_game.Texts())
            if (text == "属性" || text == "技能" || text == "情分") titles += text;
        return titles;
    }
};

TEST_F(RangerListTest, StartsWhereItsParametersSay) {
    // A hero in the fifth place wins over the position; 999 matches nobody, so position 3 counts.
    // Positions outside the list go to its nearer end, -4 to the first and 99 to the last.
    const std::vector<std::pair<Params, std::string>> cases{
        {{}, "诸葛亮"},
        {{std::nullopt, 3}, "赵云"},
        {{0, 3, 1, 0, XIAO_QIAO}, "小乔"},
        {{0, 3, 1, 0, CAO_CAO}, "曹操"},
        {{0, 3, 1, 0, 999}, "赵云"},
        {{rules::FILTER::ATTEND}, "周瑜"},
        {{rules::FILTER::STANDBY, 6}, "马超"},
        {{0, -4}, "诸葛亮"},
        {{0, 99}, "夏侯渊"},
    };
    for (const auto& [params, name] : cases) {
        Open(params);
        EXPECT_EQ(Selected(), name);
    }
}

TEST_F(RangerListTest, PagesTurnInARingOnAClearSwipe) {
    Open();
    // A distance of 8 is too short to turn the page, while 15 is enough if the finger was still
    // moving that way.
    EXPECT_EQ(Swipe(-8, -2), "属性");
    EXPECT_EQ(Swipe(8, 2), "属性");
    EXPECT_EQ(Swipe(-15, 2), "属性") << "the finger ended moving back";
    for (const char* title : {"技能", "情分", "属性"}) EXPECT_EQ(Swipe(-15, -2), title);
    for (const char* title : {"情分", "技能"}) EXPECT_EQ(Swipe(15, 2), title);

    OpenOn(MA_CHAO);
    EXPECT_EQ(Swipe(-15, -2), "");
    m_game.ExpectNot("战力");
    m_game.Tap("m_btnMain:2");
    // A swipe of no distance only reads the title.
    EXPECT_EQ(Swipe(0, 0), "属性") << "a compose entry turns no page";
    EXPECT_FALSE(m_game.Find("m_btnMain:2")) << "the selected cell is disabled";
    m_game.Tap("m_btnMain:1");
    EXPECT_TRUE(m_game.Find("m_btnMain:2"));
}

TEST_F(RangerListTest, ARebuildKeepsThePositionEvenToAnEmptyList) {
    Open({0, 3});
    // 关羽 stood before the selected ranger, so the next one, 张飞, moves up into position 3.
    m_game.Receive(message::MsgAckDismissRanger{.m_tRangerIDs = {Owned(GUAN_YU)->m_nID}});
    EXPECT_EQ(Selected(), "张飞");

    // Compose entries would otherwise keep the list from becoming empty.
    FindModel<UpgradeManager>().m_tComposeTmplMapKey.clear();
    message::MsgAckDismissRanger dismissAll;
    // The ids are gathered first, because receiving the message changes the map being walked.
    for (const auto& [id, owned] : FindModel<RangerManager>().m_tRangerMap) dismissAll.m_tRangerIDs.push_back(id);
    m_game.Receive(dismissAll);
    m_game.ExpectNot("张飞");
    Open();
    EXPECT_EQ(Swipe(-15, -2), "");
}

TEST_F(RangerListTest, TheSkillPageShowsLockedTalentsAndATurnClosesThePopOut) {
    OpenOn(XIAO_QIAO);
    Swipe(-15, -2);
    const Talent talent = FindModel<RangerManager>().GetTalent(Owned(XIAO_QIAO)->m_nID).at(1);
    ASSERT_FALSE(talent.m_bIsopen);
    EXPECT_EQ(Part("m_talentlistNode")->ChildByTag(1)->ChildByTag<Label>(2)->Style().m_fill, kWhite);

    m_game.Tap("OnLook:2");
    EXPECT_FALSE(Part("m_talentNode")->IsVisible()) << "that slot is empty";
    // Twice, to show that the pop-out opens again after it was closed.
    for (int round = 0; round < 2; ++round) {
        m_game.Tap("OnLook:1");
        m_game.Step(20);
        m_game.Expect(talent.m_tKungfuTmpl->m_sDesc);
        m_game.Tap("m_btnreturn");
        m_game.Step(20);
    }
    // Left open on purpose, so that turning the page is what has to close it.
    m_game.Tap("OnLook:1");
    Swipe(-15, -2);
    EXPECT_FALSE(Part("m_talentNode")->IsVisible());
}

TEST_F(RangerListTest, RelationCardsMarkTheActiveOnesAndEmptyTheRest) {
    const auto marks = [] {
        std::string seen;
        // The cards sit in the third section of the scrolled content. On each, a hidden info node
        // means an empty card, and its child 4 marks an active relation.
        const NodePtr cards = Part<ScrollView>("m_infoScroll")->Container()->Children().at(2)->ChildByTag(1);
        for (int tag = 1; tag <= 4; ++tag) {
            const NodePtr info = cards->ChildByTag(tag)->ChildByTag(1);
            seen += !info->IsVisible() ? '-' : info->ChildByTag(4)->IsVisible() ? 'X' : 'o';
        }
        return seen;
    };
    OpenOn(GUAN_YU);
    EXPECT_EQ(marks(), "XoXo");
    m_game.Tap("m_btnMain:3");
    EXPECT_EQ(marks(), "oXX-");
}

TEST_F(RangerListTest, StarsAndRelationNamesStandAtTheirCountedSteps) {
    OpenOn(ZHAO_YUN);
    ASSERT_EQ(Owned(ZHAO_YUN)->m_tTmpl->m_nRangerStar, 3);
    std::vector<double> xs;
    std::vector<Picture> pictures;
    for (const NodePtr& star : Part("m_starNode")->Children()) {
        xs.push_back(star->Position().x);
        pictures.push_back(std::dynamic_pointer_cast<Sprite>(star)->GetPicture());
    }
    // Five stars always stand there, 54 apart; the star count of 3 decides only which are lit.
    EXPECT_THAT(xs, ElementsAre(0, 54, 108, 162, 216));
    ASSERT_EQ(pictures.size(), 5U);
    EXPECT_TRUE(pictures[0] == pictures[2] && pictures[3] == pictures[4] && !(pictures[2] == pictures[3]))
        << "three lit, two dim";

    const NodePtr cards = Part<ScrollView>("m_infoScroll")->Container()->Children().at(2)->ChildByTag(1);
    const NodePtr info = cards->ChildByTag(1)->ChildByTag(1);
    const double top = info->ChildByTag(1)->Position().y;
    std::string name;
    std::vector<double> drops;
    // The name is written downwards, one label per character, with drops of 24 measured from the
    // height of the card's child 1.
    for (const NodePtr& character : info->ChildByTag(5)->Children()) {
        name += std::dynamic_pointer_cast<Label>(character)->Text();
        drops.push_back(top - character->Position().y);
    }
    EXPECT_EQ(name, "五虎上将");
    EXPECT_THAT(drops, ElementsAre(0, 24, 48, 72));
}

TEST_F(RangerListTest, ShortOfSoulsThePageLeadsToTheirCityAndBack) {
    // Opens on the compose entry 18, which has 6 of the 10 souls it needs, so the way to their
    // source is offered instead of composing.
    Open({rules::FILTER::ATTEND, 1, 1, 0, 18});
    EXPECT_EQ(m_game.TextOf("m_proportion"), "6/10");
    EXPECT_FALSE(m_game.Find("m_austausch"));
    m_game.Tap("m_quelle");
    m_game.Step(20);
    m_game.Tap("GoToGet");
    m_game.Step(5);
    EXPECT_EQ(m_game.Screen(), "VChapter");
    EXPECT_TRUE(Part("m_ranger")->IsVisible()) << "马超 can be composed";
    // No position is kept for this entry; the 18 in the last place is enough to find it again.
    EXPECT_THAT(WayBack(), ElementsAre(rules::FILTER::ATTEND, -1, 1, -1, 18));

    Edit([](server::Player& player) { player.Get<server::Items>().Add(2018, 30); });
    Views().OpenReturnView();
    EXPECT_EQ(Selected(), "太史慈");
    // With 30 more souls than before the figure still reads 10/10, as the count shown stops at
    // what is needed.
    EXPECT_EQ(m_game.TextOf("m_proportion"), "10/10");
    EXPECT_FALSE(m_game.Find("m_quelle"));
}

TEST_F(RangerListTest, ClosingTheComposePopupReleasesTheGuidesOnce) {
    std::vector<NOTIFY_TAG> heard;
    // Declared after heard, so it is destroyed first and its callbacks cannot outlive the list
    // they write to.
    Listener listener;
    for (const NOTIFY_TAG tag : {NOTIFY_TAG::GUIDE_SZ, NOTIFY_TAG::PRACTICE_PRACTICE_GUIDE})
        listener.Listen(tag, [&heard, tag] { heard.push_back(tag); });
    OpenOn(MA_CHAO);
    m_game.Tap("m_austausch");
    m_game.Step(3);
    m_game.Expect("(马超加入了兵团)");

    AddNotification(NOTIFY_TAG::CAPTIVE_DELPROOMPT);
    // The second close finds the popup already gone, so each guide must be heard once, the
    // practice guide first.
    AddNotification(NOTIFY_TAG::CAPTIVE_DELPROOMPT);
    m_game.Step(2);
    m_game.ExpectNot("加入了兵团");
    EXPECT_THAT(heard, ElementsAre(NOTIFY_TAG::PRACTICE_PRACTICE_GUIDE, NOTIFY_TAG::GUIDE_SZ));
}

}  // namespace
}  // namespace view::ranger
