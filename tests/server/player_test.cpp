/*
 * Runs a player with two small features and checks what it sends, keeps and saves. Purse pushes
 * its amount on every Add; Stall records a sale and charges Purse for it. The tests compare the
 * messages sent, the state in memory and the state after a relogin, for requests that succeed and
 * requests that fail. The last test instead reads the server's sources and matches their result
 * codes with the language file.
 */
#include <fmt/format.h>

#include <regex>

#include "base/xml.h"
#include "server/test_player.h"

namespace server {
namespace {

using message::MSG_TAG;
using testing::ElementsAre;

constexpr Result TOO_POOR{0x7701};

struct MsgDoPay : message::Msg<MSG_TAG::SHOP_BUY> {
    int32_t m_nAmount = 0;
    void Fields(auto& wire) { wire(m_nAmount); }
};

struct MsgAckPurse : message::Ack<MSG_TAG::CURRENCY_PUSHINFO> {
    int32_t m_nAmount = 0;
    void Fields(auto& wire) { wire(m_nAmount); }
};

using MsgAckParade = message::Ack<MSG_TAG::COMBAT_STARTCOMBAT>;

struct Purse : Feature {
    using Feature::Feature;
    void Saved(Archive& save) override { save("amount", m_amount); }
    void Create(Profile profile) override { Add(profile == Profile::Veteran ? 100 : 10); }
    // Adding 0 leaves the amount alone but still pushes it, so a login reports the saved purse.
    void PushLogin() override { Add(0); }

    void Add(int32_t amount) {
        m_amount += amount;
        Push(MsgAckPurse{.m_nAmount = m_amount});
    }

    int32_t m_amount = 0;
};

struct Stall : Feature {
    explicit Stall(Player& player) : Feature(player) { On(&Stall::Sell); }
    void Saved(Archive& save) override { save("sales", m_sales)("last", m_last); }

    // State and pushes change before the throw and the check, so a refusal has something to undo.
    // From 10, an amount of 11 leaves -1 and fails the check, while -1 leaves 11 and throws.
    void Sell(const MsgDoPay& request) {
        m_sales[request.m_nAmount].push_back(Now());
        m_last = request.m_nAmount;
        PushAfterReply(MsgAckParade{});
        Get<Purse>().Add(-request.m_nAmount);
        if (request.m_nAmount < 0) throw std::out_of_range("a bug");
        Check(Get<Purse>().m_amount >= 0, TOO_POOR);
    }

    std::map<int, std::vector<int64_t>> m_sales;
    std::optional<int> m_last;
};

class PlayerTest : public testing::Test {
protected:
    // The row names are the top-level keys of the save, so the JSON written by hand below depends
    // on them.
    test::TestPlayer m_player{Profile::New, {Row<Purse>("purse"), Row<Stall>("stall")}};
};

TEST_F(PlayerTest, PushesSurroundTheReplyAndTheChangeIsSaved) {
    EXPECT_THAT(m_player.SentTypes(), ElementsAre(MSG_TAG::CURRENCY_PUSHINFO, MSG_TAG::PLAYER_LOGIN));
    EXPECT_EQ(m_player.Ask(MsgDoPay{.m_nAmount = 3}), 0);
    EXPECT_THAT(m_player.SentTypes(),
                ElementsAre(MSG_TAG::CURRENCY_PUSHINFO, MSG_TAG::SHOP_BUY, MSG_TAG::COMBAT_STARTCOMBAT));

    m_player.Relogin();
    EXPECT_EQ(m_player.Sent<MsgAckPurse>().m_nAmount, 7);
    EXPECT_THAT(m_player.Get<Stall>().m_sales.at(3), ElementsAre(m_player.m_now));
    EXPECT_EQ(m_player.Get<Stall>().m_last, 3);
}

TEST_F(PlayerTest, AFailedRequestChangesAndPushesNothing) {
    const auto expectUndone = [this](int32_t amount, Result result) {
        EXPECT_EQ(m_player.Ask(MsgDoPay{.m_nAmount = amount}), result.m_code);
        EXPECT_THAT(m_player.SentTypes(), ElementsAre(MSG_TAG::SHOP_BUY));
        EXPECT_EQ(m_player.Get<Purse>().m_amount, 10);
        EXPECT_TRUE(m_player.Get<Stall>().m_sales.empty());
        EXPECT_FALSE(m_player.Get<Stall>().m_last);
    };
    expectUndone(11, TOO_POOR);
    expectUndone(-1, SERVER_FAULT);

    // A plain file takes the place of the save's folder. Amount 1 would leave 9 and pass the
    // check, so it is the failed save that must undo this request.
    std::filesystem::remove_all(m_player.SaveFile().parent_path());
    base::WriteFileAtomically(m_player.SaveFile().parent_path(), "no folder, so no save");
    expectUndone(1, SERVER_FAULT);
}

TEST_F(PlayerTest, AFeatureThatTheSaveLacksIsCreated) {
    // Purse has no entry and starts with 10. Stall loads even without its sales, and its optional
    // value is stored as an array of one.
    base::WriteFileAtomically(m_player.SaveFile(), R"({"stall": {"last": [4]}})");
    m_player.Relogin();
    EXPECT_EQ(m_player.Get<Purse>().m_amount, 10);
    EXPECT_EQ(m_player.Get<Stall>().m_last, 4);
}

TEST_F(PlayerTest, AnUnreadableSaveRefusesTheLoginAndIsLeftAlone) {
    for (const std::string save : {"", "[]", R"({"purse": {"amount": "7"}})", R"({"stall": {"sales": [[1]]}})"}) {
        base::WriteFileAtomically(m_player.SaveFile(), save);
        EXPECT_THROW(m_player.Relogin(), Refusal) << save;
        EXPECT_EQ(base::ReadFile(m_player.SaveFile()), save);
    }
}

TEST(Results, EachHasOneMeaningAndAText) {
    const base::XmlNode language = base::LoadXml(base::DefaultContentDir() / "config/language/zh_cn.xml");
    std::set<std::string> keys;
    for (const base::XmlNode& row : language.m_children) keys.insert(row.Text("key"));

    const std::regex declaration(R"(Result (\w+)\{0x(\w+)\})");
    std::map<std::string, std::string> names;
    for (const auto& file : std::filesystem::recursive_directory_iterator(TRIPOD_SOURCE_DIR "/src/server")) {
        const std::string source = file.is_regular_file() ? *base::ReadFile(file) : "";
        for (std::sregex_iterator match(source.begin(), source.end(), declaration), end; match != end; ++match) {
            // Reprinting the number drops leading zeros, so 0x0301 and 0x301 both become 0x301 and
            // cannot pass as two codes.
            const std::string key = fmt::format("0x{:X}", std::stoi(match->str(2), nullptr, 16));
            EXPECT_TRUE(keys.contains(key)) << match->str() << " has no text";
            // emplace keeps the first name found for a code: the same name may recur, a different
            // one fails.
            EXPECT_EQ(names.emplace(key, match->str(1)).first->second, match->str(1)) << key << " is taken";
        }
    }
    EXPECT_FALSE(names.empty());
}

}  // namespace
}  // namespace server
