/*
 * Builds the client's parts in dependency order, joins them and takes them apart. The constructor
 * fills the registry with presenters and managers, loads the texts of the configured language,
 * sets up the screens and then posts the notification bound to the login screen. From then on the
 * engine calls in through the hooks and answer sources that HearHost sets, and script errors
 * arrive at OnScriptError.
 */
#include "app/application.h"

#include "app/tables.h"
#include "model/connect/connect_manager.h"
#include "model/core/config_manager.h"
#include "model/guide/guide_manager.h"
#include "platform/text/fonts.h"
#include "view/common/dialogs.h"
#include "view/common/popup_queue.h"
#include "view/guide/step_table.h"

namespace app {

using platform::Audio;

namespace {

// The host may call before the connection manager exists; then there is nothing to do.
model::ConnectManager* FindConnection() {
    // The cast holds as long as the CONNECT tag belongs to ConnectManager. A null result stays
    // null, and both callers test for it.
    return static_cast<model::ConnectManager*>(model::Registry::Instance().FindModel(common::MGR_TAG::CONNECT));
}

void applicationDidEnterBackground() {
    if (model::ConnectManager* connection = FindConnection()) connection->m_bReconnect = true;
}

void applicationWillEnterForeground() {
    if (const model::ConnectManager* connection = FindConnection(); connection && connection->IsConnected()) {
        model::SyncTimer::DoSyncTime();
    }
}

}  // namespace

Application::Application(const ApplicationOptions& options)
    : m_engine(options.m_engine),
      m_audio(options.m_engine.contentDir, options.m_engine.window ? Audio::Output::Device : Audio::Output::Silent),
      m_defaults(options.m_dataDir / "defaults.json"),
      m_network(m_defaults, options.m_account, [this] { return m_engine.Time(); }),
      m_context({options.m_engine.contentDir, m_audio, m_defaults, m_network, options.m_now}),
      m_delegate(m_network.Messages()),
      m_onScriptError(options.m_onScriptError),
      m_errorHandler([this](const base::ScriptError& error) { OnScriptError(error); }) {
    base::Log("script start");
    base::Log("Client version:2014.03.10.1005");
    m_engine.Service<platform::Fonts>();
    // value_or evaluates its argument even when a seed is given, so m_now must be callable in
    // either case.
    m_context.m_random.Seed(options.m_seed.value_or(options.m_now()));
    m_bus.Init();

    // Presenters are in the registry before the first manager is constructed, and InitModel runs
    // only after CreateManagers has returned.
    PlugPresenters(m_registry);
    CreateManagers(m_registry);
    m_registry.InitModel();
    // The tutorial's steps, which the guide model starts by name.
    view::guide::RegisterSteps(model::FindModel<model::GuideManager>());
    // Reads an option from ConfigManager, so it cannot move above CreateManagers.
    LoadLanguage();
    m_music.emplace();
    m_serverClock.Init();

    // The smaller ratio counts: a window three times as wide and twice as high as the design size
    // gives 2.
    base::Log("set scene scale:{}",
              base::FormatNumber(std::min(options.m_engine.width / platform::kDesignSize.width,
                                          options.m_engine.height / platform::kDesignSize.height)));
    m_views.emplace(m_engine.Scene(), std::make_shared<view::PopupQueue>(), *m_music);
    BindScreens(*m_views);
    view::guide::GuardOpenings(*m_views);
    ListFeatures(m_features);
    HearHost();
    m_bus.AddNotification(common::NOTIFY_TAG::LOGIN_LOGINVIEW_OPEN);
}

// Screens and popups go first, while the managers and the bus that they use still stand.
Application::~Application() {
    m_engine.Scene().RemoveAllChildren();
    // The destructor runs only after a completed constructor, so m_views has a value here. These
    // references go before FreeRemoved, so that they no longer hold a layer when it runs.
    m_views->m_curLayer.reset();
    m_views->m_curLayerCtrl.reset();
    m_engine.FreeRemoved();
}

void Application::HearHost() {
    m_engine.Hooks().flushBus = [this] { return m_bus.DispatchNotifications(); };
    m_engine.Hooks().background = applicationDidEnterBackground;
    m_engine.Hooks().foreground = applicationWillEnterForeground;
    // The result of the poll goes back to the engine, whereas the sound source below always
    // answers false.
    m_engine.AddAnswerSource(*this, [this] { return m_network.Poll(); });
    // Sound changes nothing on the screen.
    m_engine.AddAnswerSource(*this, [this] {
        m_audio.Poll();
        return false;
    });
}

void Application::LoadLanguage() {
    const auto language = model::FindModel<model::ConfigManager>().GetOption("language");
    if (!language) base::Raise("config/config.xml: the option \"language\" is missing");
    // An option value of "en" loads config/language/en.xml.
    m_language.InitLanguage(model::LoadConfig(fmt::format("config/language/{}.xml", *language)));
}

void Application::OnScriptError(const base::ScriptError& error) {
    // Argument 0 is an empty string padded with dashes to 40 characters, which draws the rule at
    // both ends.
    const std::string trace = fmt::format("{0:-<40}\nSCRIPT ERROR: {1}\nstack traceback:\n    {2}\n{0:-<40}\n", "",
                                          error.what(), error.Origin());
    base::LogError("{}", trace);
    if (m_onScriptError) m_onScriptError(trace);
    // An error during start-up can come before m_views is set; it then reaches only the log and
    // the callback.
    if (m_views) view::VConfirm::PopConfirm(trace, nullptr, false, true);
}

}  // namespace app
