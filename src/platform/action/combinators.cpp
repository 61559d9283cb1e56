// The actions that are made of other actions.
#include <algorithm>
#include <cmath>

#include "platform/action/actions.h"

namespace platform {
namespace {

using Steps = std::shared_ptr<const std::vector<Action>>;

// Plays `count` steps one after another, going round the list as often as that takes.
class SequencePlayback : public Playback {
public:
    SequencePlayback(ActionContext& context, Steps steps, double count)
        : m_context(context), m_steps(std::move(steps)), m_count(count) {}

    // The time counts from the start of the whole sequence; subtracting m_stepStart gives the
    // step's own time. With steps of 1 and 2 seconds, a first Seek(1.5) gives the first step its
    // full 1 and the second 0.5.
    void Seek(double time) override {
        while (static_cast<double>(m_index) < m_count && !m_context.stopped) {
            const Action& step = (*m_steps)[m_index % m_steps->size()];
            // Started only when its turn comes, so that it sees the node as the earlier steps left
            // it.
            if (!m_current) m_current = step.Start(m_context);
            if (time - m_stepStart < step.Duration() - kTimeSlack)
                return m_current->Seek(std::max(time - m_stepStart, 0.0));
            // The exact duration, not the frame's time, so that a step lands on its end value.
            m_current->Seek(step.Duration());
            m_current.reset();
            // Adds the planned duration, so that a late frame's surplus counts towards the next
            // step.
            m_stepStart += step.Duration();
            ++m_index;
            // An instant repeated forever gets one turn a frame.
            if (m_count == kForever && step.Duration() < kTimeSlack) return;
        }
    }

    void Abort() override {
        // Finished steps were reset, so only the one under way is told.
        if (m_current) m_current->Abort();
    }

private:
    ActionContext& m_context;
    Steps m_steps;
    double m_count;
    // Counts on through all rounds; the modulo in Seek picks the step.
    size_t m_index = 0;
    double m_stepStart = 0;
    std::unique_ptr<Playback> m_current;
};

// Starts all its parts together and lets each run to its own end. With parts of 1 and 3 seconds,
// Seek(2) gives the first its final 1 and drops it, and gives the second 2.
class SpawnPlayback : public Playback {
public:
    SpawnPlayback(ActionContext& context, Steps parts) : m_context(context), m_parts(std::move(parts)) {
        for (const Action& part : *m_parts) m_running.push_back(part.Start(context));
    }

    void Seek(double time) override {
        for (size_t i = 0; i < m_running.size() && !m_context.stopped; ++i) {
            if (!m_running[i]) continue;
            const double duration = (*m_parts)[i].Duration();
            const bool ends = time >= duration - kTimeSlack;
            m_running[i]->Seek(ends ? duration : time);
            // Left as a null entry rather than erased, since m_running and m_parts are matched by
            // index.
            if (ends) m_running[i].reset();
        }
    }

    void Abort() override {
        for (const auto& part : m_running) {
            if (part) part->Abort();
        }
    }

private:
    ActionContext& m_context;
    Steps m_parts;
    std::vector<std::unique_ptr<Playback>> m_running;
};

class EasePlayback : public Playback {
public:
    EasePlayback(std::unique_ptr<Playback> inner, double duration, std::function<double(double)> curve)
        : m_inner(std::move(inner)), m_duration(duration), m_curve(std::move(curve)) {}

    void Seek(double time) override {
        // From the end on, time passes through unbent, so the inner action finishes exactly
        // whatever the curve returns for 1, and a duration of 0 is not divided by. With a duration
        // of 2 and a squaring curve, time 1 becomes 0.25 * 2 = 0.5.
        m_inner->Seek(time >= m_duration ? time : m_curve(time / m_duration) * m_duration);
    }
    void Abort() override { m_inner->Abort(); }

private:
    std::unique_ptr<Playback> m_inner;
    double m_duration;
    std::function<double(double)> m_curve;
};

// The list is shared between the playbacks, which only read it; each keeps its own place in it.
Action InTurn(std::vector<Action> actions, double count, double duration) {
    return {duration,
            [steps = std::make_shared<const std::vector<Action>>(std::move(actions)), count](ActionContext& context) {
                return std::make_unique<SequencePlayback>(context, steps, count);
            }};
}

}  // namespace

Action Sequence(std::vector<Action> steps) {
    double duration = 0;
    for (const Action& step : steps) duration += step.Duration();
    // One round, and 0 for an empty list, which keeps the playback from indexing it.
    const auto count = static_cast<double>(steps.size());
    return InTurn(std::move(steps), count, duration);
}

Action Spawn(std::vector<Action> parts) {
    double duration = 0;
    for (const Action& part : parts) duration = std::max(duration, part.Duration());
    return {duration, [shared = std::make_shared<const std::vector<Action>>(std::move(parts))](ActionContext& context) {
                return std::make_unique<SpawnPlayback>(context, shared);
            }};
}

Action Repeat(Action action, int times) {
    // Read before the action is moved into the list. With one step in the list, the count of steps
    // is the count of rounds.
    const double duration = action.Duration() * times;
    return InTurn({std::move(action)}, times, duration);
}

Action RepeatForever(Action action) {
    return InTurn({std::move(action)}, kForever, kForever);
}

Action Ease(Action action, std::function<double(double)> curve) {
    // The curve needs a finite duration to work out a share, so an endless action stays as it is.
    if (action.Duration() == kForever) return action;
    return {action.Duration(), [action, curve = std::move(curve)](ActionContext& context) {
                return std::make_unique<EasePlayback>(action.Start(context), action.Duration(), curve);
            }};
}

Action EaseIn(Action action, double rate) {
    // With a rate of 2, half the time gives a quarter of the way.
    return Ease(std::move(action), [rate](double t) { return std::pow(t, rate); });
}

Action EaseOut(Action action, double rate) {
    // EaseIn's curve turned round: with a rate of 2, half the time gives 0.75.
    return Ease(std::move(action), [rate](double t) { return 1 - std::pow(1 - t, rate); });
}

}  // namespace platform
