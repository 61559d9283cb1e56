#include <thread>

#include "harness/login_game.h"
#include "support/raw_socket.h"
#include "view/core/view.h"

namespace view {
namespace {

using test::LoginGame;

// The headers and servers from the top, a row to each "|"; the marked server has a star, a badged one a plus.
std::string ListAsShown() {
    const NodePtr panel = CurScene().Find("m_nodeChild");
    TableView* list = nullptr;
    // The first table met in the visit is kept; later ones do not replace it.
    panel->Visit([&](Node& node) { list = list ? list : dynamic_cast<TableView*>(&node); });
    std::string shown;
    for (int index = 0; index < list->Count(); ++index) {
        const NodePtr row = list->CellAt(index);
        if (const NodePtr header = row->ChildByTag(3); header->IsVisible())
            shown += header->ChildByTag<Label>(1)->Text();
        // A row has two slots. An unused one is hidden and adds nothing, as in "最近登陆 c|".
        for (const int number : {1, 2}) {
            const NodePtr slot = row->ChildByTag(number);
            if (!slot->IsVisible()) continue;
            shown += " " + slot->ChildByTag<Label>(3)->Text() + (slot->ChildByTag(4)->IsVisible() ? "+" : "");
            // The current server is recognised by its disabled menu item, whose number is that of
            // the slot and not the server's id.
            shown += slot->ChildByTag<Menu>(5)->Item(number).IsEnabled() ? "" : "*";
        }
        shown += "|";
    }
    return shown;
}

void BreakTheCache(LoginGame& game) {
    game.GetStandIn().Stop();
    game.Connection().OnLoginComplete(0, game.Connection().m_tCurServerInfo->ToJson());
    game.Wait("m_btnReconnect");
}

TEST(ServerList, RecentServersComeFirstOnARowOfTheirOwn) {
    LoginGame game;
    game.ListServers(R"(<server id="1" name="a" state="2"/><server id="2" name="b" state="0"/>
                        <server id="3" name="c" state="8"/><server id="4" name="d" state="3"/>)");
    // Recent servers leave the full list and lead it, the last one first: with 3 and 1, c and a
    // form the top row, and b and d remain. Id 9 is not listed, so 3 and 9 give c alone. The star
    // stays on a, because every case logs in with server 1. States 0 and 3 carry the badge, 2 and
    // 8 do not.
    const struct {
        int64_t last, previous;
        const char* shown;
    } cases[] = {
        {0, 0, "所有服务器 a* b+| c d+|"},
        {3, 9, "最近登陆 c|所有服务器 a* b+| d+|"},
        {9, 2, "最近登陆 b+|所有服务器 a* c| d+|"},
        {3, 1, "最近登陆 c a*|所有服务器 b+ d+|"},
    };
    for (const auto& [last, previous, shown] : cases) {
        // An id of 0 stands for no usable choice; the last one is then text that does not parse,
        // which must count as none.
        GetDefaults().SetString("game_server_info", last ? ServerInfo{last}.ToJson() : "{broken");
        GetDefaults().SetString("game_server_infot_two", previous ? ServerInfo{previous}.ToJson() : "");
        game.Connection().OnLoginComplete(0, ServerInfo{1}.ToJson());
        game.WaitAtStart();
        game.OpenServerList();
        EXPECT_EQ(ListAsShown(), shown);
    }
}

TEST(ServerList, RemembersTwoDifferentChoicesAndRefusesMaintenance) {
    LoginGame game;
    // Built before any choice is made, yet it gives the later ones, so the defaults are read at
    // each call.
    const ServerChoices choices(GetDefaults());
    game.ChooseServer(2);
    game.ChooseServer(3);
    game.OpenServerList();
    // Server 4 is refused with a notice, so the saved pair stays 3 and 2.
    game.Run("tap server4\nstep 5\nexpect 服务器维护中\ntap OnGo");
    game.WaitAtStart();
    EXPECT_EQ(choices.Last()->m_nID, 3);
    EXPECT_EQ(choices.Previous()->m_nID, 2);

    game.Restart();
    game.WaitAtStart();
    game.Expect("草船借箭");
}

TEST(ServerList, TheFirstChoiceHasNoCurrentRowToRebuild) {
    LoginGame game;
    game.Connection().m_tCurServerInfo.reset();
    game.OpenServerList();
    // Going on without a choice keeps the list open until a server is tapped.
    game.Run("tap OnGo\nexpect 所有服务器\ntap server7\nwait OnChangeServer\nexpect 六出祁山");
}

TEST(ServerList, OpensFromTheCacheUntilAFetchFailsAndThenRetries) {
    LoginGame game;
    game.GetStandIn().Stop();
    game.OpenServerList();
    game.Expect("所有服务器");

    BreakTheCache(game);
    game.Expect("无法连接服务器");
    // After a failed fetch the earlier list is not offered again, however long the player waits.
    game.Connection().SelectServer();
    game.Step(30);
    game.ExpectNot("所有服务器");

    game.GetStandIn().Start();
    game.Run("tap m_btnReconnect\nstep 3\nexpect 所有服务器");
}

TEST(ServerList, AnAnswerThatIsNoListIsAFailedFetch) {
    LoginGame game;
    const auto centre = test::RawSocket::Listen();
    const std::string expected = "GET /webgamecenter/serverlistservlet?who=desktop&gameid=tripod ";
    // The thread uses centre and expected by reference. It is declared after them, so its joining
    // destructor runs while both still exist.
    const std::jthread answering([&] {
        const test::RawSocket client = centre.Accept();
        EXPECT_EQ(client.Read(expected.size()), expected);
        // A proper reply with status 200 whose six bytes are no list: the request succeeds and the
        // reading fails.
        client.Write("HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\n<html>");
        // The first read took just the start of the request. Closing a socket with unread bytes
        // can reset the connection and lose the reply, so the rest is taken in first.
        client.Read(4096);
    });
    GetDefaults().SetString("webcenter_domain", fmt::format("127.0.0.1:{}", centre.Port()));
    game.Connection().PlatformLogin();
    game.Run("wait m_btnReconnect\nexpect 无法读取区服列表");
    EXPECT_TRUE(game.Connection().m_tCurServerInfo);
    EXPECT_FALSE(game.Connection().CachedServerList());
}

TEST(ServerList, AnAnswerForAScreenThatIsGoneOnlyReachesTheCache) {
    LoginGame game;
    game.ListServers(R"(<server id="9" name="other" state="2"/>)");
    game.Connection().OnLoginComplete(0, game.Connection().m_tCurServerInfo->ToJson());
    // The screen is replaced before the test takes a step, so the answer comes too late for it.
    // Server 9 still reaches the cache.
    game.Open(NOTIFY_TAG::ACCOUNT_VLOGIN_OPEN);
    game.Step(3);
    EXPECT_EQ(game.Connection().CachedServerList().value().at(0).m_nID, 9);
    EXPECT_TRUE(game.Connection().m_tCurServerInfo) << "the screen would have dropped it";
}

}  // namespace
}  // namespace view
