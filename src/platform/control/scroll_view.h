// A window onto a larger container, moved by dragging or by the wheel; placed by its corner. It never swallows a touch.
#pragma once

#include "platform/control/control.h"

namespace platform {

// The node's content size is that of the view. The offset is the container's position: from MinOffset, where its
// top-right corner is in view, to (0, 0), where its bottom-left corner is.
class ScrollView : public Control {
public:
    enum class Axis { Horizontal, Vertical, Both };

    explicit ScrollView(Size viewSize, Axis axis = Axis::Vertical);

    Size ViewSize() const { return ContentSize(); }
    void SetViewSize(Size size) { SetContentSize(size); }
    Axis GetAxis() const { return m_axis; }
    void SetAxis(Axis axis) { m_axis = axis; }

    // What scrolls: add children to it, not to the view. A new one starts at the offset (0, 0).
    const NodePtr& Container() const { return m_container; }
    void SetContainer(NodePtr container);
    Size ContainerSize() const { return m_container->ContentSize(); }
    void SetContainerSize(Size size) { m_container->SetContentSize(size); }

    Point Offset() const { return m_container->Position(); }
    Point MinOffset() const;
    Point MaxOffset() const { return {}; }
    // The nearest offset at which the view can rest. Content shorter than the view rests at the left and at the top.
    Point Clamp(Point offset) const;
    // Held within the limits only when the view does not bounce.
    void SetOffset(Point offset, bool animated = false);
    void GlideTo(Point offset, double seconds);

    void SetBounces(bool bounces) { m_bounces = bounces; }
    // A drag then ends on a whole page, counted from the left and from the top.
    void SetPageSize(Size size) { m_pageSize = size; }
    // Hears every change of the offset, also one made by code. A later call replaces the earlier one.
    void OnScroll(std::function<void()> listener) { m_listener = std::move(listener); }
    bool IsDragging() const { return m_drag && m_drag->scrolls; }

    bool OnTouchBegan(const Touch& touch) override;
    void OnTouchMoved(const Touch& touch) override;
    void OnTouchEnded(const Touch& /*touch*/) override { EndDrag(); }
    void OnTouchCancelled(const Touch& /*touch*/) override { EndDrag(); }
    bool OnWheel(Point world, double notches) override;

protected:
    bool Takes(Point world) const override { return ContainerSize() != Size() && Contains(world); }
    std::optional<Rect> ClipBox() const override { return ContentBox(); }
    bool Tick(double seconds) override;
    void OnExit() override { EndDrag(); }

    // Before the listener hears of it.
    virtual void OnMoved() {}
    virtual bool RestsAtTop() const { return true; }
    // Moves the view together with a drag or a glide that is under way.
    void ShiftBy(Point shift);

private:
    struct Drag {
        Point startOffset;
        Point offsetLastFrame;
        Point velocity;
        Point travel;
        bool scrolls = false;
    };
    struct Glide {
        Point from;
        Point to;
        double seconds = 0;
        double elapsed = 0;
    };

    Point AlongAxis(Point vector) const;
    Point OnPage(Point offset) const;
    Point RestingPlace(const Drag& drag) const;
    void BeginScrolling();
    void EndDrag();
    void Move(Point offset);

    NodePtr m_container;
    Axis m_axis;
    Size m_pageSize;
    bool m_bounces = true;
    Point m_reported;
    std::optional<Drag> m_drag;
    std::optional<Glide> m_glide;
    std::function<void()> m_listener;
};

using ScrollViewPtr = std::shared_ptr<ScrollView>;

}  // namespace platform
