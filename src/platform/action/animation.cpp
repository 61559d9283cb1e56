/*
 * Plays a frame animation on a sprite and reads the texts attached to its frames. Animate works
 * out the full duration once, then makes a separate playback for each start of the action. Seek
 * catches up with the time it is given and hands each due frame to the sprite.
 */
#include "platform/action/animation.h"

#include "base/number.h"
#include "base/script_error.h"
#include "platform/scene/sprite.h"

namespace platform {
namespace {

class AnimationPlayback : public Playback {
public:
    AnimationPlayback(ActionContext& context, AnimationPtr animation)
        : m_context(context),
          m_sprite(base::Require(dynamic_cast<Sprite*>(&context.node), "sprite for an animation")),
          m_animation(std::move(animation)),
          m_earlier(m_sprite.GetPicture()) {}

    void Seek(double time) override {
        const auto& frames = m_animation->frames;
        // m_nextTime is when the next frame falls due. With three frames of 0.1 seconds, a first
        // Seek(0.25) shows 0, 1 and 2 in one call. The stop flag is read again before each frame,
        // and an empty list ends the loop before the modulo.
        while (m_shown < frames.size() * m_animation->loops && m_nextTime <= time + kTimeSlack && !m_context.stopped) {
            const size_t index = m_shown++ % frames.size();
            m_nextTime += frames[index].duration;
            m_sprite.ShowFrame(m_animation, index);
        }
        if (m_animation->restore && time >= m_animation->Duration()) Abort();
    }

    void Abort() override {
        if (m_animation->restore) m_sprite.SetPicture(m_earlier);
    }

private:
    ActionContext& m_context;
    Sprite& m_sprite;
    AnimationPtr m_animation;
    // Taken when the playback starts, not when the action is made.
    Picture m_earlier;
    size_t m_shown = 0;
    double m_nextTime = 0;
};

}  // namespace

std::string FrameData::Text(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? "" : found->second;
}

int FrameData::Int(std::string_view key) const {
    return base::ToInt(base::ParseNumber(Text(key)).value_or(0));
}

bool FrameData::Bool(std::string_view key) const {
    const std::string text = Text(key);
    // Only these exact spellings are false: "False" reads as true.
    return !text.empty() && text != "0" && text != "false";
}

double Animation::Duration() const {
    double once = 0;
    for (const Frame& frame : frames) once += frame.duration;
    return once * loops;
}

Action Animate(AnimationPtr animation) {
    if (!animation) return {};
    // Has to come before the capture below moves the pointer away.
    const double duration = animation->Duration();
    return {duration, [animation = std::move(animation)](ActionContext& context) {
                return std::make_unique<AnimationPlayback>(context, animation);
            }};
}

}  // namespace platform
