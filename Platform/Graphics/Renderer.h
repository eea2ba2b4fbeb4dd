#pragma once

#include "Platform/Graphics/Atlas.h"
#include "Platform/Graphics/DrawList.h"
#include "Platform/Graphics/Drawable.h"
#include "Platform/Graphics/TextLayout.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

/// Characters that texts of one look will show.
struct TextGlyphs {
    TextLook look;
    std::u32string characters;

    bool operator==(const TextGlyphs&) const = default;
};

/// Draws the scene through one backend, which must outlive it. A host that has a window provides one as a service;
/// without it, frames draw nothing.
class Renderer {
public:
    /// What a frame in a window may wait in all for sprites that it shows for the first time. Those that take longer
    /// show a frame or two later, and the frame keeps its pace.
    static constexpr std::chrono::microseconds windowDecodeWait{4000};
    /// What a picture may spend on glyphs that are read ahead.
    static constexpr std::chrono::microseconds glyphPrefetchTime{1000};

    explicit Renderer(Backend& backend) : backend_(backend), atlas_(backend) {}

    /// The frame loop's step: draws the main camera's view at the screen's size, if there is a window to show it.
    static void DrawFrame();

    void Render(const CameraView& view, int width, int height);
    /// How many batches the last picture took.
    int DrawCalls() const { return static_cast<int>(list_.Result().batches.size()); }
    /// A window sets a limit, so that a frame never waits long for a sprite that it shows for the first time. The first
    /// frames of a scene have none, until one finds all of its pictures at hand: loading the scene has made them long
    /// already, and what they left out would pop up a frame or two later all over the screen, as the scene's objects
    /// start and show what they show.
    void SetDecodeWait(std::optional<std::chrono::microseconds> wait) { atlas_.SetDecodeWait(wait); }
    /// Whether the last picture showed everything as it should be, with no sprite left for a later frame.
    bool IsComplete() const { return !atlas_.IsIncomplete(); }
    /// Decodes these sprites in the decoder's spare time, from the next picture on, so that a screen that is likely to
    /// open soon finds them at hand. It costs a frame nothing but their packing when they are done. The sprites of one
    /// call show together, as those of a screen, and go into one page as far as it holds them. Until the start is over
    /// (the program takes input or the player is in the game), what is read ahead waits, so that it takes nothing from
    /// the boot and the title's first frames.
    void Prefetch(std::vector<std::shared_ptr<Sprite>> sprites);
    /// Decodes these sprites from the next picture on, ahead of one that is about to show them, as a scene that is
    /// loading does: unlike what is read ahead, they take the room that they need, and they come first.
    void PrefetchToShow(std::vector<std::shared_ptr<Sprite>> sprites);
    /// Whether a picture at the last one's scale would find all of these at hand at their size at rest.
    bool HasAtHand(const std::vector<std::shared_ptr<Sprite>>& sprites) const;
    /// Lets go at once of the large pictures of a screen that will not show for a while, as the title once play has
    /// begun, instead of keeping them until they have long been unused. What still asks for them reads them again.
    void Release(const std::vector<std::shared_ptr<Sprite>>& sprites);
    /// Whether a picture at the last one's scale would show the sprite on a texture of its own, too large to pack.
    bool StandsAlone(const Sprite& sprite) const { return atlas_.StandsAloneAtRest(sprite); }
    /// Rasterises the glyphs that texts of these looks will ask for at rest for these characters, from the next picture
    /// on, a little in each picture that has rasterised none of its own and left no sprite out.
    void PrefetchGlyphs(const std::vector<TextGlyphs>& texts);
    /// Whether glyphs read ahead are still waiting for their pictures.
    bool IsPrefetchingGlyphs() const { return !prefetchingText_.empty() || atlas_.PrefetchedGlyphsQueued() > 0; }
    /// Whether anything read ahead, a picture or a glyph, is still on its way.
    bool IsReadingAhead() const {
        return IsPrefetchingGlyphs() || !prefetching_.empty() || !toShow_.empty() || atlas_.IsDecoding();
    }
    /// How often the atlas has cleared a page to make room for others, so that what was in it is read again.
    std::size_t AtlasPagesCleared() const { return atlas_.PagesCleared(); }
    /// The bytes of the atlas's pages, and of the pictures that stand alone, as their pixels take them.
    std::size_t AtlasPageBytes() const { return atlas_.Pages().Bytes(); }
    std::size_t StandaloneBytes() const { return atlas_.StandaloneBytes(); }
    /// Starts or stops noting the sprites that pictures show, as a measure of what a screen needs; see Atlas.
    void RecordShown(bool records) { atlas_.RecordShown(records); }
    const std::unordered_map<std::uint64_t, std::size_t>& Shown() const { return atlas_.Shown(); }

private:
    struct Placed {
        SortKey key;
        std::size_t index = 0;

        auto operator<=>(const Placed&) const = default;
    };

    /// Whether the start is over, and what is read ahead may be worked on.
    static bool IsStartOver();
    void Collect(const SceneObject& object);
    /// Whether something covers the whole picture.
    bool AddDrawables();
    void AddOverlay();

    Backend& backend_;
    Atlas atlas_;
    DrawList list_;
    TextLayout overlayText_;
    /// Those on active objects, in the order of the hierarchy.
    std::vector<Ref<Drawable>> drawables_;
    std::uint64_t structureVersion_ = 0;
    /// The live drawables, from back to front.
    std::vector<Placed> order_;
    /// Which drawables order_ holds.
    std::vector<bool> placed_;
    /// Each as one call gave them.
    std::vector<std::vector<std::shared_ptr<Sprite>>> prefetching_;
    std::vector<std::vector<std::shared_ptr<Sprite>>> toShow_;
    std::vector<TextGlyphs> prefetchingText_;
    static constexpr int sceneFramesWaitingAtMost = 10;
    /// The scenes loaded by the last picture.
    std::uint64_t sceneLoads_ = 0;
    /// How many more pictures wait for every sprite that they show.
    int sceneFramesWaiting_ = 0;
};

} // namespace platform
