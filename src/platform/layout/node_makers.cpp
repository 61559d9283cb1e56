/*
 * Turns a layout element's kind and attributes into a node. MakeNode finds the maker for the kind
 * in a table, and the maker reads its attributes, builds the node and settles its size. Sizes are
 * worked out against the parent's size, which the caller passes in. Where an element gives no
 * size, makers that go through Sized keep the size that the node has by itself, while those that
 * go through Filling take the parent's. Captions and scroll contents are measured against the node
 * that holds them instead.
 */
#include "platform/layout/node_makers.h"

#include "base/lookup.h"
#include "platform/assets/assets.h"
#include "platform/control/edit_box.h"
#include "platform/control/menu.h"
#include "platform/control/scroll_view.h"
#include "platform/engine.h"
#include "platform/layout/theme.h"
#include "platform/scene/clip.h"
#include "platform/scene/nine_slice.h"
#include "platform/scene/particles.h"
#include "platform/scene/progress_bar.h"
#include "platform/text/text_block.h"

namespace platform {
namespace {

Size SizeOr(Attributes& attributes, Size parent, Size fallback) {
    const std::optional<Value> size = attributes.Find("size");
    return size ? size->Size(parent) : fallback;
}

// The fallback is the size that the node has at this moment, so a maker must give it its picture
// before it calls this.
template <class T>
std::shared_ptr<T> Sized(std::shared_ptr<T> node, Attributes& attributes, Size parent) {
    node->SetContentSize(SizeOr(attributes, parent, node->ContentSize()));
    return node;
}

template <class T>
std::shared_ptr<T> Filling(Attributes& attributes, Size parent) {
    auto node = std::make_shared<T>();
    node->SetContentSize(SizeOr(attributes, parent, parent));
    return node;
}

// An absent attribute gives an empty picture, which callers take as "none", while a name that
// loads nothing is an error. The two must stay apart, or a misspelt picture would pass for one
// left out.
Picture ReadPicture(const std::optional<Value>& name) {
    if (!name) return {};
    Picture picture = LoadPicture(name->Text());
    if (!picture) name->Fail("is no picture of the pack");
    return picture;
}

TextStyle ReadTextStyle(Attributes& attributes) {
    const std::optional<Value> bitmap = attributes.Find("bitmap");
    // Read even when a bitmap font is named. That font's style then replaces this one whole, so a
    // fill or stroke on the same element has no effect.
    const TextStyle style = Engine::Current().Service<Theme>().ReadText(attributes);
    return bitmap ? BitmapFont(bitmap->Text()) : style;
}

std::string ReadText(Attributes& attributes) {
    std::string text = attributes.Text("text");
    // Turns the two characters backslash and n into one line break. The search resumes at the
    // break itself, which cannot match again, so the loop ends: in a\nb the pair is found at 1 and
    // four characters become three.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) text.replace(at, 2, "\n");
    return text;
}

// An element with a `look` fills its parent when it gives no size; one without keeps the size of a
// new Node.
NodePtr MakePlain(Attributes& attributes, Size parent) {
    if (attributes.Find("look")) return Filling<Node>(attributes, parent);
    return Sized(std::make_shared<Node>(), attributes, parent);
}

NodePtr MakeShade(Attributes& attributes, Size parent) {
    const std::optional<Value> color = attributes.Find("color");
    // Without attributes this is a black layer over the whole parent.
    return std::make_shared<ColorLayer>(color ? color->Color() : kBlack, SizeOr(attributes, parent, parent));
}

NodePtr MakeSprite(Attributes& attributes, Size parent) {
    const auto sprite = std::make_shared<Sprite>(ReadPicture(attributes.Find("picture")));
    if (const auto flip = attributes.Find("flip")) {
        const auto [x, y] =
            flip->Choice<std::pair<bool, bool>>({{"x", {true, false}}, {"y", {false, true}}, {"xy", {true, true}}});
        sprite->SetFlipX(x);
        sprite->SetFlipY(y);
    }
    if (attributes.Flag("additive")) sprite->SetBlend(Blend::Additive);
    // Sized comes after the picture is in place, so a sprite without `size` keeps the size that
    // its picture gave it.
    return Sized(sprite, attributes, parent);
}

// Without a picture or an inset the slice keeps its own defaults. MakeButton uses this too, for
// looks that have to stretch.
NodePtr Sliced(Picture picture, const std::optional<Value>& inset) {
    const auto slice = std::make_shared<NineSlice>();
    if (picture) slice->SetPicture(std::move(picture));
    if (inset) {
        const Point border = inset->Point();
        // One point serves all four insets: (12, 8) becomes 12, 8, 12, 8.
        slice->SetInsets({border.x, border.y, border.x, border.y});
    }
    return slice;
}

NodePtr MakeSlice(Attributes& attributes, Size parent) {
    return Sized(Sliced(ReadPicture(attributes.Find("picture")), attributes.Find("inset")), attributes, parent);
}

NodePtr MakeBar(Attributes& attributes, Size parent) {
    using From = ProgressBar::From;
    const auto bar = std::make_shared<ProgressBar>(ReadPicture(attributes.Find("picture")));
    if (const auto axis = attributes.Find("axis")) {
        bar->SetFillFrom(axis->Choice<From>({{"x", From::Left}, {"y", From::Bottom}}));
    }
    // A bar that gives no percentage starts full.
    bar->SetPercent(attributes.Number("percent", 100));
    return Sized(bar, attributes, parent);
}

NodePtr MakeParticles(Attributes& attributes, Size parent) {
    const Value file = attributes.Require("file");
    // Checked here so that a missing file is reported against the attribute that names it, before
    // the particles are made.
    if (!Engine::Current().Content().FindByStem(file.Text(), {".xml"})) file.Fail("is no file of the pack");
    return Sized(std::make_shared<Particles>(file.Text()), attributes, parent);
}

// Shared by labels and button captions. The label starts empty, and the callers set its text once
// the rest is in place.
LabelPtr MakeText(Attributes& attributes, Size parent) {
    auto label = std::make_shared<Label>("", ReadTextStyle(attributes));
    if (const auto fit = attributes.Find("fit")) label->SetFitWidth(fit->Size(parent).width);
    return label;
}

NodePtr MakeLabel(Attributes& attributes, Size parent) {
    const LabelPtr label = MakeText(attributes, parent);
    if (const auto word = attributes.Find("align")) {
        const auto align =
            word->Choice<Align>({{"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}});
        label->SetAlign(align);
        // The anchor follows the alignment across and stays at the middle in height, so the
        // label's position marks the side that its text is aligned to. Without `align` both keep
        // the label's defaults.
        label->SetAnchor({LeadingShare(align), 0.5});
    }
    if (const auto word = attributes.Find("valign")) {
        using enum VerticalAlign;
        label->SetVerticalAlign(word->Choice<VerticalAlign>({{"top", Top}, {"center", Center}, {"bottom", Bottom}}));
    }
    const std::optional<Value> width = attributes.Find("width");
    // `size` wins over `width`. With a width of 200 alone the box is 200 by 0, and with neither it
    // is 0 by 0.
    label->SetBox(SizeOr(attributes, parent, {width ? width->Size(parent).width : 0, 0}));
    label->SetText(ReadText(attributes));
    return label;
}

// The caption is measured and placed against the button, not the button's parent, so the button
// must have its size before this runs.
void AddCaption(MenuItem& button, Attributes& attributes) {
    const Size size = button.ContentSize();
    const LabelPtr caption = MakeText(attributes, size);
    const std::optional<Value> place = attributes.Find("text-at");
    const std::optional<Value> disabledFill = attributes.Find("disabled-fill");
    caption->SetPosition(place ? place->Point(size) : size.Centre());
    caption->SetName(attributes.Text("text-name"));
    caption->SetText(ReadText(attributes));
    // A caption with neither text nor name is dropped. An empty one with a name is kept, since it
    // can be found by that name and filled later.
    if (caption->Text().empty() && caption->Name().empty()) return;
    button.SetCaption(caption, disabledFill ? std::optional(disabledFill->Color()) : std::nullopt);
}

NodePtr MakeButton(Attributes& attributes, Size parent) {
    using enum MenuItem::Look;
    const auto button = Sized(std::make_shared<MenuItem>(), attributes, parent);
    const std::optional<Value> inset = attributes.Find("inset");
    for (const auto& [look, name] : {std::pair(Normal, "picture"), {Pressed, "pressed"}, {Disabled, "disabled"}}) {
        Picture picture = ReadPicture(attributes.Find(name));
        // A look without a picture is not set at all, so what is shown in that state is left to
        // MenuItem.
        if (!picture) continue;
        const NodePtr node = inset ? Sliced(std::move(picture), inset) : std::make_shared<Sprite>(std::move(picture));
        // Looks are stretched to the button only when the element gives a size. Otherwise each
        // keeps the size of its own picture.
        if (attributes.Find("size")) node->SetContentSize(button->ContentSize());
        button->SetLook(look, node);
    }
    AddCaption(*button, attributes);
    button->SetEnabled(attributes.Flag("enabled", true));
    return button;
}

NodePtr MakeEditBox(Attributes& attributes, Size parent) {
    // An edit box has no fallback size, so `size` is required.
    const auto box = std::make_shared<EditBox>(attributes.Require("size").Size(parent), ReadTextStyle(attributes));
    box->SetPlaceholder(attributes.Text("placeholder"));
    box->SetMaxLength(attributes.Int("limit"));
    box->SetPassword(attributes.Flag("password"));
    box->SetDigitsOnly(attributes.Flag("digits"));
    box->SetText(attributes.Text("text"));
    return box;
}

NodePtr MakeScroll(Attributes& attributes, Size parent) {
    using enum ScrollView::Axis;
    const auto view = std::make_shared<ScrollView>(SizeOr(attributes, parent, parent));
    if (const auto axis = attributes.Find("axis")) {
        view->SetAxis(axis->Choice<ScrollView::Axis>({{"x", Horizontal}, {"y", Vertical}, {"xy", Both}}));
    }
    view->SetBounces(attributes.Flag("bounce", true));
    if (const auto content = attributes.Find("content")) {
        // The content is measured against the view, not the view's parent. The lowest offset is
        // asked for afterwards, because it depends on the container's size.
        view->SetContainerSize(content->Size(view->ViewSize()));
        view->SetOffset({0, view->MinOffset().y});
    }
    return view;
}

}  // namespace

NodePtr MakeNode(std::string_view kind, Attributes& attributes, Size parent) {
    // Built once, on the first call. A maker added here must take care of the size itself, as
    // MakeNode does nothing to the node that it gets back.
    static const std::map<std::string_view, std::function<NodePtr(Attributes&, Size)>> makers = {
        {"node", MakePlain},          {"layer", Filling<Layer>}, {"shade", MakeShade},   {"clip", Filling<RectClip>},
        {"sprite", MakeSprite},       {"slice", MakeSlice},      {"bar", MakeBar},       {"label", MakeLabel},
        {"particles", MakeParticles}, {"menu", Filling<Menu>},   {"button", MakeButton}, {"editbox", MakeEditBox},
        {"scroll", MakeScroll},
    };
    const auto* make = base::Find(makers, kind);
    return make ? (*make)(attributes, parent) : nullptr;
}

}  // namespace platform
