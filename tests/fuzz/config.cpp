// Every reader of the configuration files of the client and the stand-in, on any text: the input's first line names
// the file of the pack, the rest is put there in place of the shipped one, and each reader of that file runs on it.
// It reads the file or gives a script error that names it. Start-up checks that every file of the pack has a row
// below, and that a broken file stops no reader with another file's name.
#include <nlohmann/json.hpp>

#include "base/log.h"
#include "common/localization.h"
#include "drive/game/headless_game.h"
#include "fuzz/support/pack_file.h"
#include "model/captive/captive_manager.h"
#include "model/combat/combat_manager.h"
#include "model/core/config_manager.h"
#include "model/kungfu/kungfu_manager.h"
#include "model/practice/practice_manager.h"
#include "model/ranger/ranger_manager.h"
#include "model/scenario/scenario_manager.h"
#include "model/seektalents/seek_talents_manager.h"
#include "model/setup/setup_manager.h"
#include "rules/arena/arena_templates.h"
#include "rules/buff/buff_templates.h"
#include "rules/chapter/chapter_templates.h"
#include "rules/combat/combat_config.h"
#include "rules/combat/scripted_record.h"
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
#include "rules/ranger/portraits.h"
#include "rules/ranger/ranger_templates.h"
#include "rules/shop/shop_templates.h"
#include "rules/talk/talk.h"
#include "rules/upgrade/upgrade_templates.h"
#include "server/centre/web_centre.h"
#include "server/features/arena_tables.h"
#include "server/features/army_tables.h"
#include "server/features/campaign_tables.h"
#include "server/features/draw_tables.h"
#include "server/features/gifts.h"
#include "server/features/item_tables.h"
#include "server/features/mailbox.h"
#include "server/features/player_setup.h"
#include "view/core/sound_manager.h"

namespace {

using Reader = std::function<void(const std::filesystem::path& pack)>;

// Turns a loading function into a row of the table. The loaded table is thrown away, since here it
// only matters whether the load returns or throws. Table is deduced from the function, so a row
// names nothing but the loader.
template <typename Table>
Reader ByLoader(Table (*load)(const std::filesystem::path&)) {
    return [load](const std::filesystem::path& pack) { (void)load(pack); };
}

// A manager reads its files in its constructor, through the application's pack.
template <typename Manager>
Reader ByManager() {
    // The path argument goes unused, so this works only while the application's pack and the one
    // under test are the same folder. Stage sees to that by giving the game the path of its own
    // pack. The manager is built and destroyed within the call.
    return [](const std::filesystem::path&) { Manager manager; };
}

// The battles that the tutorial plays from the file; the first few ids cover what a file may hold.
void ReadScriptedBattles(const std::filesystem::path& pack) {
    // The context and the rangers come from the game's models, so the game must be up before this
    // reader runs.
    const rules::CombatContext context = model::FindModel<model::CombatManager>().BattleContext();
    for (int32_t combatId = 1; combatId <= 3; ++combatId) {
        // The loader gets a new copy for each id, not the manager's own object. An id that throws
        // ends the loop, and the ids after it are not tried.
        rules::RangerTemplates rangers = model::FindModel<model::RangerManager>();
        (void)rules::LoadScriptedRecord(context, rangers, pack, combatId);
    }
}

// A multimap, because one file can have several readers: config/buff.xml has three rows. The
// reverse holds too, as LoadItemTemplates stands under the equipment, item and treasure files.
// Keys are paths relative to the pack, with forward slashes.
std::multimap<std::string, Reader> Readers(const std::filesystem::path& pack) {
    std::multimap<std::string, Reader> readers{
        {"config/arena.xml", ByLoader(rules::LoadArenaTemplates)},
        {"config/buff.xml", ByLoader(rules::LoadBuffTemplates)},
        {"config/buff.xml", ByLoader(rules::LoadCombatConfig)},
        {"config/buff.xml", ByManager<model::KungfuManager>()},
        {"config/captive.xml", ByManager<model::CaptiveManager>()},
        {"config/chapter.xml", ByLoader(rules::LoadChapterTemplates)},
        {"config/combat.xml", ByLoader(rules::LoadCombatConfig)},
        {"config/config.xml", ByManager<model::ConfigManager>()},
        {"config/currency.xml", ByLoader(rules::LoadCurrencyTemplates)},
        {"config/drawranger.xml", ByLoader(rules::LoadDrawPacks)},
        {"config/energy.xml", ByLoader(rules::LoadEnergyOffer)},
        {"config/equipment.xml", ByLoader(rules::LoadEquipmentRules)},
        {"config/equipment.xml", ByLoader(rules::LoadItemTemplates)},
        {"config/expedition.xml", ByLoader(rules::LoadExpeditionTemplates)},
        {"config/guide.xml", ByLoader(rules::LoadGuideTree)},
        {"config/item.xml", ByLoader(rules::LoadItemTemplates)},
        {"config/kungfu.xml", ByLoader(rules::LoadKungfuTemplates)},
        {"config/legion.xml", ByManager<model::SetupManager>()},
        {"config/lineup.xml", ByLoader(rules::LoadLineupTemplates)},
        {"config/mail.xml", ByLoader(rules::LoadMailTemplates)},
        {"config/mall.xml", ByLoader(rules::LoadMallTemplates)},
        {"config/monster.xml", ByLoader(rules::LoadRangerTemplates)},
        {"config/player.xml", ByLoader(rules::LoadLevelTable)},
        {"config/portrait.xml", ByLoader(rules::LoadPortraits)},
        {"config/pregencombat.xml", ReadScriptedBattles},
        {"config/ranger.xml", ByLoader(rules::LoadRangerTemplates)},
        {"config/ranger.xml", ByLoader(rules::LoadUpgradeTemplates)},
        {"config/ranger.xml", ByManager<model::PracticeManager>()},
        {"config/rangercontrol.xml", ByLoader(rules::LoadUpgradeTemplates)},
        {"config/rangercontrol.xml", ByManager<model::PracticeManager>()},
        {"config/scenario.xml", ByManager<model::ScenarioManager>()},
        {"config/seektalents.xml", ByManager<model::SeekTalentsManager>()},
        {"config/shop.xml", ByLoader(rules::LoadShopTemplates)},
        {"config/sound.xml", ByManager<view::SoundManager>()},
        {"config/talk.xml", ByLoader(rules::LoadTalkLimits)},
        {"config/treasure.xml", ByLoader(rules::LoadTreasureRules)},
        {"config/treasure.xml", ByLoader(rules::LoadItemTemplates)},
        {"config/vip.xml", ByLoader(rules::LoadVipTable)},
        {"server/arena.xml", ByLoader(server::LoadArenaSetup)},
        {"server/armies.xml", ByLoader(server::LoadStartingArmies)},
        {"server/campaign.xml", ByLoader(server::LoadCampaignSetup)},
        {"server/draws.xml", ByLoader(server::LoadDrawTables)},
        {"server/gifts.xml", ByLoader(server::LoadGifts)},
        {"server/items.xml", ByLoader(server::LoadItemTables)},
        {"server/letters.xml", ByLoader(server::LoadStartingLetters)},
        {"server/player.xml", ByLoader(server::LoadPlayerSetup)},
        {"server/relations.xml", ByLoader(server::LoadRelationRules)},
        {"server/servers.xml",
         [](const std::filesystem::path& pack) { (void)server::LoadServers({.m_content = pack}); }},
    };
    // Every language that the pack has.
    for (const auto& entry : std::filesystem::directory_iterator(pack / "config/language")) {
        // The key is relative like the others, but the reader holds the full path and ignores its
        // argument. The entry itself changes as the loop goes on, so the path is copied into the
        // lambda.
        readers.emplace(entry.path().lexically_relative(pack).string(), [file = entry.path()](const auto&) {
            common::Localization().InitLanguage(base::LoadXml(file));
        });
    }
    return readers;
}

// Ends the process by abort, which the fuzzer counts as a crash, so that a wrong table cannot pass
// unnoticed. It does not return, and callers need no path after it.
[[noreturn]] void Stop(const std::string& problem) {
    fprintf(stderr, "%s\n", problem.c_str());
    std::abort();
}

// The members are initialised in the order of their declaration, and that order matters: the game
// and the table both take their path from m_pack, which must exist first.
struct Stage {
    fuzz::PackWithInput m_pack;
    drive::HeadlessGame m_game{{.m_content = m_pack.Path(), .m_profile = server::Profile::Veteran}};
    // This only builds the rows and lists the language folder; no reader runs yet.
    std::multimap<std::string, Reader> m_readers = Readers(m_pack.Path());

    // Holds the table to the pack, and each row's reader to its file.
    void Check() {
        for (const char* folder : {"config", "server"}) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(m_pack.Path() / folder)) {
                // The pack's own folder is cut off, which leaves for example config/arena.xml, the
                // form that the table's keys have.
                const std::string file = entry.path().lexically_relative(m_pack.Path()).string();
                // Files with another extension need no row. The walk is recursive, so the language
                // files are checked as well.
                if (entry.path().extension() == ".xml" && !m_readers.contains(file))
                    Stop(file + " has no reader in the configuration target's table");
            }
        }
        // A reader that goes on without a broken file (the guides) says nothing; any other must name its file.
        for (const auto& [file, read] : m_readers) {
            // An empty file serves as the broken one, as XML needs a root element.
            m_pack.Put(file, nullptr, 0);
            try {
                read(m_pack.Path());
            } catch (const base::ScriptError& error) {
                // Only script errors are caught here; an exception of another type leaves Check.
                if (std::string_view(error.what()).find(file) == std::string_view::npos)
                    Stop(file + ": " + error.what());
            }
            // Needed before the next row: LoadCombatConfig, for one, has rows for two files, and a
            // leftover broken buff.xml could make its combat.xml row fail with the wrong name.
            m_pack.Restore(file);
        }
    }
};

// One stage serves all inputs, as building a game for each would be slow. It is not deleted, but
// stays reachable through this pointer.
Stage* g_stage = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Comes before the stage, so that the game's start-up is muted too.
    base::SetLogLevel(base::LogLevel::Muted);
    g_stage = new Stage;
    // Runs before the first input, while the pack still holds the shipped files.
    g_stage->Check();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t lineEnd = input.find('\n');
    // Without a line end there is no file name to go by, and the input is passed over.
    if (lineEnd == std::string_view::npos) return 0;
    // A copy, since looking up a key in this multimap takes a std::string.
    const std::string file(input.substr(0, lineEnd));
    const auto [first, last] = g_stage->m_readers.equal_range(file);
    // An unknown name ends here, so Put receives only names that have a row in the table.
    if (first == last) return 0;
    // For "config/vip.xml\n<a/>" the line end is at 14 and the size is 19, so the body starts at
    // 15 and has 19 - 14 - 1 = 4 bytes. If the line end is the last byte, the body is empty.
    g_stage->m_pack.Put(file, data + lineEnd + 1, size - lineEnd - 1);
    // Every row of the file runs on the same body, each in a Reading call of its own.
    for (auto row = first; row != last; ++row) fuzz::Reading([&] { row->second(g_stage->m_pack.Path()); });
    // The next input must find the shipped file again; otherwise a result would depend on the
    // inputs before it and could not be repeated from one input alone.
    g_stage->m_pack.Restore(file);
    return 0;
}
