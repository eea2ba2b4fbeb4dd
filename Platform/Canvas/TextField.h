#pragma once

#include "Platform/Canvas/Selectable.h"

#include <string>

namespace platform {

class Text;

/// One line of text that the player edits while the field is selected. A long line slides to keep the caret in view.
class TextField : public Selectable, public PointerClickHandler {
public:
    SceneEvent<const std::string&> onValueChanged;
    /// The field lost the selection; after Enter, `onSubmit` follows.
    SceneEvent<const std::string&> onEndEdit;
    SceneEvent<const std::string&> onSubmit;

    const std::string& GetText() const { return text_; }
    /// Raises `onValueChanged` if the text differs.
    void SetText(std::string_view text);
    /// A password shows as one asterisk for each character.
    bool IsPassword() const { return password_; }
    void SetPassword(bool password);

    void OnSelect() override;
    void OnDeselect() override;
    void OnPointerClick(const PointerEvent& event) override;
    /// "text", "password", "characterLimit", the events, and the parts "label", "placeholder" and "caret".
    void Describe(Fields& fields) override;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void EveryFrame() override;
    void Edit();
    void MoveCaret(int index);
    void Show();

    std::string text_;
    bool password_ = false;
    int characterLimit_ = 0;
    Ref<Text> label_;
    Ref<SceneObject> placeholder_;
    Ref<Graphic> caret_;
    int caretIndex_ = 0;
    double caretMovedAt_ = 0;
};

} // namespace platform
