#pragma once

#include "_Core/Scripts/Engine.h"

/// What the game's screens share. They stand outside the framework's popup queue: each is an object that is switched
/// on and off.
class GameScreen : public Component {
public:
    virtual void Show();
    /// Switches the screen off with the button sound.
    virtual void Hide();

    /// Lists the operations "Show" and "Hide".
    void Describe(Fields& fields) override;

private:
    /// A place in the layout for a native ad. Nothing fills it.
    Ref<SceneObject> AdsAdmobNative;
};

/// A screen that the menu opens as its child.
class MenuSubScreen : public GameScreen {
public:
    /// Goes straight back to the field, without the menu's own Hide.
    void HideParent();

    void Describe(Fields& fields) override;
};
