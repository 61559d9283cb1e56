/*
 * Turns a string and its style into a block of measured lines, and that block into a texture.
 * Setters that affect the layout end in Measure, which rebuilds the block and the node's size at
 * once, while the texture waits until Draw needs it. Foresee runs the same steps early for a text
 * not yet set and keeps the result, which Measure takes over when the text and all the layout
 * settings match.
 */
#include "platform/text/label.h"

#include <algorithm>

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

// Scales the type so that the widest line fits: a natural width of 100 held to 80 turns size 22
// into 17.6. Line widths grow in proportion to the size, so they are scaled rather than measured
// again, and the line breaks stay as they were. Only the block's copy of the style changes.
void ShrinkTo(double width, TextBlock& block) {
    const double natural = block.LinesSize().width;
    if (width <= 0 || natural <= width) return;
    block.m_style.m_size *= width / natural;
    for (TextLine& line : block.m_lines) line.m_width *= width / natural;
}

// Text may be painted on the painting threads: the block is never changed, and the font takes its own lock.
TexturePtr TextTexture(const std::shared_ptr<const TextBlock>& block, Texture::Thread thread) {
    // The lambda holds its own share of the block, so painting can outlast the label or a change
    // of its text.
    return Texture::Make(
        block->PaintedSize(), [block](double scale) { return block->Paint(scale); }, thread);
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
    // Stores the new style and compares the old one with it, so an equal style costs no new
    // layout.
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
    // A plain fill replaces a shaded one; a bottom colour left behind would still tint the foot of
    // each line.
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

// Null for empty text, which callers must check. Lines are broken at the box width with the full
// type size first, and only then shrunk to the fit width, so shrinking doesn't win back room for
// more words on a line.
std::shared_ptr<const TextBlock> Label::MakeBlock(const std::string& text) const {
    if (text.empty()) return nullptr;
    TextBlock block{FaceFor(m_style), m_style, m_align};
    block.m_lines = BreakLines(base::DecodeUtf8(text), m_box.width,
                               [&](char32_t character) { return block.m_font->Advance(character) * m_style.m_size; });
    ShrinkTo(m_fitWidth, block);
    return std::make_shared<TextBlock>(std::move(block));
}

// Compares everything that MakeBlock reads. A new setting that affects the block must be added
// here and to Foreseen, or Measure would reuse an outdated picture.
bool Label::IsMadeFor(const Foreseen& made, std::string_view text) const {
    return made.text == text && made.style == m_style && made.box == m_box && made.fitWidth == m_fitWidth &&
           made.align == m_align;
}

Picture Label::Foresee(std::string_view text) {
    const auto made = std::ranges::find_if(m_foreseen, [&](const Foreseen& item) { return IsMadeFor(item, text); });
    if (made != m_foreseen.end()) return made->texture;
    const std::shared_ptr<const TextBlock> block = MakeBlock(std::string(text));
    // Empty text has no picture and takes no place in the list.
    if (!block) return {};
    // A label foresees the few texts that it may show next.
    constexpr size_t kMostForeseen = 8;
    // The oldest entry goes first, so a ninth text pushes out the first. A block or texture that
    // the label already shows survives through its own shared pointer.
    if (m_foreseen.size() >= kMostForeseen) m_foreseen.erase(m_foreseen.begin());
    return m_foreseen
        .emplace_back(Foreseen{std::string(text), m_style, m_box, m_fitWidth, m_align, block,
                               TextTexture(block, Texture::Thread::Any)})
        .texture;
}

void Label::Measure() {
    // The old texture paints the old block, so it must go even when nothing was foreseen; Draw
    // then makes another.
    m_texture.reset();
    const auto foreseen =
        std::ranges::find_if(m_foreseen, [this](const Foreseen& made) { return IsMadeFor(made, m_text); });
    if (foreseen != m_foreseen.end()) {
        m_block = foreseen->block;
        m_texture = foreseen->texture;
    } else {
        m_block = MakeBlock(m_text);
    }
    const Size size = m_block ? m_block->LinesSize() : Size{};
    // Qualified on purpose: the label's own SetContentSize goes to SetBox, which calls Measure
    // again without end. Each side of the box that is 0 takes the text's size instead.
    Node::SetContentSize({m_box.width > 0 ? m_box.width : size.width, m_box.height > 0 ? m_box.height : size.height});
}

void Label::Draw(Canvas& canvas) const {
    if (!m_block) return;
    const Size painted = m_block->PaintedSize();
    // Text that was not foreseen is shown as soon as it is made, and a painting thread would only be waited for; unless
    // it may be late, when a painting thread paints it and nothing stands in for it meanwhile.
    if (!m_texture) m_texture = TextTexture(m_block, m_shownLate ? Texture::Thread::Any : Texture::Thread::Game);

    // Text that overflows its box starts at the top, whatever its alignment.
    const Size lines = m_block->LinesSize();
    // Never negative, so text taller than its box runs over at the foot only.
    const double spare = std::max(0.0, ContentSize().height - lines.height);
    const double above = m_verticalAlign == VerticalAlign::Top      ? 0
                         : m_verticalAlign == VerticalAlign::Center ? spare / 2
                                                                    : spare;
    const double left = (ContentSize().width - lines.width) * LeadingShare(m_align) - m_block->Margin();
    const double top = ContentSize().height - above + m_block->Margin();
    canvas.Draw(m_texture, {left, top - painted.height, painted.width, painted.height}, kWhite, m_blend,
                m_shownLate ? NothingMeanwhile() : std::nullopt);
}

// Adds up advances without wrapping or shrinking, and a new-line character gets no special
// treatment.
double TextWidth(std::u32string_view text, const TextStyle& style) {
    double width = 0;
    for (const char32_t character : text) width += FaceFor(style)->Advance(character) * style.m_size;
    return width;
}

}  // namespace platform
