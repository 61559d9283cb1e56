// The default pack on the real renderer. The showcase's pictures are left beside the built pack, to be looked at.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "drive/driver.h"
#include "platform/assets/asset_cache.h"
#include "platform/graphics/image.h"
#include "platform/ui.h"
#include "support/temp_pack.h"

namespace platform {
namespace {

// The names here tie the scene to the code: `m_list`, `m_title` and `m_pressed` match the outlets
// of `Showcase`, and the test taps `m_box`.
constexpr const char* kScene = R"(<layer>
  <backdrop/>
  <topbar title="群英谱"/>
  <panel at="250 295" size="420 500"><node name="m_list" at="20 24" size="380 452"/></panel>
  <paper at="710 400" size="420 290">
    <label name="m_title" at="50% 100%-56" font="huge" bold="true" fill="#ffe9a0 #e0861a" stroke="ink 3" text="鼎立三国"/>
    <ink-label at="36 100%-100" anchor="top-left" align="left" width="352"
               text="话说天下大势，分久必合，合久必分。周末七国分争，并入于秦（前 221 年）；及秦灭之后，楚、汉分争，又并入于汉。"/>
    <label at="100%-100 44" bitmap="font/battle_num_crit.fnt" text="-1280"/>
  </paper>
  <field at="710 205" size="420 50"><editbox name="m_box" at="50% 50%" size="100%-16 100%" text="常山"/></field>
  <primary at="570 120" size="130 54" text="出征"/>
  <secondary name="m_pressed" at="710 120" size="130 54" text="扫荡"/>
  <button at="850 120" picture="view/theme/button_red.png" inset="16" size="130 54" text="领取" enabled="false"/>
  <particles file="showcase/embers.plist" at="480 0"/>
</layer>)";

// At 96 high in rows of 100, each cell leaves a gap of 4. `Cell` fills in `m_name`; the rest is
// the same in every row.
constexpr const char* kCell = R"(<row anchor="bottom-left" size="380 96">
  <heading name="m_name" at="30 62" align="left"/>
  <note at="30 30" align="left" text="勇冠三军，名震天下"/>
  <secondary style="compact" at="100%-72 50%" text="查看"/>
</row>)";

constexpr const char* kEmbers = R"(<particles>
  <emitter rate="20" warm="5" life="3 5" x="-480 480" angle="70 110" speed="40 110" size="8 18" color="#ffd27a #ff5a1e"/>
</particles>)";

class Showcase : public LayoutOwner {
public:
    NodePtr Build() {
        // Comes first, because loading the layout fills the outlets used below.
        NodePtr root = LoadLayout("showcase/scene.ccbi");
        // Six rows of 100 make 600, more than the list's height of 452, so the table has rows to
        // cut off. The last function captures `this`: the owner must live as long as the table
        // asks for cells.
        const TableSource source{[] { return static_cast<int>(kHeroes.size()); },
                                 [](int) {
                                     return Size{380, 100};
                                 },
                                 [this](int index, const NodePtr& old) { return Cell(index, old); }};
        m_list->Add<TableView>(m_list->ContentSize(), TableView::Axis::Vertical, source)->Reload();
        // Shows the pressed look without a touch.
        m_pressed->SetPressed(true);
        return root;
    }

    OUTLET(Label, m_title);

private:
    static constexpr std::array kHeroes{"赵云", "关羽", "张飞", "貂蝉", "刘备", "诸葛亮"};

    NodePtr Cell(int index, const NodePtr& old) {
        // A cell handed back is used again. Only the name differs between rows, so nothing else
        // needs resetting.
        NodePtr cell = old ? old : LoadLayout("showcase/cell.ccbi");
        cell->Find<Label>("m_name")->SetText(kHeroes.at(index));
        return cell;
    }

    OUTLET(Node, m_list);
    OUTLET(MenuItem, m_pressed);
};

// The largest change of red between neighbouring pixels across the middle of a box; stretched pixels would halve it.
int SharpestEdge(const Image& image, const Rect& box) {
    const double scale = image.Height() / kDesignSize.height;
    // The picture is fitted by height and centred, which leaves a bar on each side. At 1920 by
    // 1080 the scale is 1080 / 640 = 1.6875, the scene 1620 wide and each bar 150.
    const double bar = (image.Width() - kDesignSize.width * scale) / 2;
    // Layout heights count upwards and image rows downwards, hence the subtraction.
    const int y = static_cast<int>(image.Height() - box.Centre().y * scale);
    int sharpest = 0;
    for (int x = static_cast<int>(bar + box.x * scale); x < bar + box.Right() * scale; ++x) {
        sharpest = std::max(sharpest, std::abs(image.ColorAt(x, y).r - image.ColorAt(x + 1, y).r));
    }
    return sharpest;
}

TEST(Showcase, IsSharpAtEverySize) {
    const test::TempPack pack;
    pack.LinkDefaultPack();
    pack.Write("showcase/scene.xml", kScene);
    pack.Write("showcase/cell.xml", kCell);
    pack.Write("showcase/embers.xml", kEmbers);
    // The first size is the design size, at scale 1; the second needs both a fractional scale and
    // side bars.
    for (const auto& [width, height] : {std::pair(960, 640), {1920, 1080}}) {
        Engine engine({.contentDir = pack.Path(), .width = width, .height = height});
        Showcase showcase;
        engine.Scene().AddChild(showcase.Build());
        drive::Driver driver;
        // The tap puts the edit box in use, so that the text composed next appears in it. The step
        // then lets a frame pass before the picture is taken.
        driver.Tap("m_box");
        engine.GetInput().Compose("zhao yun", 8);
        driver.Step();
        driver.Shot(base::DefaultContentDir().parent_path() / fmt::format("showcase_{}x{}.png", width, height));
        // A full edge in red is 255; spread over two pixels it would drop to about 127, well below
        // 190.
        EXPECT_GT(SharpestEdge(engine.Render(), showcase.m_title->WorldBox()), 190) << width;
    }
}

TEST(DefaultPack, EveryLayoutLoads) {
    const std::filesystem::path pack = base::DefaultContentDir();
    Engine engine({.contentDir = pack});
    for (const auto& file : std::filesystem::recursive_directory_iterator(pack / "ccb")) {
        const std::string path = file.path().lexically_relative(pack);
        if (file.is_directory() || path == "ccb/theme.xml") continue;
        // A fresh owner for each file keeps the layouts apart, and a failure does not stop the
        // loop, so one run names every layout that throws.
        EXPECT_NO_THROW(LayoutOwner().LoadLayout(path));
    }
    // Asked once after the loop, as the engine's asset cache gathers the missing pictures of all
    // the layouts.
    EXPECT_THAT(engine.Assets().Missing(), testing::IsEmpty()) << "the layouts name pictures that the pack lacks";
}

}  // namespace
}  // namespace platform
