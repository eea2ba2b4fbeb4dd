/*
 * Hides the popup on a yes and then leaves the reborn itself to Gameplay; the handler is
 * registered by name.
 */
#include "_Game/Scripts/Gameplay/Popups/RebornPopup.h"

#include "_Game/Scripts/Gameplay/Gameplay.h"

void RebornPopup::OnYesButtonClicked() {
    Hide();
    Gameplay::Instance()->ProcessReborn();
}

void RebornPopup::Describe(Fields& fields) {
    GameScreen::Describe(fields);
    fields.Operation("OnYesButtonClicked", this, &RebornPopup::OnYesButtonClicked);
}
