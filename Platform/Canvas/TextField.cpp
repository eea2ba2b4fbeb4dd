/*
 * Edits a line of text from the frame's keys and typed characters while the field is selected and
 * text input is active. Edit works on a copy in code points, then hands the result to SetText,
 * which raises the change event, and to MoveCaret. Each path ends in Show, which brings the caret
 * index back into range and updates the label, the placeholder and the caret's place.
 */
#include "Platform/Canvas/TextField.h"

#include "Platform/Canvas/Canvas.h"
#include "Platform/Canvas/Text.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Fields.h"
#include "Platform/Core/Strings.h"
#include "Platform/Device/Clipboard.h"
#include "Platform/Input/Input.h"

#include <cmath>

namespace platform {

void TextField::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    Show();
    onValueChanged.Raise(std::string(text_));
}

void TextField::SetPassword(bool password) {
    password_ = password;
    Show();
}

void TextField::OnSelect() {
    if (!AcceptsInput()) return;
    Input::SetTextInputActive(true);
    MoveCaret(static_cast<int>(ToCodePoints(text_).size()));
}

void TextField::OnDeselect() {
    Input::SetTextInputActive(false);
    // Slides a long line back to its beginning.
    MoveCaret(0);
    onEndEdit.Raise(std::string(text_));
}

void TextField::OnPointerClick(const PointerEvent& event) {
    MoveCaret(label_->GetLayout().CaretNear(Canvas::ScreenToLocal(label_->Object(), event.position)));
}

void TextField::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("text", text_);
    fields("password", password_);
    fields("characterLimit", characterLimit_);
    fields.Required("label", label_);
    fields("placeholder", placeholder_);
    fields("caret", caret_);
    fields("onValueChanged", onValueChanged);
    fields("onEndEdit", onEndEdit);
    fields("onSubmit", onSubmit);
}

void TextField::WhenEnabled() {
    Selectable::WhenEnabled();
    TextStyle style = label_->Style();
    // Tags must show as typed, or caret positions would not match the characters of the text.
    style.richText = style.wrap = false;
    label_->SetStyle(style);
    Show();
}

void TextField::WhenDisabled() {
    Selectable::WhenDisabled();
    if (!IsSelected()) return;
    Pointer::SetSelected({});
    Input::SetTextInputActive(false);
}

void TextField::EveryFrame() {
    const bool editing = IsSelected() && Input::IsTextInputActive();
    // The caret shows for the first half of each second since it last moved, so it stays visible
    // while the player types.
    if (caret_) caret_->SetAlpha(editing && std::fmod(Time::RealAtFrameStart() - caretMovedAt_, 1.0) < 0.5 ? 1 : 0);
    if (editing && (Input::AnyKeyDown() || !Input::TypedText().empty()) && AcceptsInput()) Edit();
}

void TextField::Edit() {
    std::u32string characters = ToCodePoints(text_);
    int caret = caretIndex_;
    const auto length = [&] { return static_cast<int>(characters.size()); };

    // A paste replaces whatever was typed in the same frame.
    const std::string typed = Input::KeyDown(Key::Paste) ? SystemClipboard::Current().Text() : Input::TypedText();
    for (const char32_t character : ToCodePoints(typed)) {
        // A limit of 0 means none. With a limit of 5, pasting "xyz" into "abc" adds only "xy".
        if (characterLimit_ > 0 && length() >= characterLimit_) break;
        // Control characters are dropped, line breaks among them, which keeps a pasted text on one
        // line.
        if (character >= U' ' && character != U'\x7f') characters.insert(caret++, 1, character);
    }
    if (Input::KeyDown(Key::Backspace) && caret > 0) characters.erase(--caret, 1);
    // At the end of the text this erases nothing.
    if (Input::KeyDown(Key::Delete)) characters.erase(caret, 1);
    // May step outside the text; Show clamps it.
    if (Input::KeyDown(Key::Left)) --caret;
    if (Input::KeyDown(Key::Right)) ++caret;
    if (Input::KeyDown(Key::Home)) caret = 0;
    if (Input::KeyDown(Key::End)) caret = length();
    SetText(FromCodePoints(characters));
    // Follows SetText, whose listeners may have changed the text, so the caret is clamped to the
    // final length.
    MoveCaret(caret);

    // Escape keeps the edits, which are already in the text, but does not submit them.
    if (Input::KeyDown(Key::Enter) || Input::KeyDown(Key::Escape)) Pointer::SetSelected({});
    if (Input::KeyDown(Key::Enter)) onSubmit.Raise(std::string(text_));
}

void TextField::MoveCaret(int index) {
    caretIndex_ = index;
    caretMovedAt_ = Time::RealAtFrameStart();
    Show();
}

void TextField::Show() {
    const std::size_t length = ToCodePoints(text_).size();
    caretIndex_ = Clamp(caretIndex_, 0, static_cast<int>(length));
    if (!label_) return;
    // One asterisk for each code point keeps caret indices the same in the label and the text.
    label_->SetText(password_ ? std::string(length, '*') : text_);
    if (placeholder_) placeholder_->SetActive(text_.empty());
    if (!caret_) return;

    RectTransform& line = label_->Rectangle();
    const Vec2 caret = label_->GetLayout().CaretAt(caretIndex_).Center();
    // With the label's right edge at 200, a caret 2 wide at 230 gives 32, and the line slides 32
    // to the left.
    const float beyond = caret.x + caret_->Rectangle().Size().x - line.LocalRect().Max().x;
    line.SetAnchoredPosition({-std::max(0.0f, beyond), line.AnchoredPosition().y});
    // Comes after the slide, since the world position depends on where the label now is.
    caret_->Object().SetPosition(label_->Object().ToWorld({caret, 0}));
}

} // namespace platform
