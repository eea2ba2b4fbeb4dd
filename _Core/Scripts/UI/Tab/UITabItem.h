#pragma once

#include "_Core/Scripts/Engine.h"

#include <string>

namespace platform {
class ActionButton;
class ProgressBar;
} // namespace platform

/// The panel that a tab shows.
class UITabContent : public Component {
public:
    void Show(bool show) { Object().SetActive(show); }
};

namespace kessor {

class UISwitcher;

/// One tab of a tab bar. The selected one cannot be pressed, so its button's disabled look is the selected look.
class UITabItem : public Component {
public:
    Ref<platform::ActionButton> button;
    Ref<UITabContent> tabContent;
    Ref<platform::ProgressBar> progressor;
    Ref<UISwitcher> switcher;
    Event<const Ref<UITabItem>&> onClick;

    /// The name of its content's object; empty without a content.
    std::string Name() const;
    bool Selected() const { return selected; }
    void SetSelected(bool value);

    virtual void OnClick() { onClick.Raise(this); }
    /// As if it had been pressed.
    void InvokeClick() { OnClick(); }

    void Describe(Fields& fields) override;

protected:
    void FirstFrame() override;
    virtual void OnSelectionChanged(bool /*selected*/) {}

private:
    bool selected = false;
};

} // namespace kessor
