/*
 * Tests how players share one world and how that world is saved. A section, Letters, and a
 * feature, Post, are added to the game's tables: Post::Send hands a letter to Letters, which holds
 * it under the recipient until his own CatchUp takes it out. The fixture keeps one save folder, so
 * that Restart can drop the players and the world and start again from the files. Tests act
 * through Enter, then Edit, and look at the roster, the waiting letters, the marks of TakeTouched
 * and the bytes of world.json.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include "base/file.h"
#include "base/script_error.h"
#include "server/core/feature.h"
#include "server/features/legion.h"
#include "server/features/lineups.h"
#include "server/features/rangers.h"
#include "server/features/roster.h"

namespace server {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::Pair;

struct Letter {
    int64_t m_id = 0;
    int64_t m_from = 0;
    std::string m_text;

    void Saved(Archive& save) { save("id", m_id)("from", m_from)("text", m_text); }
};

// A part of the world that a feature adds: letters on their way, by recipient.
struct Letters : Section {
    using Section::Section;
    void Saved(Archive& save) override { save("waiting", m_waiting); }

    // The id comes from the world, so letters to different players draw on the same numbers. Touch
    // marks the recipient, which the tests read with TakeTouched.
    int64_t Deliver(int64_t to, Letter letter) {
        letter.m_id = GetWorld().NewId();
        m_waiting[to].push_back(std::move(letter));
        GetWorld().Touch(to);
        return m_waiting[to].back().m_id;
    }

    std::map<int64_t, std::vector<Letter>> m_waiting;
};

// The feature that sends and receives them, and keeps what it received as its own.
struct Post : Feature {
    using Feature::Feature;
    void Saved(Archive& save) override { save("received", m_received); }
    void CatchUp() override {
        // Taking the whole entry out of the map leaves no empty list behind. With no letters
        // waiting, the node is empty and nothing is added.
        const auto mine = Shared<Letters>().m_waiting.extract(PlayerId());
        if (mine) m_received.insert(m_received.end(), mine.mapped().begin(), mine.mapped().end());
    }

    int64_t Send(int64_t to, std::string text) {
        // Only someone with a record in the roster can be written to. The check comes before
        // Deliver, so a refused letter takes no id and leaves no entry.
        Check(Shared<Roster>().Find(to) != nullptr, BAD_REQUEST);
        return Shared<Letters>().Deliver(to, {.m_from = PlayerId(), .m_text = std::move(text)});
    }

    std::vector<Letter> m_received;
};

FeatureTable Features() {
    FeatureTable table = GameFeatures();
    table.push_back(Row<Post>("post"));
    return table;
}

SectionTable Sections() {
    SectionTable table = GameSections();
    table.push_back(SectionOf<Letters>("letters"));
    return table;
}

constexpr int64_t LIU = 10001;
constexpr int64_t GUAN = 10002;

class WorldTest : public testing::Test {
protected:
    WorldTest() { Restart(); }

    // Forgets all but the saves.
    void Restart() {
        // The players were built on this world, so they go before it.
        m_players.clear();
        m_world.reset();
        m_world.emplace(StandInOptions{base::DefaultContentDir(), m_data.Path(), Profile::New, 1, [] { return 0; }},
                        Sections());
    }

    Player& Enter(int64_t id) {
        // A player who is already in keeps his object and only logs in again. The reference
        // returned holds until m_players is cleared.
        auto [player, isNew] = m_players.try_emplace(id, nullptr);
        if (isNew) player->second = std::make_unique<Player>(*m_world, m_table, id);
        player->second->Login();
        return *player->second;
    }

    void Edit(int64_t id, const std::function<void(Player&)>& edit) { m_players.at(id)->Edit(edit); }

    const Roster& Records() const { return m_world->Shared<Roster>(); }
    const Letters& InTransit() const { return m_world->Shared<Letters>(); }
    std::filesystem::path WorldFile() const { return m_data.Path() / "world.json"; }
    // Names the file that a save by this process writes first: world.json in process 42 gives
    // world.json.42.tmp. The tests block a save through this name, so it has to match the one the
    // writing code uses.
    std::string TemporaryOf(const std::filesystem::path& file) const {
        return fmt::format("{}.{}.tmp", file.string(), getpid());
    }

    // Members are destroyed from the last to the first: players, world, table, and the folder with
    // the saves at the end. Keep this order when adding one.
    base::TempDir m_data;
    FeatureTable m_table = Features();
    std::optional<World> m_world;
    std::map<int64_t, std::unique_ptr<Player>> m_players;
};

TEST_F(WorldTest, PlayersMeetThroughTheWorldAlsoWhenOneIsAway) {
    // Guan has to enter once, or the roster would not know him and Send would refuse.
    Enter(GUAN);
    m_players.clear();  // Guan logs out; his record stays.
    Enter(LIU);

    int64_t sent = 0;
    Edit(LIU, [&](Player& self) { sent = self.Get<Post>().Send(GUAN, "桃园一聚"); });
    EXPECT_THAT(InTransit().m_waiting.at(GUAN), ElementsAre(Field(&Letter::m_id, sent)));
    // Sending marks the recipient alone, not the sender.
    EXPECT_THAT(m_world->TakeTouched(), ElementsAre(GUAN));

    const Player& guan = Enter(GUAN);
    EXPECT_THAT(guan.Get<Post>().m_received,
                ElementsAre(testing::AllOf(Field(&Letter::m_id, sent), Field(&Letter::m_from, LIU),
                                           Field(&Letter::m_text, "桃园一聚"))));
    EXPECT_TRUE(InTransit().m_waiting.empty());

    EXPECT_THROW(Edit(LIU, [](Player& self) { self.Get<Post>().Send(99999, "无人"); }), Refusal);
}

TEST_F(WorldTest, ThePublicRecordFollowsThePlayer) {
    Player& liu = Enter(LIU);
    // Works out the expected record from the player's own features, so it can run again after a
    // change. A failed ASSERT ends only the lambda, not the test.
    const auto expectShown = [&] {
        const PublicRecord& shown = *Records().Find(LIU);
        const rules::PlayerInfo info = liu.Get<Legion>().Info();
        EXPECT_EQ(shown.m_id, LIU);
        EXPECT_EQ(shown.m_name, info.m_sName);
        EXPECT_EQ(shown.m_level, info.m_nLevel);
        EXPECT_EQ(shown.m_headId, info.m_nHeadID);
        int32_t power = 0;
        ASSERT_EQ(shown.m_lineup.size(), liu.Get<Lineups>().Lineup().size());
        for (const auto& [pos, rangerId] : liu.Get<Lineups>().Lineup()) {
            const rules::Ranger ranger = liu.Get<Rangers>().Describe(rangerId);
            EXPECT_EQ(shown.m_lineup.at(pos), (RosterRanger{ranger.m_nTmplID, ranger.m_nLevel})) << pos;
            power += ranger.m_nPower;
        }
        // Without this, two powers of zero would agree and prove nothing.
        EXPECT_GT(power, 0);
        EXPECT_EQ(shown.m_power, power);
    };
    expectShown();
    // A copy, as the record in the roster changes with the edit below.
    const PublicRecord before = *Records().Find(LIU);

    Edit(LIU, [](Player& self) {
        self.Get<Legion>().AddExp(100000);
        self.Get<Legion>().SetHead(2);
        const int64_t rangerId = self.Get<Lineups>().Lineup().begin()->second;
        self.Get<Rangers>().AddExp(rangerId, 100000, 20);
    });
    expectShown();
    EXPECT_GT(Records().Find(LIU)->m_level, before.m_level);
    EXPECT_GT(Records().Find(LIU)->m_power, before.m_power);
    EXPECT_EQ(Records().Find(LIU)->m_headId, 2);
}

TEST_F(WorldTest, ARestartKeepsTheWorldAndItsIds) {
    Enter(LIU);
    Enter(GUAN);
    std::vector<int64_t> ids;
    Edit(LIU, [&](Player& self) {
        ids.push_back(self.Get<Post>().Send(GUAN, "一"));
        ids.push_back(self.Get<Post>().Send(GUAN, "二"));
    });
    const PublicRecord guan = *Records().Find(GUAN);
    m_players.clear();

    Restart();
    EXPECT_EQ(*Records().Find(GUAN), guan);
    EXPECT_THAT(Records().Records(), ElementsAre(Pair(LIU, testing::_), Pair(GUAN, testing::_)));
    EXPECT_THAT(InTransit().m_waiting.at(GUAN),
                ElementsAre(Field(&Letter::m_id, ids[0]), Field(&Letter::m_id, ids[1])));

    Enter(LIU);
    int64_t next = 0;
    Edit(LIU, [&](Player& self) { next = self.Get<Post>().Send(GUAN, "三"); });
    // If counting began anew after a restart, a new letter could take the id of one still waiting.
    EXPECT_GT(next, ids[1]);
    // Guan has not entered since the restart, so the letters from before and after it reach him
    // together, in the order they were sent.
    EXPECT_THAT(Enter(GUAN).Get<Post>().m_received,
                ElementsAre(Field(&Letter::m_id, ids[0]), Field(&Letter::m_id, ids[1]), Field(&Letter::m_id, next)));
}

// A change is confirmed once both saves are made; until then a failure leaves both files and the world as they were.
TEST_F(WorldTest, AFailedChangeOrACutSaveLosesNothingConfirmed) {
    Enter(LIU);
    Enter(GUAN);
    Edit(LIU, [](Player& self) { self.Get<Post>().Send(GUAN, "已达"); });
    const auto confirmed = base::ReadFile(WorldFile());
    // The edits that fail below write to Liu himself, so a letter that was not undone would show
    // as a second recipient and raise the size to 2.
    const auto expectConfirmed = [&](const std::string& why) {
        EXPECT_EQ(base::ReadFile(WorldFile()), confirmed) << why;
        ASSERT_EQ(InTransit().m_waiting.size(), 1u) << why;
        EXPECT_EQ(InTransit().m_waiting.at(GUAN).size(), 1u) << why;
        EXPECT_TRUE(m_world->TakeTouched().empty()) << why;
    };

    EXPECT_THROW(Edit(LIU,
                      [](Player& self) {
                          self.Get<Post>().Send(LIU, "撤回");
                          Refuse(BAD_REQUEST);
                      }),
                 Refusal);
    // Taking the marks also clears them, which expectConfirmed counts on. Liu's absence shows that
    // the mark of the refused letter was undone.
    EXPECT_THAT(m_world->TakeTouched(), ElementsAre(GUAN));  // the letter that went stays marked
    expectConfirmed("refused");

    // A directory where a save writes its text first makes that save fail, as a full disk would.
    const std::filesystem::path liuFile = m_data.Path() / "players" / fmt::format("{}.json", LIU);
    // Each round makes one of the two saves fail. The edit changes the world by Send and the
    // player by AddExp, so both have something new to write.
    for (const std::filesystem::path& blocked : {WorldFile(), liuFile}) {
        std::filesystem::create_directories(TemporaryOf(blocked));
        EXPECT_ANY_THROW(Edit(LIU, [](Player& self) {
            self.Get<Post>().Send(LIU, "半途");
            self.Get<Legion>().AddExp(1);
        })) << blocked;
        expectConfirmed(blocked.filename().string());
        std::filesystem::remove(TemporaryOf(blocked));
    }

    // A stand-in stopped in the middle of a save leaves its text beside the file, which no one reads.
    base::WriteFileAtomically(TemporaryOf(WorldFile()) + ".x", "{\"roster\": ");
    std::filesystem::rename(TemporaryOf(WorldFile()) + ".x", TemporaryOf(WorldFile()));
    m_players.clear();
    Restart();
    expectConfirmed("restarted");
    EXPECT_EQ(Enter(GUAN).Get<Post>().m_received.size(), 1u);
}

TEST_F(WorldTest, ABrokenWorldStopsTheStartAndIsLeftAlone) {
    m_world.reset();
    // Among these is well-formed JSON of the wrong shape: an array at the top, an id given as
    // text, and a player entry with a single element.
    for (const std::string text : {"", "[]", R"({"last id": "7"})", R"({"roster": {"players": [[1]]}})"}) {
        base::WriteFileAtomically(WorldFile(), text);
        try {
            Restart();
            ADD_FAILURE() << text;
        } catch (const base::ScriptError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("world.json: cannot be read")) << text;
        }
        // A start that fails must leave the file byte for byte as it found it.
        EXPECT_EQ(base::ReadFile(WorldFile()), text);
    }
}

}  // namespace
}  // namespace server
