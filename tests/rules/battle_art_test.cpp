// The battle waits for frames that carry certain user data, so art that lacks them would stall it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "base/file.h"
#include "base/xml.h"

namespace {

namespace fs = std::filesystem;

// Counts the steps where the key is present, whatever its value, so an index of 0 counts too.
auto StepsWith(const base::XmlNode& animation, std::string_view key) {
    return std::ranges::count_if(animation.m_children, [key](const base::XmlNode& step) { return step.Find(key); });
}

// Loads a folder's sheet and checks that each picture and sound it names exists in the pack. Steps
// without the key pass, and a missing file is reported without ending the walk, so one run shows
// them together.
base::XmlNode LoadSheet(const std::string& folder) {
    const fs::path pack = base::DefaultContentDir();
    base::XmlNode sheet = base::LoadXml(pack / folder / "animation.xml");
    for (const base::XmlNode& animation : sheet.Children("animation"))
        for (const base::XmlNode& step : animation.m_children)
            for (const char* key : {"picture", "soundEffect"})
                EXPECT_TRUE(!step.Find(key) || fs::exists(pack / step.Text(key))) << folder << ": " << step.Text(key);
    return sheet;
}

// Walks the whole tree, since an effect id may stand at any depth. An id of 0 or none is skipped,
// and the set makes sure a shared effect is checked once.
void CollectEffects(const base::XmlNode& row, std::set<int>& effects) {
    if (const int effect = row.Int("effectid")) effects.insert(effect);
    for (const base::XmlNode& child : row.m_children) CollectEffects(child, effects);
}

TEST(BattleArt, EveryHeadHasAPuppetThatStrikesOnceAndOnlyInItsAction) {
    for (const auto& head : fs::directory_iterator(base::DefaultContentDir() / "view/head")) {
        const std::string model = head.path().stem();
        const base::XmlNode sheet = LoadSheet("animations/" + model);
        // Holds an animation's name once for each striking step. Two blows in the action, or one
        // in another animation, would give a second entry and fail the comparison.
        std::vector<std::string> blows;
        for (const base::XmlNode& animation : sheet.Children("animation"))
            blows.insert(blows.end(), StepsWith(animation, "hitIndex"), animation.Text("name"));
        EXPECT_EQ(blows, std::vector{model + "/CombatAction"});
    }
}

TEST(BattleArt, EverySkillsEffectLetsTheBattleGoOn) {
    std::set<int> effects;
    CollectEffects(base::LoadXml(base::DefaultContentDir() / "config/kungfu.xml"), effects);
    // Without this an empty set would let the loop below pass with nothing checked.
    ASSERT_FALSE(effects.empty());
    for (const int effect : effects) {
        const std::string name = "effect/skill/" + std::to_string(effect);
        const base::XmlNode sheet = LoadSheet(name);
        // The first animation has to carry the folder's own name; an empty sheet makes at throw.
        EXPECT_EQ(sheet.m_children.at(0).Text("name"), name);
        EXPECT_EQ(StepsWith(sheet.m_children.at(0), "hitEffect"), 1) << name;
    }
}

}  // namespace
