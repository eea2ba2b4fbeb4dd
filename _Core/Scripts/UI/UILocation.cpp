/*
 * Enters its location in CoreHandler when enabled and exits the same one when disabled, keeping
 * the two calls paired.
 */
#include "_Core/Scripts/UI/UILocation.h"

#include "_Core/Scripts/PlayerData/CoreHandler.h"

namespace kessor {

void UILocation::WhenEnabled() {
    CoreHandler::EnterLocation(location);
}

void UILocation::WhenDisabled() {
    CoreHandler::ExitLocation(location);
}

void UILocation::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("location", location);
}

} // namespace kessor
