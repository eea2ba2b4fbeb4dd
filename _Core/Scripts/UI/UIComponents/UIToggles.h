#pragma once

#include "_Core/Scripts/Engine.h"

namespace platform {
class ActionButton;
class ProgressBar;
} // namespace platform

namespace kessor {

class UISwitcher;

/// Makes the ActionButton on its object flip a setting, and shows it on a progress bar, a switcher or both.
class UIBaseToggle : public Component {
public:
    virtual bool Value() const = 0;
    virtual void SetValue(bool value) = 0;
    Ref<platform::ActionButton> Button() const;

    void Describe(Fields& fields) override;

protected:
    virtual void OnStateChanged(bool value) = 0;
    void WhenCreated() override;
    void FirstFrame() override { UpdateUI(); }
    virtual void OnClicked();
    virtual void UpdateUI();

private:
    Ref<platform::ProgressBar> progressor;
    Ref<UISwitcher> switcher;
};

/// The player's vibration setting.
class UIHapticToggle final : public UIBaseToggle {
public:
    bool Value() const override;
    void SetValue(bool value) override;

private:
    void OnStateChanged(bool) override {}
};

/// The player's music setting; a change fades the music in or out.
class UIMusicToggle final : public UIBaseToggle {
public:
    bool Value() const override;
    void SetValue(bool value) override;

private:
    void OnStateChanged(bool value) override;
};

/// The player's sound-effect setting; a change fades the effects in or out.
class UISoundToggle final : public UIBaseToggle {
public:
    bool Value() const override;
    void SetValue(bool value) override;

private:
    void OnStateChanged(bool value) override;
};

} // namespace kessor
