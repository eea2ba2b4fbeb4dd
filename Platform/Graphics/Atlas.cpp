#include "Platform/Graphics/Atlas.h"

#include "Platform/Core/FrameCosts.h"
#include "Platform/Core/Log.h"
#include "Platform/Graphics/Font.h"
#include "Platform/Graphics/Sprite.h"
#include "Platform/Graphics/Texture.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr float largestPackedSide = 600;

/// How often to halve a picture of which each pixel covers that many on the screen. Linear filtering copes with
/// shrinking to a little over a half, and enlarging by a seventh does not show.
int LevelFor(float scale, int levelCount) {
    int level = 0;
    for (; level + 1 < levelCount && scale < 0.57f; ++level) scale *= 2;
    return level;
}

} // namespace

void Atlas::BeginFrame(float pixelsPerUnit) {
    frame_ = {.number = frame_.number + 1,
              .pixelsPerUnit = pixelsPerUnit,
              .waitLeft = decodeWait_.value_or(std::chrono::microseconds(0))};
    if (pixelsPerUnit != restScaleFor_) {
        restScaleFor_ = pixelsPerUnit;
        finestAtRest_ = 0;
    }
    // Sprites are read at whole halvings of their files, so the pixels packed for a window may be finer than the
    // window: art of one and a half pixels to the unit stays whole in a window of one, and takes four times what it
    // takes at three quarters. The budget follows what is packed, and never falls below what the window's scale gives.
    pages_.BeginFrame(std::max(pixelsPerUnit, finestAtRest_));
    replaced_.clear();
    std::erase_if(decodingPacked_, [this](std::uint64_t sprite) {
        Packed& entry = packed_.at(sprite);
        if (entry.decoding.valid() && entry.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            FinishPacking(entry);
        }
        return !entry.decoding.valid();
    });
    std::erase_if(standalone_, [this](const auto& entry) {
        return !entry.second.source.IsAlive() ||
               (!entry.second.readAhead && frame_.number - entry.second.lastFrame > FramesUntilRelease);
    });
    // Read ahead, or left for a later frame: at hand before they are looked up.
    for (auto& [sprite, entry] : standalone_) {
        if (entry.decoding.valid() && entry.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            Guarded([&] { Upload(entry, entry.decoding.get()); });
        }
    }
}

AtlasRegion Atlas::RegionOf(const Sprite& sprite, float shownScale) {
    if (sprite.SourceTexture()) return RegionOf(*sprite.SourceTexture(), shownScale);
    const int level = LevelFor(shownScale / sprite.PixelsPerUnit(), levelCount);
    const int levelAtRest = LevelAtRest(sprite);
    if (StandsAlone(sprite, std::min(level, levelAtRest)) && !ShowsPackedMeanwhile(sprite, level, levelAtRest))
        return RegionOfStandalone(sprite, level, levelAtRest);
    return RegionOfPacked(sprite, level, levelAtRest);
}

bool Atlas::ShowsPackedMeanwhile(const Sprite& sprite, int level, int levelAtRest) {
    if (StandsAlone(sprite, levelAtRest)) return false;
    const auto packed = packed_.find(sprite.ObjectId());
    if (packed == packed_.end() || packed->second.finestLevel == levelCount || Lost(packed->second)) return false;
    if (const auto alone = standalone_.find(sprite.ObjectId()); alone != standalone_.end())
        return !alone->second.texture;
    if (LevelToRead(sprite.ObjectId(), level, levelAtRest, packed->second.finestLevel) == levelCount) return true;
    // It has stayed large: it is read finer, to stand alone, while what is packed shows.
    Standalone& entry = standalone_[sprite.ObjectId()];
    entry.source = sprite.GetLifetime();
    entry.lastFrame = frame_.number;
    StartDecoding(sprite, entry, level);
    return true;
}

int Atlas::LevelAtRest(const Sprite& sprite) {
    const int level = LevelFor(frame_.pixelsPerUnit / sprite.PixelsPerUnit(), levelCount);
    finestAtRest_ = std::max(finestAtRest_, sprite.PixelsPerUnit() / float(1 << level));
    return level;
}

bool Atlas::StandsAlone(const Sprite& sprite, int level) {
    const float longestSide = std::max(sprite.Size().x, sprite.Size().y) * sprite.PixelsPerUnit();
    return longestSide / float(1 << level) > largestPackedSide;
}

void Atlas::Prefetch(const Sprite& sprite, bool toShow) {
    if (sprite.SourceTexture()) return;
    const int levelAtRest = LevelAtRest(sprite);
    if (StandsAlone(sprite, levelAtRest)) {
        // Until it first shows it stays, since a screen read ahead once may open long after. Once it has shown, it
        // counts as used whenever it is asked for, and goes like any other once nobody wants it for long.
        Standalone& entry = standalone_[sprite.ObjectId()];
        entry.source = sprite.GetLifetime();
        entry.lastFrame = std::max(entry.lastFrame, frame_.number);
        // About to show finer than it is at hand, as once the window has grown, it is read at its new size. Read
        // ahead, it waits for the decoder's spare time; about to show, it does not.
        if (!entry.decoding.valid() && (entry.level == levelCount || (toShow && entry.level > levelAtRest))) {
            entry.readAhead = !toShow;
            StartDecoding(sprite, entry, levelAtRest);
        }
        return;
    }
    Packed& entry = packed_[sprite.ObjectId()];
    if (entry.decoding.valid()) {
        entry.readAhead = entry.readAhead && !toShow;
        return;
    }
    if (Lost(entry)) Forget(entry);
    if (entry.finestLevel < levelCount) {
        for (int level = entry.finestLevel; level < levelCount; ++level) pages_.Shown(entry.pages[level]);
        if (toShow && entry.finestLevel > levelAtRest) {
            entry.readAhead = false;
            StartDecoding(sprite, entry, levelAtRest);
        }
        return;
    }
    const Vec2 size = sprite.Size() * sprite.PixelsPerUnit() / float(1 << levelAtRest);
    if (!toShow && !pages_.HasRoomFor(int(std::ceil(size.x)), int(std::ceil(size.y)))) return;
    entry.readAhead = !toShow;
    StartDecoding(sprite, entry, levelAtRest);
}

bool Atlas::IsAtHand(const Sprite& sprite) const {
    if (sprite.SourceTexture()) return true;
    const int levelAtRest = LevelFor(frame_.pixelsPerUnit / sprite.PixelsPerUnit(), levelCount);
    if (StandsAlone(sprite, levelAtRest)) {
        const auto alone = standalone_.find(sprite.ObjectId());
        return alone != standalone_.end() && alone->second.texture && !alone->second.decoding.valid() &&
               alone->second.level <= levelAtRest;
    }
    const auto packed = packed_.find(sprite.ObjectId());
    return packed != packed_.end() && !packed->second.decoding.valid() && packed->second.finestLevel <= levelAtRest &&
           !Lost(packed->second);
}

void Atlas::Release(const Sprite& sprite) {
    standalone_.erase(sprite.ObjectId());
}

bool Atlas::StandsAloneAtRest(const Sprite& sprite) const {
    return !sprite.SourceTexture() &&
           StandsAlone(sprite, LevelFor(frame_.pixelsPerUnit / sprite.PixelsPerUnit(), levelCount));
}

int Atlas::LevelToRead(std::uint64_t sprite, int wanted, int atRest, int present) {
    if (present == levelCount) return atRest;
    if (wanted >= present) {
        refining_.erase(sprite);
        return levelCount;
    }
    Refining& streak = refining_[sprite];
    if (frame_.number - streak.lastFrame > 1) streak.firstFrame = frame_.number;
    streak.lastFrame = frame_.number;
    return frame_.number - streak.firstFrame >= FramesUntilRefined ? wanted : levelCount;
}

bool Atlas::Lost(const Packed& entry) const {
    return std::ranges::any_of(entry.pages, [this](PageTag tag) { return !pages_.Holds(tag); });
}

void Atlas::Forget(Packed& entry) {
    for (int level = 0; level < levelCount; ++level) {
        if (!pages_.Holds(entry.pages[level])) {
            entry.levels[level] = {};
            entry.pages[level] = {};
        }
    }
    if (entry.decoding.valid()) {
        entry.decodingFrom = levelCount;
        return;
    }
    entry = {};
}

AtlasRegion Atlas::Show(Packed& entry, int level) {
    pages_.Shown(entry.pages[level]);
    return entry.levels[level];
}

// In both cases the level is noted before the file is read, so that a damaged one is reported only once.
AtlasRegion Atlas::RegionOfPacked(const Sprite& sprite, int level, int levelAtRest) {
    Packed& entry = packed_[sprite.ObjectId()];
    // What went with a page that was cleared is read again. Read ahead, it takes what room it needs now.
    if (Lost(entry)) {
        for (const PageTag tag : entry.pages) pages_.Missed(tag);
        Forget(entry);
    }
    entry.readAhead = false;
    const int finest =
        entry.decoding.valid() ? levelCount : LevelToRead(sprite.ObjectId(), level, levelAtRest, entry.finestLevel);
    // Finer than that, it stands alone.
    if (finest < entry.finestLevel && !StandsAlone(sprite, finest)) {
        StartDecoding(sprite, entry, finest);
    }
    if (entry.decoding.valid()) {
        if (!IsReady(entry.decoding, entry.decodingFrom < levelCount)) {
            return Show(entry, std::min(std::max(level, entry.decodingFrom), levelCount - 1));
        }
        FinishPacking(entry);
        // The coarser levels that it was to join went meanwhile: it is read again from the start.
        if (Lost(entry)) {
            Forget(entry);
            frame_.leftOut = true;
            return {};
        }
    }
    return Show(entry, std::min(std::max(level, entry.finestLevel), levelCount - 1));
}

AtlasRegion Atlas::Nearest(const std::array<AtlasRegion, levelCount>& levels, int level) {
    // Coarser first, as a level being read shows; a finer one shrinks further.
    int nearest = level;
    while (nearest < levelCount && !levels[nearest].texture) ++nearest;
    if (nearest == levelCount) {
        nearest = std::max(level - 1, 0);
        while (nearest > 0 && !levels[nearest].texture) --nearest;
    }
    return levels[nearest];
}

void Atlas::StartDecoding(const Sprite& sprite, Packed& entry, int finest) {
    const int present = std::exchange(entry.finestLevel, finest);
    entry.decodingFrom = present;
    Guarded([&] {
        entry.decoding = Decode(entry.readAhead, [read = sprite.PixelReader(finest), finest, present] {
            std::vector<Decoded> levels;
            Bitmap pixels = read();
            for (int i = finest; i < present; ++i) {
                if (i > finest) pixels = pixels.Halved();
                pixels.BleedColors();
                levels.push_back({pixels, false, pixels.SolidPart()});
            }
            return levels;
        });
    });
    if (entry.decoding.valid()) decodingPacked_.push_back(sprite.ObjectId());
}

void Atlas::StartDecoding(const Sprite& sprite, Standalone& entry, int level) {
    entry.level = level;
    Guarded([&] {
        entry.decoding = Decode(entry.readAhead, [read = sprite.PixelReader(level)] { return Prepare(read()); });
    });
}

void Atlas::FinishPacking(Packed& entry) {
    Guarded([&] {
        const std::vector<Decoded> levels = entry.decoding.get();
        // Read ahead, it must not clear what may show: it is read again when it does.
        if (entry.readAhead && !levels.empty() &&
            !pages_.HasRoomFor(levels.front().pixels.width, levels.front().pixels.height)) {
            entry = {};
            return;
        }
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const PackedRegion packed = pages_.Pack(levels[i].pixels, levels[i].solid);
            entry.levels[entry.finestLevel + i] = packed.region;
            entry.pages[entry.finestLevel + i] = packed.tag;
        }
    });
}

AtlasRegion Atlas::RegionOfStandalone(const Sprite& sprite, int level, int levelAtRest) {
    Standalone& entry = standalone_[sprite.ObjectId()];
    entry.readAhead = false;
    const int finest =
        entry.decoding.valid() ? levelCount : LevelToRead(sprite.ObjectId(), level, levelAtRest, entry.level);
    if (finest < entry.level) StartDecoding(sprite, entry, finest);
    // Until it has a texture of its own, what is packed of it shows, as a coarser level would: it may have packed at
    // another scale of the window.
    AtlasRegion packed;
    if (!entry.texture) {
        if (const auto found = packed_.find(sprite.ObjectId()); found != packed_.end() && !Lost(found->second)) {
            packed = Nearest(found->second.levels, level);
            for (int i = 0; i < levelCount; ++i) {
                if (found->second.levels[i].texture == packed.texture) pages_.Shown(found->second.pages[i]);
            }
        }
    }
    if (entry.decoding.valid() && IsReady(entry.decoding, entry.texture || packed.texture))
        Guarded([&] { Upload(entry, entry.decoding.get()); });
    const AtlasRegion own = Use(entry, sprite);
    return own.texture ? own : packed;
}

template <class T>
bool Atlas::IsReady(std::future<T>& decoding, bool coarserAtHand) {
    using namespace std::chrono;
    if (!decodeWait_ || frame_.waitsForAll) {
        frame_.waited = frame_.waited || decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
        decoding.wait();
        return true;
    }
    const CostSpan span(FrameCost::DecodeWait);
    const auto start = steady_clock::now();
    // A finer level that is on its way is not worth a wait: the coarser one has shown for a while already.
    const bool ready =
        decoding.wait_for(coarserAtHand ? microseconds(0) : frame_.waitLeft) == std::future_status::ready;
    frame_.waitLeft -= std::min(frame_.waitLeft, duration_cast<microseconds>(steady_clock::now() - start));
    frame_.leftOut |= !ready;
    return ready;
}

AtlasRegion Atlas::RegionOf(const Texture& texture, float shownScale) {
    const int level = LevelFor(shownScale, levelCount);
    Standalone& entry = standalone_[texture.ObjectId()];
    if (level < entry.level || entry.revision != texture.Revision()) {
        Bitmap pixels = texture.Pixels();
        for (int i = 0; i < level; ++i) pixels = pixels.Halved();
        Upload(entry, Prepare(std::move(pixels)));
        entry.level = level;
        entry.revision = texture.Revision();
    }
    return Use(entry, texture);
}

bool Atlas::IsKnownOpaque(const Sprite& sprite) const {
    const auto entry =
        standalone_.find(sprite.SourceTexture() ? sprite.SourceTexture()->ObjectId() : sprite.ObjectId());
    return entry != standalone_.end() && entry->second.texture && entry->second.opaque;
}

AtlasRegion Atlas::White() {
    if (!white_.region.texture || !pages_.Holds(white_.tag))
        white_ = pages_.Pack(Bitmap(1, 1, {255, 255, 255, 255}), {0, 0, 1, 1});
    pages_.Shown(white_.tag);
    return white_.region;
}

const AtlasGlyph& Atlas::GlyphOf(const Font& font, char32_t character, int pixelSize, float spread) {
    return glyphs_.Find(font, character, pixelSize, spread, frame_.rasterisedGlyphs);
}

void Atlas::PrefetchGlyph(std::shared_ptr<const Font> font, char32_t character, int pixelSize, float spread) {
    glyphs_.Queue(std::move(font), character, pixelSize, spread);
}

void Atlas::RasterisePrefetchedGlyphs(std::chrono::microseconds budget) {
    if (!frame_.rasterisedGlyphs && !frame_.leftOut) glyphs_.RasteriseQueued(budget);
}

bool Atlas::IsDecoding() const {
    return !decodingPacked_.empty() ||
           std::ranges::any_of(standalone_, [](const auto& entry) { return entry.second.decoding.valid(); });
}

std::size_t Atlas::StandaloneBytes() const {
    std::size_t bytes = 0;
    for (const auto& [sprite, entry] : standalone_) bytes += entry.texture ? entry.bytes : 0;
    return bytes;
}

void Atlas::MakeNextPageAhead() {
    if (!frame_.rasterisedGlyphs && !frame_.leftOut && glyphs_.Queued() == 0) pages_.MakeNextPageAhead();
}

Atlas::Decoded Atlas::Prepare(Bitmap pixels) {
    const bool opaque = pixels.IsOpaque();
    if (!opaque) pixels.BleedColors();
    const Rect solid = opaque ? Rect{0, 0, float(pixels.width), float(pixels.height)} : pixels.SolidPart();
    return {std::move(pixels), opaque, solid};
}

void Atlas::Upload(Standalone& entry, Decoded decoded) {
    entry.opaque = decoded.opaque;
    const Vec2 size(decoded.pixels.width, decoded.pixels.height);
    entry.solid = Rect::FromCorners(decoded.solid.Min() / size, decoded.solid.Max() / size);
    // This frame's earlier triangles may still point at the old texture.
    if (entry.texture) replaced_.push_back(std::move(entry.texture));
    const CostSpan span(FrameCost::Uploads);
    entry.texture = backend_.CreateTexture(decoded.pixels.width, decoded.pixels.height);
    entry.bytes = decoded.pixels.pixels.size() * sizeof(Pixel);
    entry.texture->Write(decoded.pixels, 0, 0);
}

AtlasRegion Atlas::Use(Standalone& entry, const Tracked& source) const {
    entry.source = source.GetLifetime();
    entry.lastFrame = frame_.number;
    return {entry.texture.get(), Vec2(0), Vec2(1), entry.opaque, entry.solid};
}

} // namespace platform
