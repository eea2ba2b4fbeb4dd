#pragma once

#include "_Game/Scripts/CommonPopup/GameScreen.h"

/// Asks whether to start the next cycle.
class RebornPopup final : public GameScreen {
public:
    void OnYesButtonClicked();

    void Describe(Fields& fields) override;
};
