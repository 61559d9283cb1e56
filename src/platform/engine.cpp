#include "platform/engine.h"

#include <malloc.h>

#include <chrono>
#include <thread>
#include <utility>

#include "base/script_error.h"
#include "platform/assets/asset_cache.h"
#include "platform/graphics/image_file.h"
#include "platform/host/window.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kFramePeriod = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameTime));
constexpr auto kMostCatchingUp = kMostFramesCaughtUp * kFramePeriod;
constexpr int kMostHeaps = 4;

Engine* s_current = nullptr;

void CallHook(const std::function<void()>& hook) {
    if (hook) base::Protected(hook);
}

DrawList Record(const Node& scene) {
    Canvas canvas;
    base::Protected([&] { scene.Render(canvas); });
    return canvas.TakeCommands();
}

}  // namespace

struct Engine::AnswerSource {
    base::OwnerHandle owner;
    std::function<void()> poll;
};

Engine::Engine(const EngineOptions& options)
    : m_content(options.contentDir),
      m_window(options.window ? std::make_unique<Window>(options.title, options.width, options.height) : nullptr),
      m_rasters(std::make_unique<RasterCache>()),
      m_assets(std::make_unique<AssetCache>(m_content)),
      m_outputWidth(options.width),
      m_outputHeight(options.height),
      m_scene(std::make_shared<Node>()),
      m_touches(*m_scene),
      m_input(m_touches) {
    if (s_current) base::Raise("there is an engine already");
    s_current = this;
    // Every thread that paints would otherwise get a heap of its own, which keeps what the thread has freed.
    mallopt(M_ARENA_MAX, kMostHeaps);
    m_scene->SetContentSize(kDesignSize);
    m_scene->Enter();
}

// Whatever may hold a node goes while the engine can still be reached, and before the services that nodes use.
Engine::~Engine() {
    m_scene->RemoveAllChildren();
    m_scene->CleanUp();
    m_hooks = {};
    std::exchange(m_scheduler, {});
    std::exchange(m_answers, {});
    std::exchange(m_answerSources, {});
    FreeRemoved();
    while (!m_services.empty()) {
        const auto newest = std::move(m_services.back());
        m_services.pop_back();
    }
    FreeRemoved();
    s_current = nullptr;
}

Engine& Engine::Current() {
    return base::Require(s_current, "engine");
}

bool Engine::Exists() {
    return s_current != nullptr;
}

void* Engine::FindService(std::type_index type, std::shared_ptr<void> (*make)()) {
    for (const auto& [kind, service] : m_services) {
        if (kind == type) return service.get();
    }
    return m_services.emplace_back(type, make()).second.get();
}

void Engine::Step() {
    ++m_frame;
    m_scheduler.BeginFrame();
    auto answers = std::exchange(m_answers, {});
    m_input.Deliver();
    CallHook(m_hooks.flushBus);
    m_scheduler.Advance(*m_scene, kFrameTime);
    DeliverAnswers(answers);
    answers.clear();
    FreeRemoved();
    if (std::exchange(m_purge, false)) {
        m_assets->Purge();
        // What the screen that went had painted goes back to the system, not only to the heaps: a millisecond or two,
        // once a screen.
        malloc_trim(0);
    }
}

void Engine::Step(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

void Engine::Run() {
    auto nextFrame = Clock::now();
    while (!m_quit) {
        std::this_thread::sleep_until(nextFrame);
        if (m_window) m_window->PollEvents(*this);
        const auto now = Clock::now();
        for (nextFrame = std::max(nextFrame, now - kMostCatchingUp); nextFrame <= now; nextFrame += kFramePeriod)
            Step();
        if (m_window && !m_inBackground) m_window->Show(Record(*m_scene), *m_rasters);
    }
    m_quit = false;
}

void Engine::AddAnswerSource(const base::Owner& owner, std::function<void()> poll) {
    m_answerSources.push_back(std::make_shared<AnswerSource>(AnswerSource{owner.Handle(), std::move(poll)}));
}

void Engine::AnswerLater(std::function<void()> answer) {
    m_answers.push_back(std::move(answer));
}

void Engine::DeliverAnswers(const std::vector<std::function<void()>>& due) {
    std::erase_if(m_answerSources, [](const auto& source) { return !source->owner.Alive(); });
    for (const auto& source : std::vector(m_answerSources)) {
        if (source->owner.Alive()) base::Protected(source->poll);
    }
    for (const auto& answer : due) base::Protected(answer);
}

void Engine::SetInBackground(bool background) {
    if (std::exchange(m_inBackground, background) == background) return;
    if (background) m_input.CancelTouch();
    CallHook(background ? m_hooks.background : m_hooks.foreground);
}

// A destructor may remove more.
void Engine::FreeRemoved() {
    while (!m_removed.empty()) std::exchange(m_removed, {});
}

const Image& Engine::Render() {
    if (!m_output) m_output = std::make_unique<Image>(m_outputWidth, m_outputHeight);
    PaintFrame(*m_output, ArrangeFrame(Record(*m_scene), Viewport::Fit(m_outputWidth, m_outputHeight), *m_rasters));
    m_drawnFrame = m_frame + 1;
    return *m_output;
}

void Engine::SaveScreenshot(const std::filesystem::path& pngFile) {
    Render();
    if (!m_rasters->IsSettled()) Render();
    WritePng(*m_output, pngFile);
}

}  // namespace platform
