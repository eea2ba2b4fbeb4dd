#pragma once

#include "_Core/Scripts/Engine.h"

#include <string>

namespace platform {
class Animator;
class Button;
class Text;
} // namespace platform

namespace kessor {

/// The box in which a tutorial step says its title and content. Its template binds a button to `Hide`.
class UITutorialDialog : public Component {
public:
    /// The texts are not translated.
    void Show(const std::string& headerText, const std::string& contentText);
    /// In real time. Showing or hiding the dialog calls it off.
    void HideAfter(float seconds);
    void CancelHideAfter() { delayedHide_.Cancel(); }
    /// Only starts the close animation if there is one, which must end by calling `CloseAnimationDone`.
    void Hide();
    void CloseAnimationDone();

    void Describe(Fields& fields) override;

    Event<> OnHide;

private:
    Ref<platform::Text> header;
    Ref<platform::Text> content;
    Ref<platform::Animator> animator;
    std::string closeTrigger = "Close";
    platform::ScheduledCall delayedHide_;
    bool closing_ = false;
};

/// Types out a step's instruction. A tap on the Button of its object completes the text, and the next one is reported.
class UITutorialInstruction : public Component {
public:
    virtual void Show(const std::string& text, bool showOverlay);
    virtual void Hide() { Object().SetActive(false); }

    /// While it is off, touches pass through to the screen behind.
    void EnableClick(bool enable);
    /// Holds until the next `Show`.
    void ShowContinueText(bool show);
    void DisplayImmediately();
    bool Writing() const { return writing_; }

    void Describe(Fields& fields) override;

    float writingSpeed = 0.05f; // game seconds per character
    Event<> OnClicked;
    Event<> OnWritingEnded;

protected:
    void WhenCreated() override;

private:
    Ref<platform::Button> Button() const;
    void OnInstructionClicked();
    void DisplayInstruction(const std::string& content);
    Routine Type();

    Ref<SceneObject> overlay;
    Ref<platform::Text> instructionText;
    Ref<SceneObject> continueText;
    bool showContinueText = false;
    bool writing_ = false;
    platform::RoutineHandle typing_;
};

} // namespace kessor
