// A particle effect, read from a file. It starts emitting as soon as it is on the scene.
#pragma once

#include "platform/scene/node.h"

namespace platform {

class Emitter;

class Particles : public Node {
public:
    // An absent file gives an effect that shows nothing; a malformed one is an error.
    explicit Particles(std::string_view path);
    ~Particles() override;

    // Drops the living particles and emits from the beginning.
    void Restart();
    // Emits no more; the living particles run their course.
    void Stop();
    bool IsEmitting() const;
    int Count() const;
    // Whether it removes itself once it has stopped and its last particle is gone.
    void SetRemoveWhenDone(bool remove) { m_removeWhenDone = remove; }

protected:
    bool Tick(double seconds) override;
    void Draw(Canvas& canvas) const override;

private:
    std::vector<Emitter> m_emitters;
    bool m_removeWhenDone = false;
};

}  // namespace platform
