#pragma once

#include "_Core/Scripts/Engine.h"

#include "Platform/Canvas/ScreenContents.h"
#include "Platform/Graphics/Sprite.h"

#include <functional>

namespace platform {
class Image;
} // namespace platform

/// What a window of another shape than the canvas shows beside or above it: the picture of the screen going on,
/// softly and a little darker towards the window's edges, so that the canvas stands out and no bar is ever plain
/// black. Each source, such as an area view of the field, has its own surround, a soft picture whose middle lies
/// under the source; the frontmost active source decides which shows, and `sprite` shows while none is active. It
/// needs an `Image` beside it; place it behind the sources, centred on them, at the size its surrounds are drawn for.
/// While the window shows beyond the source in front, the other surrounds are read ahead, so that the one that a
/// change of source brings is at hand; in a window of the canvas's own shape nothing beside shows, and none is read.
class Backdrop final : public Component, public platform::ForeseesContents {
public:
    /// Its surrounds, or the one that shows as it wakes.
    void AddContents(platform::ScreenContents& contents) const override;

    /// "sources", "surrounds" (one for each source, in the same order) and "sprite".
    void Describe(Fields& fields) override;

private:
    void WhenEnabled() override;
    void FirstFrame() override;
    void LateFrame() override;
    void Show(const std::shared_ptr<platform::Sprite>& sprite);
    /// Asks again and again, so that they stay while one source stays in front.
    Routine KeepSurroundsAhead();
    /// Whether the window shows anything beyond the frontmost active source at its size at rest, as it stands between
    /// the zooms of a change of source.
    bool ShowsBeside() const;
    /// The surround of the frontmost active source, or `sprite` while none is active.
    const std::shared_ptr<platform::Sprite>& Shown(const std::function<bool(const SceneObject&)>& isActive) const;

    std::shared_ptr<platform::Sprite> sprite_;
    /// The last active one is in front.
    std::vector<Ref<platform::Image>> sources_;
    std::vector<std::shared_ptr<platform::Sprite>> surrounds_;
    Ref<platform::Image> image_;
    static constexpr double readAheadSeconds = 1;
};
