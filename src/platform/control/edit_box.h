// A line of text that the player can edit, also through an input method; placed by its centre. It has no background.
#pragma once

#include "platform/control/control.h"
#include "platform/input/text_input.h"
#include "platform/text/label.h"

namespace platform {

class EditBox : public Control, public TextInput {
public:
    // Only the player's edits count as "changed". The return key ends the editing first.
    struct Events {
        std::function<void()> changed;
        std::function<void()> ended;
        std::function<void()> returned;
    };

    explicit EditBox(Size size, const TextStyle& style = {});

    std::string Text() const;
    void SetText(std::string_view text);
    void SetPlaceholder(std::string text);
    // In characters; 0 is no limit.
    void SetMaxLength(int length) { m_maxLength = length; }
    void SetPassword(bool password);
    void SetDigitsOnly(bool digitsOnly) { m_digitsOnly = digitsOnly; }
    void SetEvents(Events events) { m_events = std::move(events); }
    void SetContentSize(Size size) override;

    bool IsEditing() const;
    void BeginEditing();
    void EndEditing();

    bool OnTouchBegan(const Touch& touch) override;
    void OnText(std::string_view text) override;
    void OnComposition(std::string_view text, int caret) override;
    void OnKey(Key key) override;
    void OnFocusLost() override;
    Rect CaretBox() const override { return ToWorldTransform().Apply(Caret()); }
    bool KeepsFocusAt(Point world) const override { return Covers(world); }

protected:
    void OnExit() override;
    bool Tick(double seconds) override;
    void Draw(Canvas& canvas) const override;
    std::optional<Rect> ClipBox() const override { return ContentBox(); }

private:
    bool Accepts(char32_t character) const;
    void Erase(size_t index);
    std::u32string Shown() const;
    // Where the shown character of that index begins.
    double XOf(size_t index) const;
    Rect Caret() const;
    void Refresh();
    void Fire(std::function<void()> Events::*event) const;

    LabelPtr m_label;
    std::string m_placeholder;
    std::u32string m_text;
    std::u32string m_composition;
    size_t m_caret = 0;
    size_t m_compositionCaret = 0;
    double m_blink = 0;
    int m_maxLength = 0;
    bool m_password = false;
    bool m_digitsOnly = false;
    Events m_events;
};

using EditBoxPtr = std::shared_ptr<EditBox>;

}  // namespace platform
