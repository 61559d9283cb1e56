// A game that waits at the login screen's start button, with a server list that the test can change.
#pragma once

#include "harness/game.h"
#include "model/connect/connect_manager.h"
#include "server/stand_in.h"
#include "support/temp_pack.h"

namespace test {

// A base class, so that the folders exist before the game starts.
struct LoginFolders {
    LoginFolders() { m_pack.LinkDefaultPack(); }

    TempPack m_pack;
    TempPack m_data;
};

class LoginGame : public LoginFolders, public Game {
public:
    LoginGame() : Game({.m_content = m_pack.Path(), .m_data = m_data.Path(), .m_profile = VETERAN}) { WaitAtStart(); }

    static model::ConnectManager& Connection() { return model::FindModel<model::ConnectManager>(); }

    void WaitAtStart() {
        Wait("OnChangeServer");
        Step(2);
    }

    // `rows` are those of "server/servers.xml".
    void ListServers(const std::string& rows) {
        m_pack.Write("server/servers.xml", "<servers>" + rows + "</servers>");
        GetStandIn().Stop();
        GetStandIn().Start();
    }

    void OpenServerList() {
        Tap("OnChangeServer");
        Wait("OnGo");
    }

    void ChooseServer(int id) {
        OpenServerList();
        Tap("server" + std::to_string(id));
        WaitAtStart();
    }

    void PressStart() {
        Tap("OnStart");
        Step(10);
    }

    bool IsLoggedIn() {
        const auto found = std::make_shared<bool>(false);
        GetStandIn().EditPlayers([found](server::Player&) { *found = true; });
        Step();
        return *found;
    }
};

}  // namespace test
