// The client, whole: it owns everything process-wide, starts it in order and hears the host's calls.
#pragma once

#include <optional>

#include "base/script_error.h"
#include "model/core/sync_timer.h"
#include "platform/engine.h"
#include "platform/net/network.h"
#include "view/common/feature_table.h"
#include "view/core/view_manager.h"

namespace app {

struct ApplicationOptions {
    platform::EngineOptions m_engine;
    platform::AccountOptions m_account;
    std::filesystem::path m_dataDir;
    // The wall clock, in whole seconds since 1970.
    std::function<int64_t()> m_now;
    // Of the general generator; the clock's time when absent.
    std::optional<int64_t> m_seed;
    // Told of each script error, besides the console and the trace dialog.
    std::function<void(const std::string& trace)> m_onScriptError;
};

class Application : private base::Owner {
public:
    // Throws, with one line for the user, when something that start-up needs is missing or malformed.
    explicit Application(const ApplicationOptions& options);
    ~Application();

    platform::Engine& GetEngine() { return m_engine; }
    platform::Network& GetNetwork() { return m_network; }

private:
    void HearHost();
    void LoadLanguage();
    void OnScriptError(const base::ScriptError& error);

    // Each may use those above it, also while it is destroyed.
    platform::Engine m_engine;
    platform::Audio m_audio;
    platform::UserDefaults m_defaults;
    platform::Network m_network;
    model::Context m_context;
    common::NotifyDispatch m_bus;
    common::Localization m_language;
    model::MessageDelegate m_delegate;
    model::SyncTimer m_serverClock;
    model::Registry m_registry;
    std::optional<view::SoundManager> m_music;
    view::FeatureTable m_features;
    std::optional<view::ViewManager> m_views;
    std::function<void(const std::string&)> m_onScriptError;
    base::ScriptErrorHandler m_errorHandler;
};

}  // namespace app
