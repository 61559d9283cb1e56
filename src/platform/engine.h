// The one object behind a running game: the scene, time, input, the content pack's caches and the output.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/assets/content_folder.h"
#include "platform/graphics/canvas.h"
#include "platform/host/scheduler.h"
#include "platform/input/input.h"
#include "platform/input/touch_list.h"
#include "platform/scene/node.h"

namespace platform {

class AssetCache;
class Image;
class RasterCache;
class Window;

inline constexpr double kFrameTime = 1.0 / 60;
// After a stall, the game catches up on this many frames at most, and lets the rest of the time go.
inline constexpr int kMostFramesCaughtUp = 6;

struct EngineOptions {
    std::filesystem::path contentDir;
    // Without a window nothing is drawn or rasterised until a picture is asked for.
    bool window = false;
    int width = 960;
    int height = 640;
    std::string title;
};

// Where the application plugs in. Any may be left empty.
struct EngineHooks {
    // Says whether it delivered anything.
    std::function<bool()> flushBus;
    std::function<void()> background;
    std::function<void()> foreground;
};

class Engine {
public:
    // Throws, with one line for the user, when the content folder or the display is missing.
    explicit Engine(const EngineOptions& options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The live engine; there is at most one.
    static Engine& Current();
    static bool Exists();

    Node& Scene() { return *m_scene; }
    Scheduler& Timers() { return m_scheduler; }
    TouchList& Touches() { return m_touches; }
    Input& GetInput() { return m_input; }
    const ContentFolder& Content() const { return m_content; }
    AssetCache& Assets() { return *m_assets; }
    RasterCache& Rasters() { return *m_rasters; }
    EngineHooks& Hooks() { return m_hooks; }
    // The engine's one T, made on first use and destroyed after the scene: for fonts, themes and other caches.
    template <class T>
    T& Service() {
        return *static_cast<T*>(FindService(typeid(T), [] { return std::shared_ptr<void>(std::make_shared<T>()); }));
    }

    // One frame: input, the bus, updates, timers, actions, answers; then what was removed is freed.
    void Step();
    void Step(int frames);
    // Steps in real time and draws in the window, until it is closed or Quit is called.
    void Run();
    void Quit() { m_quit = true; }
    uint64_t Frame() const { return m_frame; }
    // True when no frame since the last call has run anything that can change the scene: no input, notification,
    // update, action, timer or answer. The scene then draws as it did, and the window need not record it again.
    bool TakeStillness() { return !std::exchange(m_stirred, false); }
    // Seconds of game time.
    double Time() const { return static_cast<double>(m_frame) * kFrameTime; }

    // `poll` is called in every frame, after the actions, to deliver what has arrived, and says whether anything had;
    // for as long as `owner` lives.
    void AddAnswerSource(const base::Owner& owner, std::function<bool()> poll);
    // Calls `answer` once, among the next frame's answers.
    void AnswerLater(std::function<void()> answer);
    // Calls the background or the foreground hook, when the state changes.
    void SetInBackground(bool background);
    // Keeps `object` alive to the end of the frame.
    void FreeLater(std::shared_ptr<void> object) { m_removed.push_back(std::move(object)); }
    // Frees them now; never from inside a frame.
    void FreeRemoved();
    // Drops the pictures and animations that nothing uses, at the end of the frame, when the removed nodes are gone.
    void PurgeCaches() { m_purge = true; }

    // Draws the scene at the output size and returns the pixels: as the window would with ShowStandIn, and by default
    // with every picture painted, as a picture of the screen is.
    const Image& Render(LatePictures late = LatePictures::Wait);
    // True while frames are being drawn: in a window, or when the last frame was rendered.
    bool IsDrawing() const { return m_window ? !m_inBackground : m_drawnFrame != 0 && m_drawnFrame >= m_frame; }
    // Throws when the file cannot be written.
    void SaveScreenshot(const std::filesystem::path& pngFile);

private:
    struct AnswerSource;

    void* FindService(std::type_index type, std::shared_ptr<void> (*make)());
    bool DeliverAnswers(const std::vector<std::function<void()>>& due);

    ContentFolder m_content;
    std::unique_ptr<Window> m_window;
    std::unique_ptr<RasterCache> m_rasters;
    std::unique_ptr<AssetCache> m_assets;
    std::unique_ptr<Image> m_output;
    int m_outputWidth;
    int m_outputHeight;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> m_services;
    NodePtr m_scene;
    Scheduler m_scheduler;
    TouchList m_touches;
    Input m_input;
    EngineHooks m_hooks;
    std::vector<std::shared_ptr<AnswerSource>> m_answerSources;
    std::vector<std::function<void()>> m_answers;
    std::vector<std::shared_ptr<void>> m_removed;
    uint64_t m_frame = 0;
    // The last frame that was rendered, plus one; 0 for none.
    uint64_t m_drawnFrame = 0;
    bool m_inBackground = false;
    bool m_purge = false;
    // Since the last TakeStillness.
    bool m_stirred = true;
    bool m_quit = false;
};

}  // namespace platform
