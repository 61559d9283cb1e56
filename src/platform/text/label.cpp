#include "platform/text/label.h"

#include "base/number.h"
#include "base/utf8.h"
#include "platform/engine.h"
#include "platform/graphics/canvas.h"
#include "platform/text/font.h"
#include "platform/text/fonts.h"
#include "platform/text/text_block.h"

namespace platform {
namespace {

const std::shared_ptr<Font>& FaceFor(const TextStyle& style) {
    return Engine::Current().Service<Fonts>().Face(style.m_bold);
}

void ShrinkTo(double width, TextBlock& block) {
    const double natural = block.LinesSize().width;
    if (width <= 0 || natural <= width) return;
    block.m_style.m_size *= width / natural;
    for (TextLine& line : block.m_lines) line.m_width *= width / natural;
}

}  // namespace

Label::Label(std::string text, const TextStyle& style) : m_text(std::move(text)), m_style(style) {
    SetAnchor({0.5, 0.5});
    Measure();
}

void Label::SetText(std::string_view text) {
    if (text == m_text) return;
    m_text = text;
    Measure();
}

void Label::SetNumber(double number) {
    SetText(base::FormatNumber(number));
}

void Label::SetStyle(const TextStyle& style) {
    if (std::exchange(m_style, style) != style) Measure();
}

void Label::SetFontSize(double size) {
    TextStyle style = m_style;
    style.m_size = size;
    SetStyle(style);
}

void Label::SetFill(Color fill) {
    TextStyle style = m_style;
    style.m_fill = fill;
    style.m_fillBottom.reset();
    SetStyle(style);
}

void Label::SetStroke(Color stroke, double width) {
    TextStyle style = m_style;
    style.m_stroke = stroke;
    style.m_strokeWidth = width;
    SetStyle(style);
}

void Label::SetBox(Size box) {
    m_box = box;
    Measure();
}

void Label::SetAlign(Align align) {
    m_align = align;
    Measure();
}

void Label::SetFitWidth(double width) {
    m_fitWidth = width;
    Measure();
}

void Label::Measure() {
    m_texture.reset();
    m_block.reset();
    Size size;
    if (!m_text.empty()) {
        TextBlock block{FaceFor(m_style), m_style, m_align};
        block.m_lines = BreakLines(base::DecodeUtf8(m_text), m_box.width, [&](char32_t character) {
            return block.m_font->Advance(character) * m_style.m_size;
        });
        ShrinkTo(m_fitWidth, block);
        size = block.LinesSize();
        m_block = std::make_shared<TextBlock>(std::move(block));
    }
    Node::SetContentSize({m_box.width > 0 ? m_box.width : size.width, m_box.height > 0 ? m_box.height : size.height});
}

void Label::Draw(Canvas& canvas) const {
    if (!m_block) return;
    const Size painted = m_block->PaintedSize();
    if (!m_texture) m_texture = Texture::Make(painted, [block = m_block](double scale) { return block->Paint(scale); });

    // Text that overflows its box starts at the top, whatever its alignment.
    const Size lines = m_block->LinesSize();
    const double spare = std::max(0.0, ContentSize().height - lines.height);
    const double above = m_verticalAlign == VerticalAlign::Top      ? 0
                         : m_verticalAlign == VerticalAlign::Center ? spare / 2
                                                                    : spare;
    const double left = (ContentSize().width - lines.width) * LeadingShare(m_align) - m_block->Margin();
    const double top = ContentSize().height - above + m_block->Margin();
    canvas.Draw(m_texture, {left, top - painted.height, painted.width, painted.height}, kWhite, m_blend);
}

double TextWidth(std::u32string_view text, const TextStyle& style) {
    double width = 0;
    for (const char32_t character : text) width += FaceFor(style)->Advance(character) * style.m_size;
    return width;
}

}  // namespace platform
