// A node that can hear touches, as large as the design area and placed by its corner; and one filled with a colour.
#pragma once

#include "platform/scene/node.h"

namespace platform {

// In design coordinates.
struct Touch {
    Point position;
    Point previous;
    Point start;

    Point Delta() const { return position - previous; }
};

// `layer->HandleTouches({.priority = -128, .swallows = true, .ended = [this](const Touch&) { Close(); }})`
struct TouchHandler {
    // Lower numbers hear first; among equals, the layer drawn on top.
    int priority = 0;
    // Whether a touch that it claims is kept from the layers after it.
    bool swallows = false;
    // Where it takes touches; everywhere when left out. It must change nothing, since tools ask it too.
    std::function<bool(Point)> covers;
    // Returns whether it claims the touch; only claimants hear the rest. Left out, it claims.
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
};

// A plain layer hears every touch while it is on the scene, even when hidden. Controls override the virtual functions.
class Layer : public Node {
public:
    Layer();

    // Sets the handler, its priority and its swallowing, and enables touches.
    void HandleTouches(TouchHandler handler);
    // Keeps every touch from the layers after this priority.
    void SwallowTouches(int priority) { HandleTouches({.priority = priority, .swallows = true}); }

    bool IsTouchEnabled() const { return m_touchEnabled; }
    void SetTouchEnabled(bool enabled) { m_touchEnabled = enabled; }
    int TouchPriority() const { return m_touchPriority; }
    void SetTouchPriority(int priority) { m_touchPriority = priority; }
    bool Swallows() const { return m_swallows; }
    void SetSwallows(bool swallows) { m_swallows = swallows; }

    // Whether a touch that begins at the point is offered to OnTouchBegan. It must change nothing.
    virtual bool Covers(Point world) const;
    virtual bool OnTouchBegan(const Touch& touch);
    virtual void OnTouchMoved(const Touch& touch);
    virtual void OnTouchEnded(const Touch& touch);
    virtual void OnTouchCancelled(const Touch& touch);
    // The wheel turned over a point that it covers, away from the user when positive. Returns whether it was used.
    virtual bool OnWheel(Point /*world*/, double /*notches*/) { return false; }

private:
    void Tell(std::function<void(const Touch&)> TouchHandler::*event, const Touch& touch);

    // Shared, so that a callback may replace the handler it belongs to.
    std::shared_ptr<const TouchHandler> m_handler;
    int m_touchPriority = 0;
    bool m_touchEnabled = false;
    bool m_swallows = false;
};

// Its colour is its tint and opacity, so tint and fade actions change it.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color = kClear, Size size = kDesignSize);

protected:
    void Draw(Canvas& canvas) const override;
};

using LayerPtr = std::shared_ptr<Layer>;

}  // namespace platform
