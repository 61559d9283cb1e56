// A node that shows text, placed by its centre. Its size is known as soon as its text is set.
#pragma once

#include "platform/graphics/texture.h"
#include "platform/scene/node.h"
#include "platform/text/text_style.h"

namespace platform {

struct TextBlock;
class Texture;

// The fill and the stroke colour the letters; the node's tint multiplies both.
class Label : public Node {
public:
    explicit Label(std::string text = "", const TextStyle& style = {});
    Label(std::string text, double fontSize) : Label(std::move(text), TextStyle{.m_size = fontSize}) {}

    const std::string& Text() const { return m_text; }
    void SetText(std::string_view text);
    void SetNumber(double number);

    const TextStyle& Style() const { return m_style; }
    void SetStyle(const TextStyle& style);
    void SetFontSize(double size);
    void SetFill(Color fill);
    void SetStroke(Color stroke, double width);

    // Wraps the text at the width. A side of 0 follows the text.
    void SetBox(Size box);
    void SetContentSize(Size size) override { SetBox(size); }
    void SetAlign(Align align);
    void SetVerticalAlign(VerticalAlign align) { m_verticalAlign = align; }
    // Shrinks the type when the text would be wider; 0 never does.
    void SetFitWidth(double width);
    void SetBlend(Blend blend) { m_blend = blend; }
    // A window may show the text a frame or so late, once a painting thread has painted it, rather than wait for it:
    // for text that fades in as it appears, as the numbers that rise from a blow do.
    void SetShownLate(bool late) { m_shownLate = late; }

    // The picture that `text` would show, made now so that it can be painted ahead: setting that text later shows this
    // very picture, unless something else about the label has changed meanwhile.
    Picture Foresee(std::string_view text);

protected:
    void Draw(Canvas& canvas) const override;

private:
    // What a text needs to be painted, and all that it was made from.
    struct Foreseen {
        std::string text;
        TextStyle style;
        Size box;
        double fitWidth;
        Align align;
        std::shared_ptr<const TextBlock> block;
        std::shared_ptr<const Texture> texture;
    };

    bool IsMadeFor(const Foreseen& made, std::string_view text) const;
    std::shared_ptr<const TextBlock> MakeBlock(const std::string& text) const;
    void Measure();

    std::string m_text;
    TextStyle m_style;
    Size m_box;
    double m_fitWidth = 0;
    Blend m_blend = Blend::Normal;
    bool m_shownLate = false;
    Align m_align = Align::Center;
    VerticalAlign m_verticalAlign = VerticalAlign::Center;
    std::shared_ptr<const TextBlock> m_block;
    mutable std::shared_ptr<const Texture> m_texture;
    std::vector<Foreseen> m_foreseen;
};

using LabelPtr = std::shared_ptr<Label>;

// Of one line, in design units.
double TextWidth(std::u32string_view text, const TextStyle& style);

}  // namespace platform
