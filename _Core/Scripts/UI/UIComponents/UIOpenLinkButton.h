#pragma once

#include "_Core/Scripts/Foundation/Input/GameEventTrigger.h"

namespace kessor {

/// Makes the ActionButton on its object open an address.
class UIOpenLinkButton : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void FirstFrame() override;

private:
    LinkUrl link;
};

} // namespace kessor
