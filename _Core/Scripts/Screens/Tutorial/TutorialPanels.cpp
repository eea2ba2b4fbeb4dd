/*
 * Presents the texts of a tutorial step, in a dialog that may close by animation or after a delay,
 * and in an instruction uncovered character by character. Closing the dialog runs from Hide
 * through the animator to CloseAnimationDone, which deactivates the object and raises OnHide. For
 * the instruction, the writing_ flag decides whether a tap completes the text or is reported, and
 * typed and skipped texts both finish in DisplayImmediately.
 */
#include "_Core/Scripts/Screens/Tutorial/TutorialPanels.h"

#include "Platform/Animation/Animator.h"
#include "Platform/Canvas/Button.h"
#include "Platform/Canvas/Image.h"
#include "Platform/Canvas/Text.h"
#include "Platform/Core/Strings.h"
#include "_Core/Scripts/Foundation/StringExt.h"
#include "_Core/Scripts/UI/Helper/Elements.h"

namespace kessor {

void UITutorialDialog::Show(const std::string& headerText, const std::string& contentText) {
    // A delay left over from the previous text would otherwise close the new one early.
    CancelHideAfter();
    // Deactivating rewinds the animator, so that an unfinished close does not take the new text with it.
    if (std::exchange(closing_, false)) Object().SetActive(false);
    Elements::SetText(header, headerText);
    Elements::SetText(content, contentText);
    Object().SetActive(true);
}

void UITutorialDialog::HideAfter(float seconds) {
    // The latest call wins: HideAfter(5) followed by HideAfter(2) leaves just the two-second
    // delay.
    CancelHideAfter();
    delayedHide_ = CallAfter(RealSeconds(seconds), this, [this] { Hide(); });
}

void UITutorialDialog::Hide() {
    // With nothing to animate, the dialog closes at once and OnHide is raised before Hide returns.
    if (!animator || closeTrigger.empty()) return CloseAnimationDone();
    CancelHideAfter();
    // The object stays active until the animation reports its end, and this flag tells a Show in
    // between that a close is under way.
    closing_ = true;
    animator->SetTrigger(closeTrigger);
}

void UITutorialDialog::CloseAnimationDone() {
    CancelHideAfter();
    closing_ = false;
    Object().SetActive(false);
    // Raised last, when the dialog is already closed, so a handler can call Show again from here.
    OnHide.Raise();
}

void UITutorialDialog::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("header", header);
    fields("content", content);
    fields("animator", animator);
    fields("closeTrigger", closeTrigger);
    fields.Operation("Hide", this, &UITutorialDialog::Hide);
    fields.Operation("CloseAnimationDone", this, &UITutorialDialog::CloseAnimationDone);
}

void UITutorialInstruction::WhenCreated() {
    // The object must carry a Button, since the result is used unchecked here and in EnableClick.
    Button()->onClick.Add(this, &UITutorialInstruction::OnInstructionClicked);
}

Ref<platform::Button> UITutorialInstruction::Button() const {
    return Object().Get<platform::Button>();
}

void UITutorialInstruction::Show(const std::string& text, bool showOverlay) {
    if (showOverlay && !overlay) Log::Error("Require show overlay Instruction but Overlay reference is not set!");
    Elements::Show(overlay, showOverlay);
    Object().SetActive(true);
    // Undoes an earlier ShowContinueText(false). It has to precede DisplayInstruction, which reads
    // the flag within the same call when there is no typing.
    showContinueText = true;
    EnableClick(true);
    DisplayInstruction(text);
}

void UITutorialInstruction::EnableClick(bool enable) {
    Button()->SetInteractable(enable);
    // A button that is not interactable can still catch touches through its image, so the image is
    // switched as well.
    if (const auto image = Button()->GetImage()) image->SetTouchTarget(enable);
}

void UITutorialInstruction::ShowContinueText(bool show) {
    // Kept for DisplayImmediately, so that hiding the hint during typing still holds when the text
    // is complete.
    showContinueText = show;
    Elements::Show(continueText, show);
}

void UITutorialInstruction::OnInstructionClicked() {
    if (writing_) {
        DisplayImmediately();
    } else {
        OnClicked.Raise();
    }
}

void UITutorialInstruction::DisplayInstruction(const std::string& content) {
    // Two routines running together would both set the number of visible characters.
    typing_.Stop();
    writing_ = true;
    instructionText->SetText(StringExt::ToLocalized(content));
    Elements::Show(continueText, false);
    // A speed of zero or less shows the text at once.
    if (writingSpeed > 0) {
        typing_ = StartRoutine(Type());
    } else {
        DisplayImmediately();
    }
}

// The whole text is laid out and then uncovered, so that words do not jump between lines and no tag shows half typed.
Routine UITutorialInstruction::Type() {
    // Counts code points and not bytes, so an "é" takes one step although UTF-8 stores it in two
    // bytes. Forty characters at the default speed take about two seconds; an empty text skips the
    // loop and ends directly.
    const auto length = static_cast<int>(platform::ToCodePoints(instructionText->PlainText()).size());
    for (int shown = 1; shown <= length; ++shown) {
        instructionText->SetVisibleCharacters(shown);
        co_await Seconds(writingSpeed);
    }
    DisplayImmediately();
}

void UITutorialInstruction::DisplayImmediately() {
    // Type also comes here as its last statement, so stopping the routine cuts off nothing.
    typing_.Stop();
    writing_ = false;
    instructionText->SetVisibleCharacters(std::nullopt);
    Elements::Show(continueText, showContinueText);
    OnWritingEnded.Raise();
}

void UITutorialInstruction::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("overlay", overlay);
    fields.Required("instructionText", instructionText);
    fields("continueText", continueText);
    fields("writingSpeed", writingSpeed);
}

} // namespace kessor
