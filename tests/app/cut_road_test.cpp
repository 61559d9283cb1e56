// The main roads and the tutorial's, as its scripts play it, with the connection cut at each request on them: just
// before the request reaches the stand-in, or just after the stand-in has saved what it did, before its reply; or the
// game killed while saving. After reconnecting, the player's save is what it was before the request or after it, never
// with anything lost or paid twice.
#include <nlohmann/json.hpp>

#include "base/file.h"
#include "harness/game.h"
#include "harness/road.h"
#include "message/guide.h"
#include "message/msg_base.h"
#include "rules/guide/guide_tree.h"
#include "rules/player/currency.h"
#include "server/core/player.h"
#include "server/stand_in.h"

namespace {

using message::MSG_TAG;

struct Road {
    std::string m_name;
    launch::Options m_options;
    // One driver command a line.
    std::string m_commands;
    // A long road is cut before every request, but after the save and killed only at every other one, in turn.
    bool m_isLong = false;

    friend void PrintTo(const Road& road, std::ostream* out) { *out << road.m_name; }
};

// From the stage board to the board again, through a battle and its result.
constexpr std::string_view kBattle = R"(wait OnCombat
tap OnCombat
wait VCombat
wait VCombatResult
step 120
tap m_layerLvUp
step 10
tap m_btnClose
wait VChapter
)";

std::vector<Road> Roads() {
    std::vector<Road> roads = {
        // The login, the two battles of the first city with their reports and rewards, and its star chest.
        {"Campaign",
         {.m_profile = test::NEW},
         fmt::format(R"(login
wait VActivityMain
tap m_btnBarReturn
wait VMainMenu
tap OnBattle
wait VChapter
{0}{0}step 60
tap m_touchLayer
wait m_closeMenu
tap m_nextCityMenu
wait OnCombat
)",
                     kBattle)},
        // A ranger into the lineup, then a casket opened.
        {"LineupAndBackpack", {.m_profile = test::VETERAN}, R"(login
wait VActivityMain
tap m_btnBarReturn
wait VMainMenu
tap OnExpansion
step 30
tap m_btnLineup
wait m_btnOpenList
step 5
tap m_btnOpenList
step 20
hold 337 397 73 104
step 5
tap m_btnCloseList
step 20
tap m_btnBarReturn
wait VMainMenu
open 0x3501
wait VBackpackmain
step 40
tap OnClick:3
tap GoUse
step 30
)"},
    };
    // The tutorial's road, as its scripts play it, from the first dialogue to the arena, and the hints beside it; the
    // short ones, of a guide or two, are cut every way at every request.
    for (const auto& [name, isLong] : std::initializer_list<std::pair<const char*, bool>>{
             {"tutorial", true},
             {"tutorial_recruits", true},
             {"tutorial_rewards", true},
             {"guide_arena_opens", false},
             {"guide_arena", true},
             {"guide_hints", true},
             {"guide_waiting_things", false},
             {"guide_download", false},
         }) {
        test::ScriptRoad road = test::ReadRoad(fmt::format("{}/tests/scripts/{}.drive", TRIPOD_SOURCE_DIR, name));
        roads.push_back({name, *road.m_options, std::move(road.m_commands), isLong});
    }
    return roads;
}

// Killed: the game and its stand-in die while the stand-in and the client write their saves, leaving half-written
// temporary files, and start again.
enum class Cut { BeforeRequest, AfterSave, Killed };
constexpr const char* kCuts[] = {"BeforeIt", "AfterItsSave", "KilledWhileSaving"};

// What the player owns and has done; the clock's own fields and the energy, which grows with time, are left out.
// The one player's save; empty while there is none.
std::filesystem::path SavePath(const std::filesystem::path& data) {
    const std::filesystem::path players = data / "server/players";
    std::error_code absent;
    for (const auto& entry : std::filesystem::directory_iterator(players, absent)) {
        if (entry.path().extension() == ".json") return entry.path();
    }
    return {};
}

nlohmann::json HoldingsIn(const std::filesystem::path& data) {
    const std::filesystem::path save = SavePath(data);
    if (save.empty()) return {};
    nlohmann::json holdings = nlohmann::json::parse(base::ReadFile(save).value());
    holdings.erase("params");
    auto& balances = holdings["wallet"]["balances"];
    const auto energy = static_cast<int>(rules::CURRENCY_TYPE::ENERGY);
    balances.erase(std::remove_if(balances.begin(), balances.end(), [&](const auto& row) { return row[0] == energy; }),
                   balances.end());
    return holdings;
}

std::vector<std::string> Lines(const std::string& commands) {
    std::vector<std::string> lines;
    std::istringstream road{commands};
    for (std::string line; std::getline(road, line);) lines.push_back(line);
    return lines;
}

// A game on the road that notes the holdings each time a request leaves, and may cut the connection at one.
class RoadGame {
public:
    explicit RoadGame(const Road& road) : m_road(road), m_game(WithData(road.m_options, m_data.Path())) { Divert(); }

    // Walks the road until the cut, if there is one; the command under way when it comes may fail.
    void Walk() {
        for (const std::string& line : Lines(m_road.m_commands)) {
            try {
                m_game.Run(line);
            } catch (const std::exception&) {
                if (!m_hasCut) throw;
            }
            // A road may end the game and start it again; the new one sends through a delegate of its own.
            if (!m_hasCut && line == "restart") Divert();
            if (!m_hasCut) continue;
            if (m_cut == Cut::Killed) {
                m_game.Restart();
                Divert();
            }
            return;
        }
    }

    // At the request of that type that follows as many of its kind.
    void ArmCut(MSG_TAG type, int times, Cut cut) {
        m_cutAt = type;
        m_cutTimes = times;
        m_cut = cut;
    }
    bool HasCut() const { return m_hasCut; }

    // Taps the reconnect button, or logs in again when the cut came before the game was entered.
    void Reconnect() {
        m_isBack = true;
        m_game.WaitUntil([this] { return m_game.Find("m_btnReconnect") || m_game.Find("OnStart"); }, "a way back");
        if (m_game.Find("m_btnReconnect")) {
            m_game.Tap("m_btnReconnect");
        } else {
            m_game.Login();
        }
        m_game.WaitUntil([this] { return !test::Game::IsWaiting() && m_game.Screen() != "VLoginMainView"; },
                         "the game after reconnecting");
        m_game.Step(120);
    }

    nlohmann::json Holdings() const { return HoldingsIn(m_data.Path()); }
    // After the cut: the holdings when the game, back, asked for something other than a login, or else now.
    nlohmann::json HoldingsWhenBack() const { return m_whenBack.value_or(Holdings()); }

    struct Sent {
        MSG_TAG m_type;
        nlohmann::json m_before;  // The holdings when it left.
        uint64_t m_frame;
    };
    std::vector<Sent> m_sent;
    // The guides that the road completed, each as its request left.
    std::set<int32_t> m_completedGuides;

private:
    static launch::Options WithData(launch::Options options, const std::filesystem::path& data) {
        options.m_data = data;
        return options;
    }

    void Divert() {
        auto& delegate = model::MessageDelegate::Instance();
        delegate.Divert([this, onward = delegate.Divert({})](const base::NetData& payload) {
            const auto type = message::Decode<message::MsgBase>(payload).m_nType;
            if (m_hasCut) {
                // A killed game sends nothing more.
                if (m_cut == Cut::Killed && !m_isBack) return;
                // Back in the game, the tutorial may go on at once, with requests of its own; the login's and a
                // repeat of the one cut are not among them.
                const bool logsIn = static_cast<int32_t>(type) >> 8 == static_cast<int32_t>(common::MGR_TAG::ACCOUNT);
                if (m_isBack && !m_whenBack && !logsIn && type != m_cutAt) m_whenBack = Holdings();
                return onward(payload);
            }
            if (m_cutAt == type && m_seen[type]++ == m_cutTimes) return CutAt(payload, type);
            m_sent.push_back({type, Holdings(), platform::Engine::Current().Frame()});
            if (type == MSG_TAG::GUIDE_COMPLETE)
                m_completedGuides.insert(message::Decode<message::MsgDoCompleteGuide>(payload).m_nGuideID);
            onward(payload);
        });
    }

    void CutAt(const base::NetData& payload, MSG_TAG type) {
        m_hasCut = true;
        server::StandIn& standIn = m_game.GetStandIn();
        if (m_cut == Cut::Killed) {
            for (const std::filesystem::path& save : {SavePath(m_data.Path()), m_data.Path() / "defaults.json"}) {
                if (save.empty()) continue;
                const std::string text = base::ReadFile(save).value_or("{\"half\": ");
                base::WriteFileAtomically(save.string() + ".99999.tmp", text.substr(0, text.size() / 2));
            }
            return;
        }
        if (m_cut == Cut::AfterSave) {
            // Served and saved as the stand-in would, but the reply goes nowhere.
            standIn.EditPlayers([payload, type](server::Player& player) {
                base::NetData request = payload;
                player.Serve(type, request);
            });
        }
        standIn.DropConnections();
    }

    const Road& m_road;
    base::TempDir m_data;
    test::Game m_game;
    std::optional<MSG_TAG> m_cutAt;
    int m_cutTimes = 0;
    std::map<MSG_TAG, int> m_seen;
    Cut m_cut = Cut::BeforeRequest;
    bool m_hasCut = false;
    bool m_isBack = false;
    std::optional<nlohmann::json> m_whenBack;
};

// A road and one way of cutting it, so that the longest roads' cuts run side by side.
class CutRoad : public testing::TestWithParam<std::tuple<Road, Cut>> {};

TEST_P(CutRoad, LosesNothingConfirmedAndPaysNothingTwice) {
    const auto& [way, cut] = GetParam();
    std::vector<RoadGame::Sent> sent;
    nlohmann::json end;
    {
        RoadGame dry(way);
        dry.Walk();
        sent = dry.m_sent;
        end = dry.Holdings();
    }
    ASSERT_FALSE(sent.empty());

    std::map<MSG_TAG, int> earlier;
    for (size_t at = 0; at < sent.size(); ++at) {
        const MSG_TAG type = sent[at].m_type;
        const int times = earlier[type]++;
        if (way.m_isLong && cut != Cut::BeforeRequest && at % 2 != (cut == Cut::Killed ? 1U : 0U)) continue;
        // The requests that leave in one frame are served together at its end, so the holdings are known only before
        // the first of them and after the last.
        size_t first = at;
        while (first > 0 && sent[first - 1].m_frame == sent[at].m_frame) --first;
        size_t next = at + 1;
        while (next < sent.size() && sent[next].m_frame == sent[at].m_frame) ++next;
        const nlohmann::json& before = sent[first].m_before;
        const nlohmann::json& after = next < sent.size() ? sent[next].m_before : end;
        SCOPED_TRACE(fmt::format("request {:#x} after {} of its kind", static_cast<int>(type), times));
        RoadGame road(way);
        road.ArmCut(type, times, cut);
        road.Walk();
        ASSERT_TRUE(road.HasCut());
        road.Reconnect();
        const nlohmann::json now = road.HoldingsWhenBack();
        // Before the player's first save there is nothing to lose; what the stand-in saved stays, whether or not
        // the client asks again.
        bool kept = cut == Cut::AfterSave ? now == after
                    : cut == Cut::Killed  ? now == before
                                          : now == before || now == after;
        // A cut among requests of one frame, such as a guide's step and the guide's completion, may come between
        // them: each part of the save is then as it was before them or after them, never older or paid twice.
        if (next - first > 1 && before.is_object() && now.is_object()) {
            kept = std::ranges::all_of(now.items(), [&](const auto& part) {
                return before.value(part.key(), nlohmann::json()) == part.value() ||
                       after.value(part.key(), nlohmann::json()) == part.value();
            });
        }
        EXPECT_TRUE(before.is_null() || kept)
            << "before: " << before.dump() << "\nafter: " << after.dump() << "\nnow: " << now.dump();
    }
}

// The roads that are cut complete every guide of the tree between them, so that a new guide needs a road here.
TEST(CutRoads, TogetherPlayEveryGuide) {
    std::set<int32_t> played;
    for (const Road& road : Roads()) {
        RoadGame game(road);
        game.Walk();
        played.merge(game.m_completedGuides);
    }
    std::set<int32_t> guides;
    for (const auto& [id, guide] : rules::LoadGuideTree(base::DefaultContentDir()).m_tGuideMap) guides.insert(id);
    EXPECT_THAT(played, testing::ContainerEq(guides));
}

INSTANTIATE_TEST_SUITE_P(EachRoad, CutRoad,
                         testing::Combine(testing::ValuesIn(Roads()),
                                          testing::Values(Cut::BeforeRequest, Cut::AfterSave, Cut::Killed)),
                         [](const auto& info) {
                             return std::get<0>(info.param).m_name + "_" +
                                    kCuts[static_cast<int>(std::get<1>(info.param))];
                         });

}  // namespace
