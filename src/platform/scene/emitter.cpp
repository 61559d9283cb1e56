/*
 * Gives birth to particles over time and works out each one's look from its age when drawing, so
 * no position is stored or added up from frame to frame. Advance moves the clock, calls Emit for
 * the births that have come due and drops particles past their life. Draw only reads that state.
 * The random picks for a particle are made in Emit, so drawing more or less often does not change
 * the effect.
 */
#include "platform/scene/emitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/assets/assets.h"
#include "platform/scene/decoration_random.h"

namespace platform {
namespace {

constexpr double kDegree = std::numbers::pi / 180;
constexpr double kSwayRadiansPerSecond = 2;

// The picture of an emitter that names none: white, and fading towards its rim.
struct SoftDot {
    static constexpr double kWidth = 32;

    static Image Paint(double scale) {
        const int width = PixelsFor(kWidth, scale);
        Image image(width, width);
        for (int y = 0; y < width; ++y) {
            for (int x = 0; x < width; ++x) {
                // Measured between pixel centres in doubled coordinates, so it stays exact for
                // even widths; it falls from 1 in the middle to 0 at the rim. The alpha below
                // eases this at both ends: 0.5 gives 127.
                const double near = std::max(0.0, 1 - std::hypot(2 * x + 1 - width, 2 * y + 1 - width) / width);
                image.Row(y)[x] =
                    Premultiply(WithAlpha(kWhite, static_cast<uint8_t>(255 * near * near * (3 - 2 * near))));
            }
        }
        return image;
    }

    TexturePtr texture = Texture::Make({kWidth, kWidth}, Paint, Texture::Thread::Any);
};

double Pick(EmitterStyle::Range range) {
    return DecorationRandom().Real(range.low, range.high);
}

// The value at `share` (0 to 1) of the way along evenly spaced stops.
template <class T, class Mixer>
T Along(const std::vector<T>& stops, double share, Mixer mix) {
    // Needs at least one stop. With three stops, a share of 0.75 gives place 1.5, halfway between
    // the second and the third; at a share of 1 the next stop is clamped to the last.
    const double place = share * static_cast<double>(stops.size() - 1);
    const auto index = static_cast<size_t>(place);
    return mix(stops[index], stops[std::min(index + 1, stops.size() - 1)], place - std::floor(place));
}

double Lerp(double from, double to, double share) {
    return from + (to - from) * share;
}

}  // namespace

// The picture is chosen from m_style and not from the parameter, which has been moved from; this
// relies on m_style being declared before m_picture.
Emitter::Emitter(EmitterStyle style)
    : m_style(std::move(style)),
      m_picture(m_style.picture.empty() ? Engine::Current().Service<SoftDot>().texture : LoadPicture(m_style.picture)) {
}

void Emitter::Restart() {
    m_particles.clear();
    // A clock at zero is what makes the next Advance send the burst again.
    m_time = m_nextBirth = 0;
    m_emitting = true;
}

void Emitter::Advance(double seconds, Point origin) {
    if (m_emitting && m_time == 0) {
        for (int i = 0; i < m_style.burst; ++i) Emit(0, origin);
        // The clock starts ahead by the warm time, so the loop below fills in the births of that
        // span and the burst is already that old when first drawn.
        m_time = m_style.warm;
    }
    m_time += seconds;
    // The next birth is kept between calls, so the frame rate does not change the number born. At
    // a rate of 10 and a time of 0.25, births fall at 0, 0.1 and 0.2, and 0.3 waits.
    for (; m_emitting && m_style.rate > 0 && m_nextBirth < std::min(m_time, m_style.duration);
         m_nextBirth += 1 / m_style.rate) {
        Emit(m_nextBirth, origin);
    }
    // Only births end here; living particles go on ageing until their own life is over.
    if (m_time >= m_style.duration) m_emitting = false;
    std::erase_if(m_particles, [this](const Particle& particle) { return m_time - particle.birth >= particle.life; });
}

void Emitter::Emit(double birth, Point origin) {
    const double angle = Pick(m_style.angle) * kDegree;
    const Point direction{std::cos(angle), std::sin(angle)};
    const Point offset{Pick(m_style.x), Pick(m_style.y)};
    // Braced initialisers run in order, so reordering these fields changes which random draw each
    // one gets. Radius and speed share one direction, so with positive values particles fly
    // outwards from where they start.
    m_particles.push_back({.birth = birth,
                           .life = Pick(m_style.life),
                           .size = Pick(m_style.size),
                           .rotation = Pick(m_style.rotation),
                           .spin = Pick(m_style.spin),
                           .sway = Pick(m_style.sway),
                           .swayPhase = Pick({0, 360}) * kDegree,
                           .origin = origin,
                           .start = offset + direction * Pick(m_style.radius),
                           .velocity = direction * Pick(m_style.speed)});
}

double Emitter::LargestZoom() const {
    const double largest = m_style.scales.empty() ? 1 : std::ranges::max(m_style.scales);
    // Size is a width in scene units: 24 with a largest scale of 1.5 and a picture 12 wide gives a
    // zoom of 3.
    return m_style.size.high * largest / m_picture.rect.width;
}

Transform Emitter::PlacementOf(const Particle& particle, double scale) const {
    const double age = m_time - particle.birth;
    const double slowing = std::exp(-m_style.drag * age);
    // The speed decays exponentially, and this is its sum over the age: with a drag of 2, one
    // second carries a particle as far as 0.43 seconds would without drag. No drag would divide by
    // zero, so it takes the plain age.
    const double travel = m_style.drag > 0 ? (1 - slowing) / m_style.drag : age;
    Point place = particle.start + particle.velocity * travel + m_style.gravity * (age * age / 2);
    place.x += particle.sway * std::sin(particle.swayPhase + age * kSwayRadiansPerSecond);

    double rotation = particle.rotation + particle.spin * age;
    if (m_style.align) {
        // The rate of change of the place above, with the sway left out.
        const Point heading = particle.velocity * slowing + m_style.gravity * age;
        rotation -= std::atan2(heading.y, heading.x) / kDegree;
    }
    const double zoom = particle.size * scale / m_picture.rect.width;
    return Transform::Translation(place.x, place.y) * Transform::Rotation(rotation) * Transform::Scaling(zoom, zoom);
}

void Emitter::Draw(Canvas& canvas, const Transform& sceneToLocal) const {
    if (!m_picture) return;
    // Painted once at the largest that a particle grows to, and not anew each time one outgrows the last painting.
    canvas.Foresee(m_picture, true, LargestZoom());
    for (const Particle& particle : m_particles) {
        const double share = std::clamp((m_time - particle.birth) / particle.life, 0.0, 1.0);
        // Clamped before the cast below, since a value outside 0 to 1 would not fit a byte.
        const double alpha = std::clamp(Along(m_style.alphas, share, Lerp), 0.0, 1.0);
        const Color color = WithAlpha(Along(m_style.colors, share, Mix), static_cast<uint8_t>(alpha * 255));
        // A trail's origin was stored in scene coordinates and is converted anew for each drawing,
        // so the particle stays behind when the effect moves; otherwise it moves along with the
        // effect.
        const Point origin = m_style.trail ? sceneToLocal.Apply(particle.origin) : Point{};
        const Transform placement = PlacementOf(particle, Along(m_style.scales, share, Lerp));
        canvas.DrawParticle(m_picture, Transform::Translation(origin.x, origin.y) * placement, color, m_style.blend);
    }
}

}  // namespace platform
