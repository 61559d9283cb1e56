/*
 * Drives the game in fixed steps of kFrameTime, and owns the scene, the services and the queues
 * that each step drains. Run turns real time into calls of Step, then records the scene and shows
 * it if something stirred or the window is stale; Render paints into an image instead, without a
 * window. Work queued during a step waits in m_answers for the next one, and objects given to
 * FreeLater stay in m_removed until the step's end. Both starting and ending depend on order,
 * because nodes, hooks and services may reach the engine through Current.
 */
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

bool AskHook(const std::function<bool()>& hook) {
    return hook && base::ProtectedSays(hook);
}

DrawList Record(const Node& scene, size_t expected = 0) {
    Canvas canvas;
    canvas.Reserve(expected);
    base::Protected([&] { scene.Render(canvas); });
    return canvas.TakeCommands();
}

}  // namespace

struct Engine::AnswerSource {
    base::OwnerHandle owner;
    std::function<bool()> poll;
};

// Members are initialised in the order the header declares them, which must keep the scene ahead
// of the touches and the touches ahead of the input, as each is built on the one before.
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
    // Leaving the constructor by a throw does not run the destructor, so s_current still points to
    // the first engine.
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
    // The exchange leaves an empty member in place before the old contents are destroyed, so a
    // destructor that reaches back finds a valid, empty scheduler. The two lists below go the same
    // way.
    std::exchange(m_scheduler, {});
    std::exchange(m_answers, {});
    std::exchange(m_answerSources, {});
    FreeRemoved();
    while (!m_services.empty()) {
        // Taken off the list before it is destroyed, at the end of each pass. Going from the
        // newest back keeps a service alive for those that were made after it and may use it.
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
    // The new service is made before the list grows, so one that its constructor asks for lands
    // ahead of it and outlives it. The pointer stays good when the vector reallocates, as the
    // object is held by a shared_ptr.
    return m_services.emplace_back(type, make()).second.get();
}

void Engine::Step() {
    ++m_frame;
    m_scheduler.BeginFrame();
    // Taken before anything runs, so that an answer queued during this frame, even by another
    // answer, waits for the next.
    auto answers = std::exchange(m_answers, {});
    bool stirred = m_input.Deliver();
    stirred |= AskHook(m_hooks.flushBus);
    stirred |= m_scheduler.Advance(*m_scene, kFrameTime);
    stirred |= DeliverAnswers(answers);
    // Destroys what the answers captured while FreeRemoved is still to come, so that whatever this
    // passes to FreeLater goes in this frame too.
    answers.clear();
    stirred |= !m_removed.empty();
    FreeRemoved();
    m_stirred |= stirred;
    // Comes after FreeRemoved, because pictures held only by removed nodes count as unused only
    // once those nodes are gone.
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
    size_t recorded = 0;
    while (!m_quit) {
        std::this_thread::sleep_until(nextFrame);
        if (m_window) m_window->PollEvents(*this);
        const auto now = Clock::now();
        // After a stall of a second, nextFrame moves up to six periods before now, and the loop
        // takes seven steps: the six missed and the one due now. Without a stall it usually takes
        // one.
        for (nextFrame = std::max(nextFrame, now - kMostCatchingUp); nextFrame <= now; nextFrame += kFramePeriod)
            Step();
        // A still frame is not even recorded, unless the window must show it again.
        if (m_window && !m_inBackground && (!TakeStillness() || m_window->IsStale())) {
            DrawList commands = Record(*m_scene, recorded);
            recorded = commands.size();
            m_window->Show(std::move(commands), *m_rasters);
        }
    }
    m_quit = false;
}

void Engine::AddAnswerSource(const base::Owner& owner, std::function<bool()> poll) {
    m_answerSources.push_back(std::make_shared<AnswerSource>(AnswerSource{owner.Handle(), std::move(poll)}));
}

void Engine::AnswerLater(std::function<void()> answer) {
    m_answers.push_back(std::move(answer));
}

bool Engine::DeliverAnswers(const std::vector<std::function<void()>>& due) {
    std::erase_if(m_answerSources, [](const auto& source) { return !source->owner.Alive(); });
    bool any = !due.empty();
    // Walks a copy, since a poll may add a source and so reallocate the list. The owner is asked
    // again because an earlier poll may have ended its life.
    for (const auto& source : std::vector(m_answerSources)) {
        if (source->owner.Alive()) any |= AskHook(source->poll);
    }
    for (const auto& answer : due) base::Protected(answer);
    return any;
}

void Engine::SetInBackground(bool background) {
    // Repeating the present state calls no hook. The stir set below lasts through the background,
    // where Run does not reach TakeStillness, so the first frame after the return is recorded.
    if (std::exchange(m_inBackground, background) == background) return;
    m_stirred = true;
    if (background) m_input.CancelTouch();
    CallHook(background ? m_hooks.background : m_hooks.foreground);
}

// A destructor may remove more.
void Engine::FreeRemoved() {
    while (!m_removed.empty()) std::exchange(m_removed, {});
}

const Image& Engine::Render(LatePictures late) {
    if (!m_output) m_output = std::make_unique<Image>(m_outputWidth, m_outputHeight);
    PaintFrame(*m_output,
               ArrangeFrame(Record(*m_scene), Viewport::Fit(m_outputWidth, m_outputHeight), *m_rasters, late));
    // One more than the frame, so that 0 can mean none. A render in frame 5 stores 6, and
    // IsDrawing holds through frames 5 and 6 and ends at 7.
    m_drawnFrame = m_frame + 1;
    return *m_output;
}

void Engine::SaveScreenshot(const std::filesystem::path& pngFile) {
    Render();
    if (!m_rasters->IsSettled()) Render();
    WritePng(*m_output, pngFile);
}

}  // namespace platform
