/*
 * Checks item templates and the rules that derive attributes, prices, upgrade steps and experience
 * for equipment and treasures. A fixture writes three XML files and loads the templates from them;
 * the tests then load the matching rules from the same pack and apply them to pieces built on
 * those templates. The numbers in the formulas are spread over separate digits, so a result shows
 * which inputs went into it. The last test runs over the default content instead and checks that
 * references between its files resolve.
 */
#include <gmock/gmock.h>

#include "rules/chapter/chapter_templates.h"
#include "rules/item/equipment_rules.h"
#include "rules/item/item_templates.h"
#include "rules/item/treasure_rules.h"
#include "rules/ranger/quality_color.h"
#include "support/temp_pack.h"

namespace rules {
namespace {

// Holds the pack as well as the templates, since the tests load their rules from its path after
// the constructor has run.
class ItemRules : public testing::Test {
protected:
    ItemRules() {
        m_pack.Write("config/item.xml", R"(<r><item id="1" type="2" sellprice="5" useparam="10"/><item id="2"/></r>)");
        // Id 2 also exists in the item file. Group 7 and the const element each appear twice, so
        // that the tests can tell replacing from merging: the later group gives type 32 with value
        // 10, and the later const drops the rebuild formula of the first.
        m_pack.Write("config/equipment.xml", R"(<r>
            <equipment><any id="2" type="1" sellprice="9" quality="2" level="30" step="4" baseattr="7" starattr="2.5"
                            starmax="3" rebuildequipid="3" profession="5"/><any id="3" baseattr="8"/></equipment>
            <baseattr group="7"><attr type="16" value="1"/></baseattr>
            <baseattr group="7"><attr type="48" value="99"/><attr type="32" value="10"/><other type="1"/></baseattr>
            <const sellfunc="1" rebuildcost="1"/>
            <const sellfunc="$star * 100 + $level * 10 + $quality" refinecostfunc="$level * 1000 + $star * 100 + $step * 10 + $quality"/>
            </r>)");
        m_pack.Write("config/treasure.xml", R"(<r>
            <const maxlevel="3" refinecost="$qua * 100 + $level * 10 + $num" refineexp="$qua * $level" rebuildcost="$qua"/>
            <treasure id="4" quality="3" baseattr="1" desc="x"><levelattr level="2" attr="5"/><levelattr level="3" attr="7.9"/></treasure>
            <baseattr group="1"><attr type="16" value="100"/></baseattr>
            <levelup qua="3"><treasureexp level="2" exp="10"/><treasureexp level="3" exp="20"/><treasureexp level="4" exp="30"/></levelup>
            </r>)");
        m_templates = LoadItemTemplates(m_pack.Path());
    }

    Equipment Piece(int32_t tmplId, int32_t star) const {
        Equipment piece = SamplePiece(*m_templates.GetItemTmpl<EquipmentTmpl>(tmplId));
        piece.m_nStar = star;
        return piece;
    }

    test::TempPack m_pack;
    ItemTemplates m_templates;
};

TEST_F(ItemRules, ALaterFileReplacesATemplateAndGearIgnoresTypeAndPrice) {
    EXPECT_EQ(m_templates.GetItemTmpl<NormalTmpl>(1)->m_nUseParam, 10);
    // The equipment with id 2 has taken the place of the normal item, so asking for it as a normal
    // template gives null.
    EXPECT_EQ(m_templates.GetItemTmpl<NormalTmpl>(2), nullptr);
    const ItemTmpl& tmpl = *m_templates.GetItemTmpl(2);
    EXPECT_EQ(std::tuple(tmpl.m_nType, tmpl.m_nSellPrice, tmpl.m_nMaxStack), std::tuple(ITEM_TYPE::EQUIPMENT, 0, 1));
    EXPECT_EQ(m_templates.GetItemTmpl<TreasureTmpl>(4)->m_sEffectDesc, "x");
}

TEST_F(ItemRules, EquipmentAttributesStepsAndPrices) {
    const EquipmentRules rules = LoadEquipmentRules(m_pack.Path());
    Equipment piece = Piece(2, 1);
    rules.CalcBaseAttr(piece);
    // Base 10 plus 2.5 for one star is 12.5, cut to 12; three stars give 17.5, cut to 17.
    EXPECT_EQ(std::pair(piece.m_nBaseAttrType, piece.m_nBaseAttrValue), std::pair(32, 12.0));
    EXPECT_EQ(rules.CalcBaseAttrFromStar(piece, 3)->m_nValue, 17);
    // Template 3 names group 8, which has no rows, so there is no value to return.
    EXPECT_FALSE(rules.CalcBaseAttrFromStar(Piece(3, 0), 1));

    EXPECT_EQ(rules.GetEquipGrowStep(Piece(2, 2)), GROW_STEP::REFINE);
    EXPECT_EQ(rules.GetEquipGrowStep(Piece(2, 4)), GROW_STEP::REBUILD);
    EXPECT_EQ(rules.GetEquipGrowStep(Piece(3, 0)), GROW_STEP::TOP);
    // The template's profession value 5 is a bit mask, binary 101, in which profession n owns bit
    // n - 1. That admits 1 and 3, while 0 and 99 have no bit and must be refused.
    for (const int profession : {0, 1, 2, 3, 99})
        EXPECT_EQ(rules.CanBeEquipByPro(piece, PROFESSION{profession}), profession == 1 || profession == 3);

    // The formulas read $level differently. The price takes the step: 100 + 4 * 10 + 2 = 142. The
    // refine cost takes the required level: 30 * 1000 + 100 + 4 * 10 + 2 = 30142.
    EXPECT_EQ(rules.GetPrice(&piece), 142) << "its level is the step";
    EXPECT_EQ(rules.GetRefineCost(&piece), 30142) << "its level is the requirement";
    EXPECT_EQ(rules.GetRebuildCost(&piece), 0) << "the last const has no such formula";
    const Equipment placeholder;
    // A piece without a template and a null pointer both cost 0.
    EXPECT_EQ(rules.GetPrice(&placeholder) + rules.GetRefineCost(nullptr), 0);
    EXPECT_FALSE(rules.CanBeEquipByPro(placeholder, PROFESSION::DEFENCE));

    // The first number of each attribute moves from 12 to 20 while 10 and 20 stay fixed: 12
    // remains black, the middle value 15 gets the colour of quality 3 and the full 20 that of
    // quality 4.
    piece.m_tAppendAttr = {{1, {12, 10, 20}}, {2, {15, 10, 20}}, {3, {20, 10, 20}}};
    rules.CalcAttrColor(piece);
    EXPECT_EQ(piece.m_tAppendAttr[1].m_color, (base::Color{0, 0, 0}));
    EXPECT_EQ(piece.m_tAppendAttr[2].m_color, GetQualityColor(3).color);
    EXPECT_EQ(piece.m_tAppendAttr[3].m_color, GetQualityColor(4).color);
}

TEST_F(ItemRules, TreasureAttributesLevelsAndPrices) {
    const TreasureRules rules = LoadTreasureRules(m_pack.Path());
    Treasure treasure;
    treasure.m_nID = 1;
    treasure.m_tTmpl = m_templates.GetItemTmpl(4);
    // Level bonuses do not add up: level 3 gives 100 + 7.9, cut to 107, without the 5 of level 2.
    // Level 4 has no bonus row and keeps that of level 3. The experience comes from the row of the
    // next level, so level 4 needs 0, and INT32_MAX must not overflow when looking for its
    // successor.
    for (const auto& [level, value, nextExp] :
         {std::tuple(1, 100, 10), {3, 107, 30}, {4, 107, 0}, {INT32_MAX, 107, 0}}) {
        treasure.m_nLevel = level;
        rules.CalcBaseAttr(treasure);
        EXPECT_EQ(treasure.m_nBaseAttrValue, value) << level;
        EXPECT_EQ(rules.GetLevelupExp(&treasure), nextExp) << level;
    }

    treasure.m_nLevel = 1;
    treasure.m_nExp = 4;
    // With 4 points in hand, adding 5 makes 9 and gains nothing, while 6 reaches the 10 needed.
    // Two levels need 10 + 20 = 30, so 25 falls one short and 26 suffices. The gain ends at 3
    // because the table ends at level 4.
    for (const auto& [added, levels] : {std::pair(5, 0), {6, 1}, {25, 1}, {26, 2}, {9999, 3}})
        EXPECT_EQ(rules.GetLeve(&treasure, added), levels) << added;

    treasure.m_nLevel = 2;
    // Quality 3 and level 2 give 300 + 20, plus the number passed in.
    EXPECT_EQ(rules.GetRefineCost(&treasure, 0), 320);
    EXPECT_EQ(rules.GetRefineCost(&treasure, 5), 325);
    EXPECT_EQ(rules.GetRefineExpCost(&treasure), 6);
    EXPECT_EQ(rules.GetRebuildCost(&treasure), 3);
    EXPECT_EQ(rules.GetSell(&treasure) + rules.GetRebuildCost(nullptr) + rules.GetLeve(nullptr, 99), 0);
}

// A null city counts as not dropping the item, so an unknown chapter id fails the caller's check
// instead of crashing it.
bool IsDroppedIn(const CityTmpl* city, int32_t tmplId) {
    return city && std::ranges::any_of(city->m_tStages, [&](const auto& stage) {
               return std::ranges::count(stage.second.m_tRewards, tmplId, &RewardTmpl::m_nItem) > 0;
           });
}

TEST(DefaultItems, EverythingThatATemplateNamesExists) {
    const auto pack = base::DefaultContentDir();
    const ItemTemplates items = LoadItemTemplates(pack);
    const EquipmentRules equipment = LoadEquipmentRules(pack);
    const TreasureRules treasures = LoadTreasureRules(pack);
    const auto campaign = LoadChapterTemplates(pack);
    for (const auto& [id, tmpl] : items.m_tItemTmpl) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(exists(pack / "view/icon/item" / (std::to_string(tmpl->m_nIconID) + ".svg")));
        // Chapter id 0 means that the item names no chapter; otherwise some stage of that chapter
        // must list it as a reward.
        EXPECT_TRUE(tmpl->m_nChapterId == 0 || IsDroppedIn(campaign.GetCityTmpl(tmpl->m_nChapterId), id));
        if (const auto* treasure = tmpl->As<TreasureTmpl>()) {
            EXPECT_TRUE(treasures.GetBaseAttr(treasure->m_nBaseAttrID));
            EXPECT_TRUE(treasures.m_tLevelupMap.contains(treasure->m_nQuality));
        }
        if (const auto* piece = tmpl->As<EquipmentTmpl>()) {
            EXPECT_TRUE(equipment.GetBaseAttr(piece->m_nBaseAttrID));
            // Without a successor there is nothing to rebuild, and the lookup with at below must
            // not run for such a piece.
            if (piece->m_nRebuildEquipID == 0) continue;
            EXPECT_TRUE(items.GetItemTmpl<EquipmentTmpl>(piece->m_nRebuildEquipID));
            for (const auto& [stuff, count] : equipment.m_tRebuildTmpl.at(piece->m_nRebuildTmpl))
                EXPECT_TRUE(items.GetItemTmpl(stuff));
        }
    }
}

}  // namespace
}  // namespace rules
