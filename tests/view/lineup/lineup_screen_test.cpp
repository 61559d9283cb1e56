/*
 * Drives the lineup screen in a whole game: rangers are held and dropped on positions, the terrain
 * wheel is turned and the drawer of idle rangers is opened. LineupGame logs in and opens the
 * screen, and its static helpers read names and places from the current layer. The tests compare
 * what the player sees with the MsgDoSaveLineup requests sent. Where the time between a request
 * and its answer matters, HoldRequests comes before the drop.
 */
#include "harness/game.h"
#include "model/lineup/lineup_manager.h"
#include "model/ranger/ranger_manager.h"
#include "support/rangers.h"
#include "view/lineup/lineup_main.h"

namespace view::lineup {
namespace {

using message::MsgDoSaveLineup;
using enum rules::LINEUP_OPERATION;
using testing::Contains;
using testing::IsEmpty;

// A release here is off the positions, which asks to take the dragged ranger off.
constexpr Point OUTSIDE{640, 100};

class LineupGame : public test::Game {
public:
    explicit LineupGame(server::Profile profile) : Game(profile) {
        Login();
        Open(NOTIFY_TAG::LINEUP_MAINVIEW_OPEN);
        Step(5);
    }

    static NodePtr Position(int pos) { return CurLayer().Find("m_nodePos")->ChildByTag(pos); }
    static Point Centre(int pos) { return Position(pos)->Find("m_nodeDrop")->WorldBox().Centre(); }
    // Gives an empty string when the label is hidden, which is how a position without a ranger
    // reads.
    static std::string NameAt(int pos) {
        const auto name = Position(pos)->Find<Label>("m_labelName");
        return name->IsShown() ? name->Text() : "";
    }

    // Gives the names in the order of the nodes, which the sorting test relies on. Hidden labels
    // are left out, so a closed drawer gives an empty list.
    static std::vector<std::string> DrawerNames() {
        std::vector<std::string> names;
        CurLayer().Find("m_nodeList")->Visit([&](Node& node) {
            if (node.Name() == "m_labelName" && node.IsShown()) names.push_back(static_cast<Label&>(node).Text());
        });
        return names;
    }

    void TapAndSettle(std::string_view name) {
        Tap(name);
        Step(40);
    }
};

// Three drops without effect: onto position 4, which is not open yet; from position 2, which has
// no ranger to drag; and back onto position 5, 20 units off its centre.
TEST(LineupScreen, DropsThatChangeNothingSendNothing) {
    LineupGame game(test::NEW);
    game.Hold(game.Centre(5), game.Centre(4));
    game.Step(10);
    game.Expect("该位置尚未开启");
    EXPECT_EQ(game.NameAt(5), "赵云");

    game.Hold(game.Centre(2), OUTSIDE);
    game.Hold(game.Centre(5), game.Centre(5) + Point{20, 0});
    EXPECT_EQ(game.NameAt(5), "赵云");
    EXPECT_THAT(game.Sent<MsgDoSaveLineup>(), IsEmpty());
}

TEST(LineupScreen, TheLastRangerStaysInViewThoughItsRemovalIsAskedFor) {
    LineupGame game(test::NEW);
    game.HoldRequests();
    game.Hold(game.Centre(5), OUTSIDE);

    EXPECT_EQ(game.Sent<MsgDoSaveLineup>().at(0).m_nOperation, TAKE_OFF);
    EXPECT_EQ(game.NameAt(5), "赵云");
}

// The drop empties position 5 before any answer comes. The refusal alone must restore the name,
// since no LINEUP_INFO_UPDATE is recorded that could have redrawn it.
TEST(LineupScreen, ARefusedSaveBringsTheRangerBack) {
    LineupGame game(test::VETERAN);
    const auto& updates = game.Record(NOTIFY_TAG::LINEUP_INFO_UPDATE);
    game.HoldRequests();
    game.Hold(game.Centre(5), game.Centre(3));
    EXPECT_EQ(game.NameAt(5), "");

    game.Refuse(MSG_TAG::LINEUP_SAVELINEUP, 0xF01);
    game.Step(10);
    EXPECT_EQ(game.NameAt(5), "赵云");
    game.Expect("没有这名武将");
    EXPECT_THAT(updates, IsEmpty());
}

TEST(LineupScreen, NothingIsTakenOffAPositionThatLostItsRangerDuringTheDrag) {
    LineupGame game(test::VETERAN);
    // The touches are played by hand because the push that empties the lineup must arrive after
    // the drag has begun and before its release.
    TouchList& touches = Engine::Current().Touches();
    touches.Begin(game.Centre(5));
    game.Step(10);
    game.Receive(test::LineupPush({}));
    touches.End(OUTSIDE);

    EXPECT_THAT(game.Sent<MsgDoSaveLineup>(), IsEmpty());
    EXPECT_EQ(game.TextOf("m_labelFightPower"), "0");
}

TEST(LineupScreen, AnOvertakenLoadDoesNotReplaceTheFigure) {
    LineupGame game(test::NEW);
    // A copy, since the loop below overwrites the model's lineup and then puts this one back.
    const rules::Lineup lineup = FindModel<LineupManager>().GetLineup();
    game.Receive(test::RangerPush({test::MakeRanger(2, 122)}));
    // Both updates go out with no frame between them, so the figure of ranger 2 is already out of
    // date when the original lineup returns. The picture shown in the end must be a frame of the
    // original ranger's animation.
    for (const rules::Lineup& pushed : {rules::Lineup{{5, 2}}, lineup}) {
        FindModel<LineupManager>().m_posInfo[rules::LINEUP_TYPE::NORMAL] = pushed;
        DispatchNotification(NOTIFY_TAG::LINEUP_INFO_UPDATE);
    }
    game.Step(10);

    const auto figure = CurLayer().Find("m_nodeAnimation")->ChildByTag(5)->Find<Sprite>("m_sprUnit");
    EXPECT_THAT(FindAnimation("1/CombatStand")->frames,
                Contains(testing::Field(&Animation::Frame::picture, figure->GetPicture())));
}

TEST(LineupScreen, TheWheelTurnsThroughTheTerrains) {
    LineupGame game(test::NEW);
    const auto expectTerrain = [&](int terrain, const char* factor, double angle) {
        game.Step(40);
        EXPECT_EQ(CurLayer().Find<Sprite>("m_sprTerrain")->GetPicture(),
                  LoadPicture(fmt::format("view/lineup/terrain_{}.png", terrain)));
        EXPECT_EQ(CurLayer().Find("m_sprRotate")->Rotation(), angle);
        game.Expect(factor);
    };
    // Dragging right by 200 turns the wheel from terrain 1 back round to 4, at 90 degrees;
    // dragging left returns it to 1, at 0. A tap on it, or a drag that starts at 335, 500, changes
    // nothing. Each press of the next button turns it by -90, so two lead to terrain 3 at -180.
    game.Drag({500, 300}, {700, 300});
    expectTerrain(4, "－5%", 90);
    game.Tap(Point{500, 300});
    game.Drag({335, 500}, {600, 500});
    expectTerrain(4, "－5%", 90);
    game.Drag({700, 300}, {500, 300});
    expectTerrain(1, "＋10%", 0);
    game.Tap("m_btnNextTerrain");
    game.Tap("m_btnNextTerrain");
    expectTerrain(3, "＋5%", -180);
}

TEST(LineupScreen, AnOpenDrawerWithNobodyInItSaysSo) {
    LineupGame game(test::NEW);
    game.TapAndSettle("m_btnOpenList");
    game.Expect("武将都已上阵");
    game.TapAndSettle("m_btnCloseList");
    game.ExpectNot("武将都已上阵");
}

TEST(LineupScreen, TheDrawerListsIdleRangersByTheirPowerOnTheTerrain) {
    LineupGame game(test::VETERAN);
    game.Receive(test::LineupPush({{1, FindModel<RangerManager>().GetRangerList(rules::FILTER::ATTEND)[0]->m_nID}},
                                  rules::LINEUP_TYPE::ARENA));
    EXPECT_THAT(game.DrawerNames(), IsEmpty());
    game.TapAndSettle("m_btnOpenList");
    game.ExpectNot("武将都已上阵");
    const std::vector<std::string> onThePlain = game.DrawerNames();
    EXPECT_THAT(onThePlain, testing::UnorderedElementsAre("黄忠", "刘备", "典韦", "孙尚香", "甘宁", "小乔"));
    // Only the last place is checked here; the full order by power is tested below with two made
    // rangers.
    EXPECT_EQ(onThePlain.back(), "小乔");

    game.Drag({900, 300}, {600, 300});
    game.Step(40);
    EXPECT_EQ(CurLayer().Find("m_sprRotate")->Rotation(), 0) << "the wheel is deaf under the open drawer";

    // The two differ only in id, name and adaptability, so adaptability alone decides their order.
    // The low digit counts on the first terrain, where 0x16 gives 6 against 1 and 将1 leads; the
    // next digit counts on the second, where 0x61 leads. The 118800 expected below is 99000 raised
    // by a fifth.
    for (const auto& [id, adaptability] : {std::pair(1, 0x16), std::pair(2, 0x61)}) {
        rules::Ranger added = test::MakeRanger(id, 108, 1, 3, 99000);
        added.m_sName = fmt::format("将{}", id);
        added.m_nAdaptability = adaptability;
        game.Receive(test::RangerPush({added}));
    }
    // The drawer stays open while the terrain changes, so its list must be sorted anew in place.
    game.TapAndSettle("m_btnNextTerrain");
    EXPECT_EQ(game.DrawerNames().at(0), "将2");
    game.TapAndSettle("m_btnLastTerrain");
    EXPECT_EQ(game.DrawerNames().at(0), "将1");
    game.Expect("118800");

    game.TapAndSettle("m_btnCloseList");
    EXPECT_THAT(game.DrawerNames(), IsEmpty());
    EXPECT_THAT(game.Sent<MsgDoSaveLineup>(), IsEmpty());
}

}  // namespace
}  // namespace view::lineup
