#pragma once

#include "Platform/Graphics/AtlasPages.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>

namespace platform {

class Font;
struct GlyphImage;

struct AtlasGlyph {
    AtlasRegion region;
    /// In pixels from the pen, with y upwards.
    Rect rect;
};

/// The glyphs that texts have asked for, each rasterised once at its pixel size and thickening and packed into the
/// atlas's pages, and a queue of those that are likely to be asked for soon. The glyphs of one look, which texts show
/// together, go into one page as far as it holds them. A glyph whose page was cleared is rasterised again when it is
/// next asked for or read ahead.
class GlyphCache {
public:
    explicit GlyphCache(AtlasPages& pages) : pages_(pages) {}

    /// The glyph for a frame that shows it. `rasterised` is set when it had to be rasterised now.
    const AtlasGlyph& Find(const Font& font, char32_t character, int pixelSize, float spread, bool& rasterised);
    /// Queues a glyph to be rasterised ahead. One at hand is skipped.
    void Queue(std::shared_ptr<const Font> font, char32_t character, int pixelSize, float spread);
    /// Rasterises queued glyphs for about that long. They take only what room the pages have without clearing one or
    /// passing the budget, so that reading ahead never drops what shows: a glyph that finds none is left for the text
    /// that asks for it.
    void RasteriseQueued(std::chrono::microseconds time);
    std::size_t Queued() const { return queue_.size(); }

private:
    struct Key {
        std::uint64_t font;
        char32_t character;
        int pixelSize;
        int spreadInQuarters;

        bool operator==(const Key&) const = default;
    };

    /// A text looks its glyphs up every frame.
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            std::uint64_t hash = key.font * 0x9E3779B97F4A7C15ull;
            hash ^= (std::uint64_t(key.character) << 32 | std::uint32_t(key.pixelSize) << 12 |
                     std::uint32_t(key.spreadInQuarters & 0xFFF)) +
                    0x7F4A7C15 + (hash << 6) + (hash >> 2);
            return std::size_t(hash);
        }
    };

    struct Entry {
        AtlasGlyph glyph;
        PageTag tag;
    };

    struct Waiting {
        std::shared_ptr<const Font> font;
        Key key;
    };

    static Key KeyOf(const Font& font, char32_t character, int pixelSize, float spread);
    static GlyphImage Rasterise(const Font& font, const Key& key);
    /// Packs a glyph that is shown, with the others of its look.
    Entry Pack(const Key& key, const GlyphImage& image);
    static Entry EntryOf(const GlyphImage& image, const PackedRegion& packed);
    /// The glyphs of one font at one pixel size and thickening.
    static std::uint64_t LookOf(const Key& key);
    bool IsAtHand(const Key& key) const;

    AtlasPages& pages_;
    std::unordered_map<Key, Entry, KeyHash> glyphs_;
    std::unordered_map<std::uint64_t, PageGroup> looks_;
    std::deque<Waiting> queue_;
};

} // namespace platform
