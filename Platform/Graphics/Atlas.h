#pragma once

#include "Platform/Core/Ref.h"
#include "Platform/Core/WorkerThread.h"
#include "Platform/Graphics/AtlasPages.h"
#include "Platform/Graphics/Backend.h"
#include "Platform/Graphics/GlyphCache.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace platform {

class Font;
class PictureBands;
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
/// first asked for, so that a frame needs few draw calls; the sprites asked for together, as those that one frame
/// first shows or those of one screen read ahead, go into one page as far as it holds them. Large pictures and run-time
/// textures stand alone, and are released when they have long been unused.
///
/// A sprite is held at its levels: its file at full, half, quarter and eighth size, the level at which the window
/// shows it at rest no finer than the window shows it. It is first read at its level at rest, since one that pops up
/// from nothing or zooms in from large will soon be there. Only a sprite that stays shown at another level for a
/// while, finer as in a zoom or coarser as a small icon, is read at that level too, so a level is held only where it
/// shows, and a sprite never shimmers for long.
///
/// Sprites are decoded on other threads. A frame may be given a time limit for waiting on them: a sprite that is not
/// decoded by then is left out, or shown at another level that is at hand, until a later frame. A picture that stands
/// alone is written into its texture a band of rows at a time as it is decoded, and shows once it is whole, so that
/// it is never held whole beside its texture.
///
/// The pages keep to a budget by clearing the one that has gone longest without showing anything, once it has shown
/// nothing for a while (AtlasPages). What was in it is read again when it is next asked for, shown or read ahead.
///
/// Whatever it hands out holds until the next BeginFrame.
class Atlas {
public:
    static constexpr int FramesUntilRelease = 1800;
    /// How long a sprite is shown at a level that is not at hand before that level is read.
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
    /// Starts decoding sprites at their level at rest, those of which nothing is at hand, so that they are there when
    /// they are first shown; they go into one page as far as it holds them. They are packed, or given textures of
    /// their own, at a later BeginFrame. A picture read ahead counts as used each time it is asked for, so that what
    /// is asked for again and again stays; one that went meanwhile is read again. Read ahead, a sprite is decoded in
    /// the decoder's spare time, and takes only what room the pages have without clearing one or raising the budget.
    /// `toShow` sprites are about to be shown, as the pictures of a scene that is loading: they take the room that
    /// they need, as shown ones would, and are read again where the window has grown since.
    void Prefetch(const std::vector<std::shared_ptr<Sprite>>& sprites, bool toShow = false);
    void Prefetch(const Sprite& sprite, bool toShow = false);
    /// Whether a frame at this one's scale would find the sprite at hand at its level at rest, with nothing to wait
    /// for.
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
    std::size_t PagesCleared() const { return pages_.PagesCleared(); }
    /// Whether a sprite is still being decoded, read ahead or shown.
    bool IsDecoding() const;
    /// The bytes of the textures that stand alone, as their pixels take them.
    std::size_t StandaloneBytes() const;
    const AtlasPages& Pages() const { return pages_; }
    /// Starts or stops noting the sprites that frames show, and forgets those noted so far.
    void RecordShown(bool records);
    /// The sprites noted since RecordShown, each with the bytes that it takes decoded at its level at rest.
    const std::unordered_map<std::uint64_t, std::size_t>& Shown() const { return shown_; }

private:
    static constexpr int levelCount = 4;

    struct Decoded {
        Bitmap pixels;
        bool opaque = false;
        /// In pixels, as Bitmap::SolidPart() tells.
        Rect solid;
    };

    /// One level of a sprite in the pages. Its scale is noted when it is first read, so that a damaged file is read,
    /// and reported, once.
    struct Level {
        AtlasRegion region;
        PageTag page;
        /// Pixels to the unit; 0 for a level that has not been read.
        float scale = 0;
    };

    /// A sprite that packs: the levels that it is held at, and the one being decoded.
    struct Packed {
        std::array<Level, levelCount> levels;
        std::future<Decoded> decoding;
        int decodingLevel = levelCount;
        /// Whether it is being decoded only to be read ahead, not yet asked to show: then it takes only free room.
        bool readAhead = false;
        /// The pictures asked for along with it.
        std::shared_ptr<PageGroup> group;
    };

    /// A sprite or texture with a texture of its own, at one level.
    struct Standalone {
        std::unique_ptr<BackendTexture> texture;
        /// The decoding under way, and the texture that it is written into, which takes the place of `texture` once it
        /// is whole.
        std::shared_ptr<PictureBands> decoding;
        std::unique_ptr<BackendTexture> filling;
        Lifetime source;
        std::uint64_t revision = 0;
        /// Of the texture, or of the decoding that will replace it.
        int level = levelCount;
        float scale = 0;
        bool opaque = false;
        Rect solid;
        /// When it was last shown or asked for.
        std::int64_t lastFrame = 0;
        std::size_t bytes = 0;
    };

    /// How long a sprite has been shown, frame after frame, at one level that is not at hand.
    struct Streak {
        std::int64_t firstFrame = 0;
        std::int64_t lastFrame = 0;
        int level = 0;
    };

    /// The level at which the window shows a sprite at rest.
    int RestLevel(const Sprite& sprite) const;
    /// The pixels to the unit that a sprite is held at, at that level.
    float HeldScale(const Sprite& sprite, int level) const;
    /// Whether pixels of that scale show a sprite at that level as sharp as it should be.
    bool Suffices(float scale, const Sprite& sprite, int level) const;
    /// Whether a sprite is too large to pack at that level.
    bool StandsAlone(const Sprite& sprite, int level) const;
    /// Notes that a sprite is shown at a level that is not at hand, and tells whether it has been for long enough to be
    /// read at that level.
    bool HasWantedLong(std::uint64_t sprite, int level);
    /// The level to read of a sprite shown at `wanted`, if any: its level at rest when nothing of it has been read,
    /// else the wanted one once it has been wanted for long.
    std::optional<int> LevelToRead(const Sprite& sprite, bool anyRead, float heldScale, int wanted, int rest);

    void Prefetch(const Sprite& sprite, bool toShow, const std::shared_ptr<PageGroup>& group);
    AtlasRegion RegionOfPacked(const Sprite& sprite, int level, int rest);
    /// For a sprite that packs at rest, shown so large that it would stand alone, as in the first frames of a zoom:
    /// what is packed of it shows until it has stayed that large for as long as a level waits, and then until a copy
    /// of its own is at hand.
    AtlasRegion RegionOfZoomed(const Sprite& sprite, int level, int rest);
    AtlasRegion RegionOfStandalone(const Sprite& sprite, int level, int rest);

    /// Drops the levels that went with a page that was cleared. `shown`: the current frame shows it again.
    void ForgetLost(Packed& entry, bool shown);
    /// The finest scale that is at hand, or 0.
    static float FinestAtHand(const Packed& entry);
    /// The level at hand nearest that one, coarser first, as a level being read shows; levelCount for none.
    static int Nearest(const Packed& entry, int level);
    /// Reads the sprite at that level and the scale that it is held at there, its rows ready to be drawn filtered.
    std::function<void(RowSink&)> Reader(const Sprite& sprite, int level);
    /// A picture read ahead is decoded in the decoder's spare time, so that those shown now go first. Once it is
    /// shown it keeps its place all the same: a frame that shows it before its turn may wait for what is read ahead
    /// before it.
    template <class Work>
    auto Decode(bool readAhead, Work work);
    void StartDecoding(const Sprite& sprite, Packed& entry, int level, std::shared_ptr<PageGroup> group);
    void StartDecoding(const Sprite& sprite, Standalone& entry, int level, bool readAhead);
    /// Packs the level that has been decoded: one read ahead only where there is free room, else it is dropped.
    void FinishPacking(Packed& entry);
    /// Writes the bands decoded so far, and tells whether the decoding has ended: then the texture shows, unless the
    /// file was damaged, which is told.
    bool WriteBands(Standalone& entry);
    /// Lets a frame wait for a picture that is written band by band as it would for a future, writing each band as
    /// it comes.
    struct BandsWait;
    /// What shows of a sprite while the level asked for is being decoded.
    enum class Meanwhile { Nothing, Coarser, Finer };
    /// For the level at hand nearest the one shown, levelCount for none.
    static Meanwhile MeanwhileFor(int standIn, int level);
    /// Whether the decoding has finished, after waiting as long as this frame may, or not at all while another level
    /// can show instead. A frame that shows a sprite coarser than asked meanwhile, or not at all, is left incomplete.
    template <class Decoding>
    bool AwaitDecoding(Decoding& decoding, Meanwhile meanwhile);
    /// What the pictures that this frame is the first to ask for go into.
    const std::shared_ptr<PageGroup>& ShownGroup();
    /// Makes the pixels ready to stand alone, and tells whether they are opaque.
    static Decoded Prepare(Bitmap pixels);
    void Upload(Standalone& entry, Decoded decoded);
    /// Shows a texture that is whole in the place of the one before it.
    void Adopt(Standalone& entry, std::unique_ptr<BackendTexture> texture, glm::ivec2 size, bool opaque, Rect solid);
    void NoteShown(const Sprite& sprite);
    AtlasRegion Use(Standalone& entry, const Tracked& source) const;

    AtlasPages pages_;
    GlyphCache glyphs_;
    Backend& backend_;
    std::unordered_map<std::uint64_t, Packed> packed_;
    /// Those of packed_ that are being decoded, in the order asked for. A sprite that stops showing meanwhile is still
    /// packed, so that its pixels do not wait in memory until it shows again.
    std::vector<std::uint64_t> decodingPacked_;
    std::unordered_map<std::uint64_t, Standalone> standalone_;
    std::unordered_map<std::uint64_t, Streak> streaks_;
    std::vector<std::unique_ptr<BackendTexture>> replaced_;
    PackedRegion white_;
    std::shared_ptr<PageGroup> shownGroup_;
    std::optional<std::chrono::microseconds> decodeWait_;
    AtlasFrame frame_;
    /// The finest scale of the files of the sprites read so far, which caps the scale that the pages' budget follows;
    /// 0 until one is.
    float finestArt_ = 0;
    bool recordsShown_ = false;
    std::unordered_map<std::uint64_t, std::size_t> shown_;
    // Last, so that it stops before the entries that wait for it go.
    WorkerThread decoder_;
};

} // namespace platform
