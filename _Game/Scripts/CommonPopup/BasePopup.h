#pragma once

#include "_Game/Scripts/CommonPopup/GameScreen.h"

/// A screen that grows and fades in and out, and takes no touches meanwhile. It is no relative of kessor::BasePopup.
class BasePopup : public GameScreen {
public:
    void Hide() override;
    void Show() override;

private:
    void Animate(float from, float to, float seconds, std::function<void()> done);
};
