#pragma once

#include "_Core/Scripts/Engine.h"

namespace kessor {
class SafeArea;
}

namespace kessor::ads {

/// A strip that shows with the banner and is as high as it, plus the bottom inset of a safe area if one is given.
/// Stretch it along the bottom of the screen, and leave it active: it puts itself away.
class UIAdsBannerBackground final : public Component {
public:
    Ref<SafeArea> safeArea;

    void Describe(Fields& fields) override;

private:
    void FirstFrame() override;
    void Refresh();
    void Update(bool visible);
    /// In canvas units.
    void Resize(float bannerHeight);
};

} // namespace kessor::ads
