/*
 * Keeps rasterised glyphs in atlas pages under a key of font, character, pixel size and
 * thickening. Find serves a frame at once, while Queue and RasteriseQueued do the same work ahead
 * of need. Both paths share the entries and page groups, and an entry counts only while the pages
 * still hold its tag.
 */
#include "Platform/Graphics/GlyphCache.h"

#include "Platform/Core/FrameCosts.h"
#include "Platform/Core/Numbers.h"
#include "Platform/Graphics/Font.h"

namespace platform {

GlyphCache::Key GlyphCache::KeyOf(const Font& font, char32_t character, int pixelSize, float spread) {
    // Rounding to quarters lets near-equal spreads share a glyph: 1.3 becomes 5 and is rasterised
    // as 1.25.
    return {font.ObjectId(), character, pixelSize, RoundToEven(spread * 4)};
}

GlyphImage GlyphCache::Rasterise(const Font& font, const Key& key) {
    const CostSpan span(FrameCost::Glyphs);
    return font.Rasterise(key.character, key.pixelSize, float(key.spreadInQuarters) / 4);
}

std::uint64_t GlyphCache::LookOf(const Key& key) {
    // The character is left out, so that all characters of a look share one page group.
    return key.font * 0x9E3779B97F4A7C15ull ^
           (std::uint64_t(std::uint32_t(key.pixelSize)) << 16 | std::uint32_t(key.spreadInQuarters & 0xFFFF));
}

GlyphCache::Entry GlyphCache::Pack(const Key& key, const GlyphImage& image) {
    if (!(image.bitmap.width > 0)) return {};
    return EntryOf(image, pages_.Pack(image.bitmap, {}, &looks_[LookOf(key)]));
}

GlyphCache::Entry GlyphCache::EntryOf(const GlyphImage& image, const PackedRegion& packed) {
    const Vec2 size(image.bitmap.width, image.bitmap.height);
    // The image's top edge becomes the rectangle's lower edge: top 10 and height 12 give y = -2.
    return {{packed.region, {float(image.left), float(image.top) - size.y, size.x, size.y}}, packed.tag};
}

bool GlyphCache::IsAtHand(const Key& key) const {
    const auto found = glyphs_.find(key);
    return found != glyphs_.end() && pages_.Holds(found->second.tag);
}

const AtlasGlyph& GlyphCache::Find(const Font& font, char32_t character, int pixelSize, float spread,
                                   bool& rasterised) {
    const auto [found, isNew] = glyphs_.try_emplace(KeyOf(font, character, pixelSize, spread));
    Entry& entry = found->second;
    if (isNew || !pages_.Holds(entry.tag)) {
        if (!isNew) pages_.Missed(entry.tag);
        rasterised = true;
        entry = Pack(found->first, Rasterise(font, found->first));
    }
    // This comes after any repacking, because Pack replaces the tag.
    pages_.Shown(entry.tag);
    return entry.glyph;
}

void GlyphCache::Queue(std::shared_ptr<const Font> font, char32_t character, int pixelSize, float spread) {
    const Key key = KeyOf(*font, character, pixelSize, spread);
    if (!IsAtHand(key)) queue_.push_back({std::move(font), key});
}

void GlyphCache::RasteriseQueued(std::chrono::microseconds time) {
    using namespace std::chrono;
    const auto start = steady_clock::now();
    // Time is checked between glyphs, so the last one may overrun it.
    while (!queue_.empty() && steady_clock::now() - start < time) {
        const Waiting queued = std::move(queue_.front());
        queue_.pop_front();
        // Queue does not look for repeats in the queue; this skips them, and glyphs that Find has
        // packed since.
        if (IsAtHand(queued.key)) continue;
        const GlyphImage image = Rasterise(*queued.font, queued.key);
        if (image.bitmap.width == 0) {
            glyphs_.insert_or_assign(queued.key, Entry{});
        } else if (const auto packed = pages_.PackInFreeRoom(image.bitmap, {}, &looks_[LookOf(queued.key)])) {
            glyphs_.insert_or_assign(queued.key, EntryOf(image, *packed));
        }
    }
}

} // namespace platform
