/*
 * Passes a layer's touches to the callbacks of one replaceable handler. A missing callback means
 * yes in Covers and OnTouchBegan, and nothing to do in the later events. Priority and swallowing
 * are copied out of the handler, so the setters can change them afterwards.
 */
#include "platform/scene/layer.h"

#include "platform/graphics/canvas.h"

namespace platform {

Layer::Layer() {
    Node::SetContentSize(kDesignSize);
}

void Layer::HandleTouches(TouchHandler handler) {
    m_touchPriority = handler.priority;
    m_swallows = handler.swallows;
    m_touchEnabled = true;
    m_handler = std::make_shared<const TouchHandler>(std::move(handler));
}

bool Layer::Covers(Point world) const {
    return !m_handler || !m_handler->covers || m_handler->covers(world);
}

bool Layer::OnTouchBegan(const Touch& touch) {
    // This copy keeps the handler alive until the call returns, even if the callback installs
    // another one.
    const auto handler = m_handler;
    return !handler || !handler->began || handler->began(touch);
}

void Layer::OnTouchMoved(const Touch& touch) {
    Tell(&TouchHandler::moved, touch);
}

void Layer::OnTouchEnded(const Touch& touch) {
    Tell(&TouchHandler::ended, touch);
}

void Layer::OnTouchCancelled(const Touch& touch) {
    Tell(&TouchHandler::cancelled, touch);
}

void Layer::Tell(std::function<void(const Touch&)> TouchHandler::*event, const Touch& touch) {
    const auto handler = m_handler;
    if (handler && (*handler).*event) ((*handler).*event)(touch);
}

ColorLayer::ColorLayer(Color color, Size size) {
    SetTint(color);
    SetOpacity(color.a);
    Node::SetContentSize(size);
}

void ColorLayer::Draw(Canvas& canvas) const {
    // Filled white, so that tint and opacity alone decide the colour.
    canvas.Fill(ContentBox(), kWhite);
}

}  // namespace platform
