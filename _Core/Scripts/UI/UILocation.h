#pragma once

#include "_Core/Scripts/Definitions/Ids.h"

namespace kessor {

/// Tells the purchase offers that the player is at a location for as long as this component is live.
class UILocation final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    LocationId location;
};

} // namespace kessor
