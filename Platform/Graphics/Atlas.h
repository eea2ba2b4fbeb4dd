#pragma once

#include "Platform/Core/Ref.h"
#include "Platform/Core/WorkerThread.h"
#include "Platform/Graphics/Backend.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <future>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace platform {

class Font;
class Sprite;
struct GlyphImage;
class Texture;

/// Where a picture lies in a backend's texture. Without a texture there is nothing to draw.
struct AtlasRegion {
    BackendTexture* texture = nullptr;
    Vec2 topLeft{0};
    Vec2 bottomRight{0};
    bool opaque = false;
    /// In texture points: where every sample is opaque, so that nothing behind it shows. Empty for none.
    Rect solid;
};

struct AtlasGlyph {
    AtlasRegion region;
    /// In pixels from the pen, with y upwards.
    Rect rect;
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
/// Pages only fill up, so once there are more than the budget, they start afresh and the budget grows to what the
/// first frame after needs. Until a sprite is packed anew, it shows from where it was.
///
/// Whatever it hands out holds until the next BeginFrame.
class Atlas {
public:
    static constexpr int FramesUntilRelease = 1800;
    static constexpr int FramesUntilRefined = 60;

    explicit Atlas(Backend& backend) : backend_(backend) {}

    /// `pixelsPerUnit` is the scale of the picture about to be drawn.
    void BeginFrame(float pixelsPerUnit);
    /// How long one frame may wait in all for sprites that are being decoded. None waits for every one, and is the
    /// default.
    void SetDecodeWait(std::optional<std::chrono::microseconds> wait) { decodeWait_ = wait; }
    /// Waits for every sprite however long it takes, whatever the limit, until set otherwise.
    void SetWaitingForAll(bool waiting) { waitingForAll_ = waiting; }
    /// Whether this frame has left a sprite out, or shown it coarser than asked, for want of time.
    bool IsIncomplete() const { return incomplete_; }
    /// Whether this frame, waiting without a limit, has waited for a sprite to be decoded.
    bool HasWaited() const { return waited_; }

    /// For a sprite that is shown at that many pixels to each of its units.
    AtlasRegion RegionOf(const Sprite& sprite, float shownScale);
    AtlasRegion RegionOf(const Texture& texture, float shownScale);
    AtlasRegion White();
    /// Whether the sprite is at hand, standing alone, and has no translucent pixel. It looks nothing up.
    bool IsKnownOpaque(const Sprite& sprite) const;
    const AtlasGlyph& GlyphOf(const Font& font, char32_t character, int pixelSize, float spread);
    /// Starts decoding a sprite at its size at rest, when nothing of it is at hand, so that it is there when it is
    /// first shown. It is packed, or given its own texture, at a later BeginFrame. A picture that stands alone counts
    /// as used each time it is asked for, and goes like any other once it has long been neither asked for nor shown;
    /// one that is packed is read ahead only the first time.
    void Prefetch(const Sprite& sprite);
    /// Queues a glyph to be rasterised ahead of the text that is likely to ask for it soon. One at hand is skipped.
    void PrefetchGlyph(std::shared_ptr<const Font> font, char32_t character, int pixelSize, float spread);
    /// Rasterises queued glyphs for about that long, unless this frame has rasterised glyphs of its own or left a
    /// sprite out: the frames that open a screen are not made longer. Glyphs read ahead never take the last page that
    /// the budget allows, so that they never make the pages start afresh; the queue is dropped once they would.
    void RasterisePrefetchedGlyphs(std::chrono::microseconds budget);
    std::size_t PrefetchedGlyphsQueued() const { return glyphQueue_.size(); }
    /// Makes the next page ahead, in a calm frame with nothing read ahead waiting, once the last page is nearly full
    /// and the budget allows one more: making a page takes a millisecond or two, which the frame that first needs it,
    /// often one that opens a screen, would otherwise spend.
    void MakeNextPageAhead();
    /// How often the pages have started afresh.
    std::size_t FreshStarts() const { return freshStarts_; }

private:
    static constexpr int levelCount = 4;

    /// The lowest free row of a run of columns, from the top of a page.
    struct Skyline {
        int x = 0;
        int y = 0;
        int width = 0;
    };

    /// Filled by the skyline rule: each picture goes where it rests highest up the page, so the gaps that it leaves are
    /// small, and a page takes some four fifths of its area before the next is needed.
    struct Page {
        std::unique_ptr<BackendTexture> texture;
        int side = 0;
        std::vector<Skyline> skyline;

        Page(std::unique_ptr<BackendTexture> texture, int side);
        /// The top left corner for a picture of that size, which is then taken; none when it does not fit.
        std::optional<glm::ivec2> Place(int width, int height);
        /// Whether a picture of that size would fit, taking nothing.
        bool Fits(int width, int height) const;
        /// The share of the page above its skyline, gaps and all.
        float Filled() const;

    private:
        struct Spot {
            glm::ivec2 corner;
            std::size_t firstRun = 0;
        };
        std::optional<Spot> Find(int width, int height) const;
    };

    struct Decoded {
        Bitmap pixels;
        bool opaque = false;
        /// In pixels, as Bitmap::SolidPart() tells.
        Rect solid;
    };

    struct Packed {
        std::array<AtlasRegion, levelCount> levels;
        int finestLevel = levelCount;
        /// From the finest level on, ready to pack.
        std::future<std::vector<Decoded>> decoding;
        /// The finest level that was at hand before the decoding began.
        int decodingFrom = levelCount;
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
    };

    struct GlyphKey {
        std::uint64_t font;
        char32_t character;
        int pixelSize;
        int spreadInQuarters;

        bool operator==(const GlyphKey&) const = default;
    };

    /// A text looks its glyphs up every frame.
    struct GlyphKeyHash {
        std::size_t operator()(const GlyphKey& key) const {
            std::uint64_t hash = key.font * 0x9E3779B97F4A7C15ull;
            hash ^= (std::uint64_t(key.character) << 32 | std::uint32_t(key.pixelSize) << 12 |
                     std::uint32_t(key.spreadInQuarters & 0xFFF)) +
                    0x7F4A7C15 + (hash << 6) + (hash >> 2);
            return std::size_t(hash);
        }
    };

    struct QueuedGlyph {
        std::shared_ptr<const Font> font;
        GlyphKey key;
    };

    struct Refining {
        std::int64_t firstFrame = 0;
        std::int64_t lastFrame = 0;
    };

    static GlyphKey KeyOf(const Font& font, char32_t character, int pixelSize, float spread);
    static GlyphImage Rasterise(const Font& font, const GlyphKey& key);
    AtlasGlyph PackGlyph(const GlyphImage& image);
    AtlasRegion RegionOfPacked(const Sprite& sprite, int level, int levelAtRest);
    /// Whether a sprite is too large to pack at that level.
    static bool StandsAlone(const Sprite& sprite, int level);
    /// Whether a sprite that packs at rest, but is shown so large that it would stand alone, as in the first frames of
    /// a zoom, shows what is packed of it, or being packed, instead of waiting for a copy of its own. Once it has
    /// stayed that large for as long as a finer level waits, it is read finer, and stands alone when that is at hand.
    bool ShowsPackedMeanwhile(const Sprite& sprite, int level, int levelAtRest);
    void StartDecoding(const Sprite& sprite, Packed& entry, int finest);
    void StartDecoding(const Sprite& sprite, Standalone& entry, int level);
    /// Packs the levels that have been decoded, once they are ready.
    void FinishPacking(Packed& entry);
    AtlasRegion RegionOfStandalone(const Sprite& sprite, int level, int levelAtRest);
    /// The packed level nearest that one; none if none is.
    static AtlasRegion Nearest(const std::array<AtlasRegion, levelCount>& levels, int level);
    /// Where the sprite was packed before the pages last started afresh, at the level nearest that one.
    AtlasRegion RetiredRegion(std::uint64_t sprite, int level);
    /// The level to decode, given the finest that is at hand, or levelCount for none.
    int LevelToRead(std::uint64_t sprite, int wanted, int atRest, int present);
    /// Whether the decoding has finished, after waiting as long as this frame may, or not at all while a coarser level
    /// can show instead.
    template <class T>
    bool IsReady(std::future<T>& decoding, bool coarserAtHand);
    /// `solid` is in the picture's pixels.
    AtlasRegion Pack(const Bitmap& pixels, const Rect& solid = {});
    /// Makes the pixels ready to stand alone, and tells whether they are opaque.
    static Decoded Prepare(Bitmap pixels);
    void Upload(Standalone& entry, Decoded decoded);
    AtlasRegion Use(Standalone& entry, const Tracked& source) const;

    Backend& backend_;
    std::vector<Page> pages_;
    std::unordered_map<std::uint64_t, Packed> packed_;
    /// Those of packed_ that are being decoded. A sprite that stops showing meanwhile is still packed, so that its
    /// pixels do not wait in memory until it shows again.
    std::vector<std::uint64_t> decodingPacked_;
    std::unordered_map<std::uint64_t, Standalone> standalone_;
    /// Those read ahead into the pages, kept when the pages start afresh.
    std::unordered_set<std::uint64_t> prefetchedPacked_;
    /// Sprites shown finer than they are at hand, since a frame in a row.
    std::unordered_map<std::uint64_t, Refining> refining_;
    std::unordered_map<GlyphKey, AtlasGlyph, GlyphKeyHash> glyphs_;
    std::deque<QueuedGlyph> glyphQueue_;
    /// Whether this frame has rasterised a glyph that it shows.
    bool rasterisedGlyphs_ = false;
    std::vector<std::unique_ptr<BackendTexture>> replaced_;
    /// Made ahead for the next page that is not the first, at its side.
    std::unique_ptr<BackendTexture> nextPage_;
    /// The pages of before they last started afresh, with where each sprite was in them. Until a sprite is packed
    /// anew it shows from there, so that the screen keeps its pictures while they are read again. They go once a frame
    /// has shown nothing from them.
    std::vector<Page> retiredPages_;
    std::unordered_map<std::uint64_t, std::array<AtlasRegion, levelCount>> retired_;
    bool showedRetired_ = false;
    AtlasRegion white_;
    std::optional<std::chrono::microseconds> decodeWait_;
    bool waitingForAll_ = false;
    std::chrono::microseconds waitLeft_{0};
    bool incomplete_ = false;
    bool waited_ = false;
    float pixelsPerUnit_ = 1;
    std::size_t pageBudget_ = 2;
    bool justEmptied_ = false;
    std::size_t freshStarts_ = 0;
    std::int64_t frame_ = 0;
    // Last, so that it stops before the entries that wait for it go.
    WorkerThread decoder_;
};

} // namespace platform
