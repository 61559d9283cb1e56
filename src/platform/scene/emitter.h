// One source of particles within an effect.
#pragma once

#include "platform/assets/particle_file.h"
#include "platform/graphics/canvas.h"

namespace platform {

class Emitter {
public:
    explicit Emitter(EmitterStyle style);

    void Restart();
    void Stop() { m_emitting = false; }
    bool IsEmitting() const { return m_emitting; }
    int Count() const { return static_cast<int>(m_particles.size()); }

    // `origin` is where the effect now is on the scene; a trail is left behind there.
    void Advance(double seconds, Point origin);
    void Draw(Canvas& canvas, const Transform& sceneToLocal) const;

private:
    // Only what it was born with: where it is follows from its age.
    struct Particle {
        double birth, life, size, rotation, spin, sway, swayPhase;
        Point origin, start, velocity;
    };

    void Emit(double birth, Point origin);
    Transform PlacementOf(const Particle& particle, double scale) const;
    double LargestZoom() const;

    EmitterStyle m_style;
    Picture m_picture;
    std::vector<Particle> m_particles;
    double m_time = 0;
    double m_nextBirth = 0;
    bool m_emitting = true;
};

}  // namespace platform
