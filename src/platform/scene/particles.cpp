/*
 * Builds a list of emitters from an effect file, advances them each frame and draws them. The
 * emitters get their origin in scene coordinates, and drawing hands them the transform that leads
 * from the scene back into this node.
 */
#include "platform/scene/particles.h"

#include <algorithm>

#include "platform/assets/asset_cache.h"
#include "platform/engine.h"
#include "platform/scene/emitter.h"

namespace platform {

Particles::Particles(std::string_view path) {
    Engine& engine = Engine::Current();
    if (const auto file = engine.Content().FindByStem(path, {".xml"})) {
        for (EmitterStyle& style : ReadParticleFile(*file)) m_emitters.emplace_back(std::move(style));
    } else {
        engine.Assets().NoteMissing(path);
    }
    SetTicking(true);
}

Particles::~Particles() = default;

void Particles::Restart() {
    for (Emitter& emitter : m_emitters) emitter.Restart();
}

void Particles::Stop() {
    for (Emitter& emitter : m_emitters) emitter.Stop();
}

bool Particles::IsEmitting() const {
    return std::ranges::any_of(m_emitters, &Emitter::IsEmitting);
}

int Particles::Count() const {
    int count = 0;
    for (const Emitter& emitter : m_emitters) count += emitter.Count();
    return count;
}

bool Particles::Tick(double seconds) {
    const Point origin = ToWorld({});
    for (Emitter& emitter : m_emitters) emitter.Advance(seconds, origin);
    // Living particles are waited for after emission has ended. The removal follows the loop, and
    // a removed node lives to the end of the frame, so returning from here still works.
    if (m_removeWhenDone && !IsEmitting() && Count() == 0) RemoveFromParent();
    return true;
}

void Particles::Draw(Canvas& canvas) const {
    // A node scaled to nothing has no inverse, so the identity is used.
    const Transform sceneToLocal = ToWorldTransform().Inverse().value_or(Transform{});
    for (const Emitter& emitter : m_emitters) emitter.Draw(canvas, sceneToLocal);
}

}  // namespace platform
