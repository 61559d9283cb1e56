#include "rules/activity/achievement_templates.h"
#include "rules/activity/first_served_templates.h"
#include "rules/activity/invade_templates.h"
#include "rules/activity/sign_templates.h"
#include "rules/arena/arena_templates.h"
#include "rules/chapter/chapter_templates.h"
#include "rules/drawranger/draw_packs.h"
#include "rules/expedition/expedition_templates.h"
#include "rules/guide/guide_tree.h"
#include "rules/item/equipment_rules.h"
#include "rules/item/item_templates.h"
#include "rules/item/treasure_rules.h"
#include "rules/kungfu/kungfu_templates.h"
#include "rules/lineup/lineup.h"
#include "rules/mail/mail_templates.h"
#include "rules/mall/mall_templates.h"
#include "rules/player/currency.h"
#include "rules/player/level_table.h"
#include "rules/player/vip_table.h"
#include "rules/ranger/ranger_templates.h"
#include "rules/talk/talk.h"
#include "rules/upgrade/upgrade_templates.h"
#include "server/core/feature.h"
#include "server/core/feature_table.h"
#include "server/core/world.h"
#include "server/features/achievements.h"
#include "server/features/activity_tables.h"
#include "server/features/appearance.h"
#include "server/features/arena.h"
#include "server/features/arena_ladder.h"
#include "server/features/arena_tables.h"
#include "server/features/armoury.h"
#include "server/features/army_tables.h"
#include "server/features/backpack.h"
#include "server/features/battles.h"
#include "server/features/campaign.h"
#include "server/features/campaign_tables.h"
#include "server/features/captives.h"
#include "server/features/chat.h"
#include "server/features/daily_sign_in.h"
#include "server/features/draw_tables.h"
#include "server/features/draws.h"
#include "server/features/expedition.h"
#include "server/features/first_come.h"
#include "server/features/free_energy.h"
#include "server/features/friends.h"
#include "server/features/gifts.h"
#include "server/features/growth.h"
#include "server/features/guides.h"
#include "server/features/invasions.h"
#include "server/features/item_tables.h"
#include "server/features/items.h"
#include "server/features/legion.h"
#include "server/features/lineups.h"
#include "server/features/mailbox.h"
#include "server/features/mall.h"
#include "server/features/player_params.h"
#include "server/features/player_setup.h"
#include "server/features/rangers.h"
#include "server/features/rewards.h"
#include "server/features/roster.h"
#include "server/features/skills.h"
#include "server/features/smithy.h"
#include "server/features/stages.h"
#include "server/features/tallies.h"
#include "server/features/treasury.h"
#include "server/features/wallet.h"

namespace server {

// The client relies on this order of the login pushes.
FeatureTable GameFeatures() {
    return {
        // The player: record, parameters, currencies.
        Row<Legion>("legion"),
        Row<PlayerParams>("params"),
        Row<Wallet>("wallet"),

        // The army: rangers, skills, then the lineups that name them.
        Row<Rangers>("rangers"),
        Row<Skills>("skills"),
        Row<Lineups>("lineups"),

        // The backpack.
        Row<Items>("items"),
        Row<Rewards>("rewards"),
        Row<Backpack>("backpack"),
        Row<Armoury>("armoury"),
        Row<Smithy>("smithy"),
        Row<Treasury>("treasury"),

        // The campaign and its battles.
        Row<Campaign>("campaign"),
        Row<Battles>("battles"),
        Row<Stages>("stages"),
        // Its gated goods after the cities.
        Row<Mall>("mall"),

        // Everything else.
        Row<Appearance>("appearance"),
        Row<Chat>("chat"),
        Row<Gifts>("gifts"),
        Row<Growth>("growth"),
        Row<Arena>("arena"),
        Row<Expedition>("expedition"),
        Row<Captives>("captives"),
        Row<Mailbox>("mailbox"),
        Row<Friends>("friends"),
        Row<Draws>("draws"),

        // The activities, whose pushes come before the player's login: sign-in, free energy, first-come tasks,
        // invasions, then the achievements, which count what the others did.
        Row<DailySignIn>("sign"),
        Row<FreeEnergy>("freeenergy"),
        Row<Tallies>("tallies"),
        Row<FirstCome>("firstcome"),
        Row<Invasions>("invasions"),
        Row<Achievements>("achievements"),

        // The guide's progress, which starts the tutorial, comes when all else is known.
        Row<Guides>("guides"),

        // What others see of the player, once all else is settled. It pushes nothing.
        Row<RosterEntry>("roster"),
    };
}

// The parts of the world that players share, in the order of its save.
SectionTable GameSections() {
    return {
        SectionOf<Roster>("roster"),
        SectionOf<ArenaLadder>("arena"),
        SectionOf<Post>("post"),
        SectionOf<FriendBook>("friends"),
    };
}

// A feature that reads a new table adds it here.
void LoadGameTables(World& world) {
    world.Table(LoadArenaSetup);
    world.Table(LoadPlayerSetup);
    world.Table(LoadStartingArmies);
    world.Table(LoadRelationRules);
    world.Table(LoadCampaignSetup);
    world.Table(LoadItemTables);
    world.Table(LoadGifts);
    world.Table(rules::LoadArenaTemplates);
    world.Table(LoadStartingLetters);
    world.Table(LoadDrawTables);
    world.Table(rules::LoadDrawPacks);
    world.Table(LoadActivitySetup);
    world.Table(rules::LoadAchieveTmpls);
    world.Table(rules::LoadFirstServed);
    world.Table(rules::LoadInvadeTmpl);
    world.Table(rules::LoadSignRewards);
    world.Table(rules::LoadChapterTemplates);
    world.Table(rules::LoadExpeditionTemplates);
    world.Table(rules::LoadCurrencyTemplates);
    world.Table(rules::LoadEnergyOffer);
    world.Table(rules::LoadEquipmentRules);
    world.Table(rules::LoadGuideTree);
    world.Table(rules::LoadItemTemplates);
    world.Table(rules::LoadKungfuTemplates);
    world.Table(rules::LoadLevelTable);
    world.Table(rules::LoadLineupTemplates);
    world.Table(rules::LoadMallTemplates);
    world.Table(rules::LoadRangerTemplates);
    world.Table(rules::LoadTalkLimits);
    world.Table(rules::LoadTreasureRules);
    world.Table(rules::LoadUpgradeTemplates);
    world.Table(rules::LoadVipTable);
}

}  // namespace server
