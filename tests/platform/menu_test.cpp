/*
 * Checks which menu item a touch reaches, how items look in each state and what the test driver
 * may tap. The constructor lays a touch layer under a clipped menu of two buttons, centred at x
 * 100 and 300. A button that fires logs its tag, and a touch that the menu lets through logs
 * "ground", so the log shows who took it.
 */
#include "platform/stage.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class MenuTest : public test::Stage {
protected:
    MenuTest() {
        On("OnPick", [this](int tag) { m_log.push_back(std::to_string(tag)); });
        m_engine.Scene().Add<Layer>()->HandleTouches(
            {.priority = 5, .ended = [this](const Touch&) { m_log.emplace_back("ground"); }});
        Show(R"(<clip name="m_clip"><menu name="m_menu">
                  <repeat count="2" step="200 0"><button tag="{i}" at="100 100" picture="red.png" on="OnPick"/></repeat>
                </menu></clip>)");
    }

    // Image rows count from the top and the scene from the bottom, so y 100 is row 640 - 100.
    Color FirstButtonColor() { return m_engine.Render().ColorAt(100, 540); }

    OUTLET(Node, m_clip);
    OUTLET(Menu, m_menu);
};

TEST_F(MenuTest, FiresOnlyOnReleaseInsideTheItemThatWasPressed) {
    // The menu took the press, so letting go over another button fires neither of them, nor does
    // the ground hear of it.
    m_driver.Drag({100, 100}, {300, 100});
    EXPECT_THAT(m_log, IsEmpty());
    m_driver.Drag({100, 100}, {140, 110});
    m_driver.Tap("m_menu:2");
    m_driver.Tap({200, 100});
    EXPECT_THAT(m_log, ElementsAre("1", "2", "ground"));
}

TEST_F(MenuTest, LetsTheTouchPassWhereTheItemIsDisabledHiddenOrClipped) {
    const std::function<void(bool)> obstacles[] = {
        [this](bool on) { m_menu->Item(1).SetEnabled(!on); },
        [this](bool on) { m_menu->Item(1).SetVisible(!on); },
        [this](bool on) { m_clip->SetVisible(!on); },
        [this](bool on) {
            // At 90 wide the clip cuts off the point at x 100, where the tap lands.
            m_clip->SetContentSize(on ? Size{90, 640} : kDesignSize);
        },
    };
    for (const auto& obstruct : obstacles) {
        m_log.clear();
        obstruct(true);
        EXPECT_FALSE(m_driver.Find("OnPick:1"));
        m_driver.Tap({100, 100});
        obstruct(false);
        m_driver.Tap("OnPick:1");
        EXPECT_THAT(m_log, ElementsAre("ground", "1"));
    }
}

TEST_F(MenuTest, DerivesThePressedAndDisabledLooksUnlessTheyAreGiven) {
    m_engine.GetInput().Press({100, 100});
    m_engine.Step();
    EXPECT_EQ(FirstButtonColor(), (Color{200, 0, 0}));

    // Disabled while still held down, so the release below must fire nothing.
    m_menu->Item(1).SetEnabled(false);
    const Color grey = FirstButtonColor();
    EXPECT_TRUE(grey.r > 0 && grey.r == grey.g && grey.g == grey.b);
    m_engine.GetInput().Release({100, 100});
    m_engine.Step();
    EXPECT_THAT(m_log, IsEmpty());

    m_menu->Item(1).SetLook(MenuItem::Look::Disabled, std::make_shared<ColorLayer>(Color{0, 0, 255}, Size{20, 20}));
    EXPECT_EQ(FirstButtonColor(), (Color{0, 0, 255}));
    m_menu->Item(1).SetEnabled(true);
    EXPECT_EQ(FirstButtonColor(), (Color{255, 0, 0}));
}

TEST_F(MenuTest, TheDriverReachesAPopupButNotWhatItCovers) {
    const NodePtr popup = Show(R"(<shade name="m_shade"><button at="500 100" size="50" tag="9" on="OnPick"/></shade>)");
    Member<Layer>("m_shade")->SwallowTouches(-9);
    // Gives the popup's own button the priority of the shade, which swallows touches and would
    // otherwise take them first.
    SetControlPriority(*popup, -9);
    EXPECT_THROW(m_driver.Tap("OnPick:1"), drive::Failure);
    EXPECT_FALSE(m_driver.Find("m_clip"));
    // Needs no tag, as the covered buttons of the same name do not count.
    m_driver.Tap("OnPick");
    EXPECT_THAT(m_log, ElementsAre("9"));
}

}  // namespace
}  // namespace platform
