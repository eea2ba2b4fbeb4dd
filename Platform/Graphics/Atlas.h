#pragma once

#include "Platform/Core/Ref.h"
#include "Platform/Core/WorkerThread.h"
#include "Platform/Graphics/AtlasPages.h"
#include "Platform/Graphics/Backend.h"
#include "Platform/Graphics/GlyphCache.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace platform {

class Font;
class Sprite;
class Texture;

/// What one frame of the atlas has done so far: each BeginFrame starts a new one.
struct AtlasFrame {
    std::int64_t number = 0;
    /// The scale of the picture being drawn.
    float pixelsPerUnit = 1;
    /// Whether it waits for every sprite however long that takes, whatever the limit.
    bool waitsForAll = false;
    /// What is left of the time that it may wait for sprites being decoded.
    std::chrono::microseconds waitLeft{0};
    /// Whether it has waited, without a limit, for a sprite to be decoded.
    bool waited = false;
    /// Whether it has left a sprite out, or shown it coarser than asked, for want of time.
    bool leftOut = false;
    /// Whether it has rasterised a glyph that it shows.
    bool rasterisedGlyphs = false;
};

/// Everything that one backend has been given to draw from. Sprites and glyphs go into shared pages when they are
/// first asked for, so that a frame needs few draw calls. A sprite is kept at full, half, quarter and eighth size, from
/// the largest that it has been shown at, so that it never shimmers and a small window needs little memory. Large
/// pictures and run-time textures stand alone, and are released when they have long been unused.
///
/// A sprite is first read at its size at rest, since one that pops up from nothing or zooms in from large will soon
/// be there, and only one that stays larger for a while is read again, finer.
///
/// Sprites are decoded on other threads. A frame may be given a time limit for waiting on them: a sprite that is not
/// decoded by then is left out, or shown at a coarser size that is at hand, until a later frame.
///
/// The pages keep to a budget by clearing the one that has gone longest without showing anything, once it has shown
/// nothing for a while (AtlasPages). What was in it is read again when it is next asked for, shown or read ahead.
///
/// Whatever it hands out holds until the next BeginFrame.
class Atlas {
public:
    static constexpr int FramesUntilRelease = 1800;
    static constexpr int FramesUntilRefined = 60;

    explicit Atlas(Backend& backend) : pages_(backend), glyphs_(pages_), backend_(backend) {}

    /// `pixelsPerUnit` is the scale of the picture about to be drawn.
    void BeginFrame(float pixelsPerUnit);
    /// How long one frame may wait in all for sprites that are being decoded. None waits for every one, and is the
    /// default.
    void SetDecodeWait(std::optional<std::chrono::microseconds> wait) { decodeWait_ = wait; }
    /// Lets this frame wait for every sprite however long it takes, whatever the limit.
    void WaitForEverySprite() { frame_.waitsForAll = true; }
    const AtlasFrame& Frame() const { return frame_; }
    /// Whether this frame has left a sprite out, or shown it coarser than asked, for want of time.
    bool IsIncomplete() const { return frame_.leftOut; }
    /// Whether this frame, waiting without a limit, has waited for a sprite to be decoded.
    bool HasWaited() const { return frame_.waited; }

    /// For a sprite that is shown at that many pixels to each of its units.
    AtlasRegion RegionOf(const Sprite& sprite, float shownScale);
    AtlasRegion RegionOf(const Texture& texture, float shownScale);
    AtlasRegion White();
    /// Whether the sprite is at hand, standing alone, and has no translucent pixel. It looks nothing up.
    bool IsKnownOpaque(const Sprite& sprite) const;
    const AtlasGlyph& GlyphOf(const Font& font, char32_t character, int pixelSize, float spread);
    /// Starts decoding a sprite at its size at rest, when nothing of it is at hand, so that it is there when it is
    /// first shown. It is packed, or given its own texture, at a later BeginFrame. A picture read ahead counts as used
    /// each time it is asked for, so that what is asked for again and again stays; one that went meanwhile is read
    /// again. Packed, it takes only what room the pages have without clearing one, unless it is `toShow`: about to be
    /// shown, as the pictures of a scene that is loading, it takes the room that it needs, as a shown one would.
    void Prefetch(const Sprite& sprite, bool toShow = false);
    /// Whether a frame at this one's scale would find the sprite at hand at its size at rest, with nothing to wait for.
    bool IsAtHand(const Sprite& sprite) const;
    /// Lets go of a sprite that stands alone now, rather than once it has long been unused; shown again, it is read
    /// again. A packed one stays with its page.
    void Release(const Sprite& sprite);
    /// Whether a frame at this one's scale would show the sprite standing alone at its size at rest.
    bool StandsAloneAtRest(const Sprite& sprite) const;
    /// Queues a glyph to be rasterised ahead of the text that is likely to ask for it soon. One at hand is skipped.
    void PrefetchGlyph(std::shared_ptr<const Font> font, char32_t character, int pixelSize, float spread);
    /// Rasterises queued glyphs for about that long, unless this frame has rasterised glyphs of its own or left a
    /// sprite out: the frames that open a screen are not made longer. They never clear a page.
    void RasterisePrefetchedGlyphs(std::chrono::microseconds budget);
    std::size_t PrefetchedGlyphsQueued() const { return glyphs_.Queued(); }
    /// Makes the next page ahead in a calm frame, with nothing read ahead waiting, when the pages would soon need it.
    void MakeNextPageAhead();
    /// How often a page has been cleared to make room for others.
    std::size_t FreshStarts() const { return pages_.Retirements(); }
    /// Whether a sprite is still being decoded, read ahead or shown.
    bool IsDecoding() const;
    /// The bytes of the textures that stand alone, as their pixels take them.
    std::size_t StandaloneBytes() const;
    const AtlasPages& Pages() const { return pages_; }

private:
    static constexpr int levelCount = 4;

    struct Decoded {
        Bitmap pixels;
        bool opaque = false;
        /// In pixels, as Bitmap::SolidPart() tells.
        Rect solid;
    };

    struct Packed {
        std::array<AtlasRegion, levelCount> levels;
        std::array<PageTag, levelCount> pages;
        int finestLevel = levelCount;
        /// From the finest level on, ready to pack.
        std::future<std::vector<Decoded>> decoding;
        /// The finest level that was at hand before the decoding began.
        int decodingFrom = levelCount;
        /// Whether it is being read ahead, and has not shown since: then it takes only room that is free.
        bool readAhead = false;
    };

    struct Standalone {
        std::unique_ptr<BackendTexture> texture;
        std::future<Decoded> decoding;
        Lifetime source;
        std::uint64_t revision = 0;
        int level = levelCount;
        bool opaque = false;
        Rect solid;
        std::int64_t lastFrame = 0;
        /// Whether it was read ahead and has not shown since: then it stays while its sprite lives.
        bool readAhead = false;
        std::size_t bytes = 0;
    };

    struct Refining {
        std::int64_t firstFrame = 0;
        std::int64_t lastFrame = 0;
    };

    AtlasRegion RegionOfPacked(const Sprite& sprite, int level, int levelAtRest);
    /// The level that a sprite is read at to show at rest in this window, noting the scale of the pixels that it packs.
    int LevelAtRest(const Sprite& sprite);
    /// Whether a sprite is too large to pack at that level.
    static bool StandsAlone(const Sprite& sprite, int level);
    /// Whether a sprite that packs at rest, but is shown so large that it would stand alone, as in the first frames of
    /// a zoom, shows what is packed of it, or being packed, instead of waiting for a copy of its own. Once it has
    /// stayed that large for as long as a finer level waits, it is read finer, and stands alone when that is at hand.
    bool ShowsPackedMeanwhile(const Sprite& sprite, int level, int levelAtRest);
    /// Whether a level of it went with a page that was cleared.
    bool Lost(const Packed& entry) const;
    /// Forgets the levels that went with a page that was cleared, and all of them unless it is being decoded: then
    /// nothing coarser shows meanwhile.
    void Forget(Packed& entry);
    /// A picture read ahead is decoded in the decoder's spare time, so that one shown now never waits behind it.
    template <class Work>
    auto Decode(bool readAhead, Work work) {
        return readAhead ? decoder_.RunInSpareTime(std::move(work)) : decoder_.Run(std::move(work));
    }
    void StartDecoding(const Sprite& sprite, Packed& entry, int finest);
    void StartDecoding(const Sprite& sprite, Standalone& entry, int level);
    /// Packs the levels that have been decoded, once they are ready.
    void FinishPacking(Packed& entry);
    AtlasRegion RegionOfStandalone(const Sprite& sprite, int level, int levelAtRest);
    /// The packed level nearest that one; none if none is.
    static AtlasRegion Nearest(const std::array<AtlasRegion, levelCount>& levels, int level);
    /// The level to decode, given the finest that is at hand, or levelCount for none.
    int LevelToRead(std::uint64_t sprite, int wanted, int atRest, int present);
    /// Whether the decoding has finished, after waiting as long as this frame may, or not at all while a coarser level
    /// can show instead.
    template <class T>
    bool IsReady(std::future<T>& decoding, bool coarserAtHand);
    /// Marks the page of a level as shown, and hands the level out.
    AtlasRegion Show(Packed& entry, int level);
    /// Makes the pixels ready to stand alone, and tells whether they are opaque.
    static Decoded Prepare(Bitmap pixels);
    void Upload(Standalone& entry, Decoded decoded);
    AtlasRegion Use(Standalone& entry, const Tracked& source) const;

    AtlasPages pages_;
    GlyphCache glyphs_;
    Backend& backend_;
    std::unordered_map<std::uint64_t, Packed> packed_;
    /// Those of packed_ that are being decoded. A sprite that stops showing meanwhile is still packed, so that its
    /// pixels do not wait in memory until it shows again.
    std::vector<std::uint64_t> decodingPacked_;
    std::unordered_map<std::uint64_t, Standalone> standalone_;
    /// Sprites shown finer than they are at hand, since a frame in a row.
    std::unordered_map<std::uint64_t, Refining> refining_;
    std::vector<std::unique_ptr<BackendTexture>> replaced_;
    PackedRegion white_;
    std::optional<std::chrono::microseconds> decodeWait_;
    AtlasFrame frame_;
    /// The finest scale, in pixels to the unit, that sprites have been read at to show at rest in a window of the scale
    /// `restScaleFor_`; 0 until one is.
    float finestAtRest_ = 0;
    float restScaleFor_ = 0;
    // Last, so that it stops before the entries that wait for it go.
    WorkerThread decoder_;
};

} // namespace platform
