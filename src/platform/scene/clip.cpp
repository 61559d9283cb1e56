#include "platform/scene/clip.h"

#include "platform/graphics/compose.h"
#include "platform/graphics/filters.h"

namespace platform {
namespace {

DrawList Record(const std::vector<NodePtr>& nodes) {
    Canvas canvas;
    for (const NodePtr& node : nodes) {
        if (node) node->Render(canvas);
    }
    return canvas.TakeCommands();
}

}  // namespace

StencilClip::StencilClip(NodePtr stencil, double threshold, bool inverted)
    : m_stencil(std::move(stencil)), m_threshold(threshold), m_inverted(inverted) {}

// The cut is made in the clip's own space, so it is made again only when something inside changes, not when it moves.
void StencilClip::Draw(Canvas& canvas) const {
    Cutting cutting{Record(Children()), Record({m_stencil}), m_threshold, m_inverted};
    if (!m_cut || cutting != m_cutting) {
        m_cutting = std::move(cutting);
        m_cutArea = Extent(m_cutting.content);
        if (!m_inverted) m_cutArea = Intersection(m_cutArea, Extent(m_cutting.stencil));
        m_cut = Texture::Make({m_cutArea.width, m_cutArea.height}, [parts = m_cutting, area = m_cutArea](double scale) {
            Image image = Flatten(parts.content, area, scale);
            CutByStencil(image, Flatten(parts.stencil, area, scale), parts.threshold, parts.inverted);
            return image;
        });
    }
    canvas.Draw(m_cut, m_cutArea);
}

}  // namespace platform
