#pragma once

#include "Platform/Core/AppStatic.h"
#include "Platform/Navigation/SoundManager.h"
#include "Platform/Scene/SceneEvent.h"

#include <string>
#include <vector>

namespace platform {

class Button;
class Text;

enum class ButtonBehaviour { OnClick, OnDoubleClick };

/// A named button with a sound and game events, over the plain Button of the same object, which it adds if there is
/// none. Disabling this component makes it deaf without changing its look; `SetInteractable` greys it too.
class ActionButton final : public Component {
public:
    /// Raised for every button, after its own listeners. The second click of a quick pair is reported as both kinds.
    static inline AppStatic<Event<ActionButton&, ButtonBehaviour>> onButtonAction;

    std::string category = "General";
    /// Raising it runs only the listeners; `ExecuteClick` is the whole click.
    SceneEvent<> onClick;
    std::vector<std::string> gameEvents;
    SoundData clickSound;

    /// The object's name unless authored.
    const std::string& ButtonName() const;
    Ref<Button> PlainButton() const;

    bool IsInteractable() const;
    void SetInteractable(bool interactable);

    /// The field "label", else the first text below the button; empty if there is none.
    Ref<Text> Label() const;
    void SetLabelText(std::string text);

    /// Plays the sound, sends the game events, raises `onClick` and reports the click, interactable or not.
    void ExecuteClick();

    void Describe(Fields& fields) override;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void WhenPressed();

    std::string buttonName_;
    Ref<Text> label_;
    double lastClick_ = -1;
};

} // namespace platform
