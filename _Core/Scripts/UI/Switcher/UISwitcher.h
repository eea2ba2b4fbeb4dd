#pragma once

#include "_Core/Scripts/UI/Helper/Elements.h"

#include <vector>

namespace kessor {

/// Something that shows a switcher's state. This base only remembers it.
class UISwitchTarget : public Component {
public:
    virtual bool On() const { return _on; }
    virtual void SetOn(bool value) { _on = value; }

private:
    bool _on = false;
};

/// Shows the state as the colour of the image on its object.
class UISwitchColorTarget final : public UISwitchTarget {
public:
    void SetOn(bool value) override;
    void Describe(Fields& fields) override;

private:
    Color on{1, 1, 1, 1};
    Color off{1, 0, 0, 1};
};

/// Shows the state as the sprite of the image on its object.
class UISwitchImageTarget final : public UISwitchTarget {
public:
    void SetOn(bool value) override;
    void Describe(Fields& fields) override;

private:
    std::shared_ptr<platform::Sprite> on;
    std::shared_ptr<platform::Sprite> off;
};

/// Shows the state as the term or the text of the label on its object.
class UISwitchTextTarget final : public UISwitchTarget {
public:
    void SetOn(bool value) override;
    void Describe(Fields& fields) override;

private:
    std::string on;
    std::string off;
};

/// An on/off state that is shown by a list of targets.
class UISwitcher : public Component {
public:
    bool On() const { return on; }
    /// Does nothing when the state is already that.
    void SetOn(bool value);
    void Toggle() { SetOn(!on || !SelfOff); }

    void Describe(Fields& fields) override;

    /// Whether `Toggle` may turn it off.
    bool SelfOff = true;
    Event<bool> OnSwitched;

protected:
    void FirstFrame() override { WriteTargets(); }

private:
    void WriteTargets() const;

    bool on = false;
    std::vector<Ref<UISwitchTarget>> targets;
};

/// A switcher that the ActionButton on its object toggles. Its targets start as they were authored.
class UISwitcherButton : public UISwitcher {
protected:
    void FirstFrame() override;
};

/// Keeps at most one of the switchers below it on; turning another on is the player's only way to turn that one off.
class UISwitcherGroup : public Component {
public:
    const Ref<UISwitcher>& SwitcherOn() const { return switcherOn; }

protected:
    void FirstFrame() override;

private:
    void OnSwitched(const Ref<UISwitcher>& switcher);

    Ref<UISwitcher> switcherOn;
};

} // namespace kessor
