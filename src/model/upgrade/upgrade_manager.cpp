/*
 * Joins the growth tables with the player's rangers and items to tell who can awaken, who can be
 * composed and whether a free draw is due. RefreshRangerList caches the compose list and
 * m_bisExist, which HasRangerNews reads as they are, whereas awakening is worked out on each call.
 * Replies to composing and raising a star depend on m_nSortID and m_tRangerInfo, which the sender
 * must set before the request. GetCard is separate from this and builds an awakening card out of
 * sprites.
 */
#include "model/upgrade/upgrade_manager.h"

#include <algorithm>

#include "base/number.h"
#include "model/core/sync_timer.h"
#include "model/item/item_manager.h"
#include "model/player/player_param_manager.h"
#include "model/ranger/ranger_manager.h"
#include "model/vip/vip_manager.h"
#include "platform/assets/assets.h"
#include "platform/scene/sprite.h"
#include "platform/text/label.h"
#include "rules/ranger/quality_color.h"

namespace model {

UpgradeManager::UpgradeManager() : UpgradeTemplates(rules::LoadUpgradeTemplates(ContentDir())) {
    // RefreshRangerList reads the star of a ranger through this link when it sorts.
    for (auto& [tmplId, row] : m_tComposeTmplMapKey) row.rangerTmpl = FindModel<RangerManager>().GetRangerTmpl(tmplId);
}

void UpgradeManager::InitMsgMap() {
    HandleSuccess(&UpgradeManager::OnUpgrade);
    HandleSuccess(&UpgradeManager::OnWake);
    HandleSuccess(&UpgradeManager::OnCompose);
    HandleSuccess(&UpgradeManager::OnUpdateStar);
}

std::string_view UpgradeManager::WAKE_DESC(int32_t awakenum) {
    static constexpr std::array NAMES{"白",   "白+1", "白+2", "白+3", "绿",   "绿+1", "绿+2",
                                      "绿+3", "蓝",   "蓝+1", "蓝+2", "蓝+3", "紫",   "紫+1",
                                      "紫+2", "紫+3", "橙",   "橙+1", "橙+2", "橙+3", "橙+4"};
    // Level 5 gives index 4, "绿"; 0 is raised to 1 and 25 is lowered to 21, so the index stays in
    // the table.
    return NAMES[std::clamp<int32_t>(awakenum, 1, NAMES.size()) - 1];
}

// The pointer leads into a static table, so it stays valid and the caller must not free it. Level
// 7, for example, takes the seventh row: green, box 3, with the corner dots, name quality 2.
const UpgradeManager::CardStyle* UpgradeManager::CARD_COLOR(int32_t awakenum) {
    constexpr base::Color WHITE{255, 255, 255};
    constexpr base::Color GREEN{92, 249, 99};
    constexpr base::Color BLUE{17, 193, 255};
    constexpr base::Color PURPLE{255, 72, 255};
    // Row 12 has the purple tint with a blue name, and the frames run 1, 3, 3, 4 within each quality.
    static constexpr std::array<CardStyle, 20> ROWS{{
        {WHITE, 1, false, 1}, {WHITE, 3, false, 1}, {WHITE, 3, true, 1},   {WHITE, 4, true, 1},   {GREEN, 1, false, 2},
        {GREEN, 3, false, 2}, {GREEN, 3, true, 2},  {GREEN, 4, true, 2},   {BLUE, 1, false, 3},   {BLUE, 3, false, 3},
        {BLUE, 3, true, 3},   {PURPLE, 4, true, 3}, {PURPLE, 1, false, 4}, {PURPLE, 3, false, 4}, {PURPLE, 3, true, 4},
        {PURPLE, 4, true, 4}, {WHITE, 1, false, 5}, {WHITE, 3, false, 5},  {WHITE, 3, true, 5},   {WHITE, 4, true, 5},
    }};
    return awakenum >= 1 && awakenum <= 20 ? &ROWS[awakenum - 1] : nullptr;
}

platform::NodePtr UpgradeManager::GetCard(const rules::RangerTmpl* tmpl) {
    // A template without an awake number counts as level 0, which has no style, and so gets no
    // card.
    const CardStyle* style = tmpl ? CARD_COLOR(tmpl->m_nAwakenum.value_or(0)) : nullptr;
    if (!style) return nullptr;
    platform::LoadSheet("view/wake/wake.plist");
    auto card = std::make_shared<platform::Node>();
    // Every picture added through this helper is placed by its corner, so {0, 0} lines it up with
    // the card's own origin.
    const auto add = [&card](const std::string& picture, platform::Point at) {
        auto part = card->Add<platform::Sprite>(picture);
        part->SetAnchor({0, 0});
        part->SetPosition(at);
        return part;
    };
    const auto addPortrait = [&] {
        const PortraitFrame portrait =
            FindModel<RangerManager>().GetPortraitFrame(tmpl->m_nHeadID, rules::FRAMETYPE::CARD);
        // Without a portrait the card is still built, just without a face.
        if (!portrait) return;
        auto face = card->Add<platform::Sprite>(portrait.m_frame);
        face->SetAnchor({0, 0});
        face->SetPosition({25, 12});
        face->SetScale(portrait.m_nScale);
    };
    const auto addName = [&] {
        add("view/wake/mzbg.png", {23, 21});
        const rules::QualityColor& colours = rules::GetQualityColor(style->quality);
        auto name = card->Add<platform::Label>(
            tmpl->m_sName,
            platform::TextStyle{.m_size = 24, .m_fill = colours.color, .m_stroke = colours.stroke, .m_strokeWidth = 2});
        // The first numbers repeat the corner of the name's background and the second are the
        // offset within it, which gives {133, 41}. If the background moves, this has to move
        // along.
        name->SetPosition({23 + 110, 21 + 20});
    };
    // Quality 5 covers levels 17 to 20. These have a picture of their own for each level, without
    // a tint, and it goes in before the portrait and the name. Reading m_nAwakenum directly is
    // valid because a missing one would have found no style.
    if (style->quality == 5) {
        add("view/wake/box_bg_11.png", {0, 0});
        add(fmt::format("view/wake/bok_{}.png", *tmpl->m_nAwakenum), {0, 0});
        addPortrait();
        addName();
    } else {
        add("view/wake/box_bg.png", {0, 0})->SetTint(style->color);
        addPortrait();
        addName();
        // The other qualities share the box pictures and differ by tint: level 7 uses bok_3.png in
        // green. Here the box is added after the portrait and the name.
        add(fmt::format("view/wake/bok_{}.png", style->box), {0, 0})->SetTint(style->color);
    }
    if (style->show) add("view/wake/bok_node.png", {0, 0});
    return card;
}

void UpgradeManager::RefreshRangerList() {
    // The list holds pointers into m_tComposeTmplMapKey, not copies, so the counts written below
    // show up through both.
    m_tComposeTmplMap.clear();
    for (auto& [tmplId, row] : m_tComposeTmplMapKey) {
        if (!FindModel<RangerManager>().CanCreateRanger(tmplId)) continue;
        // Updated only for rangers that can still be created; a skipped row keeps its earlier
        // count.
        row.haveamount = FindModel<ItemManager>().GetItemNum(row.soulid);
        m_tComposeTmplMap.push_back(&row);
    }
    // Has to follow the loop, since it looks at the list just rebuilt.
    m_bisExist = std::ranges::any_of(m_tComposeTmplMap, &rules::ComposeRangerTmpl::IsComplete);
    // Stable, so that equals stay in the order of their template ids.
    std::ranges::stable_sort(m_tComposeTmplMap, std::greater(), [](const rules::ComposeRangerTmpl* row) {
        // The share of souls held decides first: 30 of 40 comes before 10 of 20. At equal shares
        // the ranger with more stars comes first.
        return std::pair(base::Ratio(static_cast<double>(row->haveamount), row->soulamount), row->rangerTmpl->m_nStar);
    });
}

// All needs of the group must be met at once, with succrate serving as the required item count. A
// null template or an unknown group gives false, but a group that exists without any needs gives
// true.
bool UpgradeManager::GetIsWake(const rules::RangerTmpl* tmpl) const {
    const auto* needs = tmpl ? base::Find(m_tControlTem, tmpl->m_nAwakeitem) : nullptr;
    return needs && std::ranges::all_of(*needs, [](const rules::AwakeTmpl& need) {
               return FindModel<ItemManager>().GetItemNum(need.tmplid) >= need.succrate;
           });
}

bool UpgradeManager::GetIsRedDot() const {
    return std::ranges::any_of(FindModel<RangerManager>().GetRangerList(rules::FILTER::NONE),
                               [this](const rules::RangerPtr& ranger) { return GetIsWake(ranger->m_tTmpl); });
}

bool UpgradeManager::GetDrawIsRedDot() {
    // The result below does not use the refreshed list; callers get the update of
    // m_tComposeTmplMap and m_bisExist as a side effect.
    RefreshRangerList();
    const auto& params = FindModel<PlayerParamManager>();
    const int64_t now = GetServerTime();
    const int32_t freeCheapDraws = FindModel<VipManager>().GetVipparama(VipFuncType::DRAWRANGERRUNEFREETIME);
    // The cheap draw needs both a free use left and its time passed: with 5 granted and 5 used it
    // is not due, whatever the clock says. At the exact moment of its free time it is not due yet,
    // while the gold draw below already is.
    const bool isCheapDue = freeCheapDraws > params.GetParam(rules::DRAWRANGER_PARAM_RUNEFREEUSED) &&
                            params.GetParamLong(rules::DRAWRANGER_PARAM_RUNEFREETIME) < now;
    return isCheapDue || params.GetParamLong(rules::DRAWRANGER_PARAM_GOLDFREETIME) <= now;
}

void UpgradeManager::OnUpgrade(const message::MsgAckUpgrade& /*reply*/) {
    common::AddNotification(NOTIFY_TAG::PRACTICE_PRACTICE_UPGRADEUPDATE);
}

void UpgradeManager::OnWake(const message::MsgAckWake& /*reply*/) {
    common::AddNotification(NOTIFY_TAG::PRACTICE_PRACTICE_WARKUPDATE, 1);
}

void UpgradeManager::OnCompose(const message::MsgAckComposeRanger& reply) {
    const rules::ComposeRangerTmpl* composed = base::Find(m_tComposeTmplMapKey, reply.resulttmplid);
    // An unknown template id only skips the popup; the notification still goes out.
    if (auto* popups = FindPresenter<UpgradePresenter>(); popups && composed) popups->ShowComposed(*composed);
    common::AddNotification(NOTIFY_TAG::DRAWRANGER_COMPOSE_UPDATE, m_nSortID);
}

void UpgradeManager::OnUpdateStar(const message::MsgAckStarRanger& /*reply*/) {
    // Without a noted ranger there is nothing to compare or to sort by, so the reply ends here
    // without a notification.
    if (!m_tRangerInfo) return;
    // The noted ranger stands for the state before, and this lookup by its id for the state after.
    const rules::RangerPtr raised = FindModel<RangerManager>().GetRanger(m_tRangerInfo->m_nID);
    if (auto* popups = FindPresenter<UpgradePresenter>(); popups && raised)
        popups->ShowStarRaised(*m_tRangerInfo, *raised);
    common::AddNotification(NOTIFY_TAG::DRAWRANGER_COMPOSE_UPDATE, m_tRangerInfo->m_tTmpl->m_nSortID);
}

bool RangersHaveNews() {
    auto& upgrades = FindModel<UpgradeManager>();
    // Must come first, because HasRangerNews reads m_bisExist as the last refresh left it.
    upgrades.RefreshRangerList();
    return upgrades.HasRangerNews();
}

bool FreeDrawDue() {
    return FindModel<UpgradeManager>().GetDrawIsRedDot();
}

}  // namespace model
