#include "Platform/Graphics/Atlas.h"

#include "Platform/Core/FrameCosts.h"
#include "Platform/Core/Log.h"
#include "Platform/Graphics/Font.h"
#include "Platform/Graphics/Sprite.h"
#include "Platform/Graphics/Texture.h"

#include <algorithm>

namespace platform {
namespace {

constexpr int pageSide = 2048;
/// Pages after the first are smaller, since they are seldom full: most of the art of a screen is in the first.
constexpr int laterPageSide = 1024;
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
    pixelsPerUnit_ = pixelsPerUnit;
    rasterisedGlyphs_ = false;
    waitLeft_ = decodeWait_.value_or(std::chrono::microseconds(0));
    incomplete_ = false;
    waited_ = false;
    ++frame_;
    replaced_.clear();
    std::erase_if(decodingPacked_, [this](std::uint64_t sprite) {
        Packed& entry = packed_.at(sprite);
        if (entry.decoding.valid() && entry.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            FinishPacking(entry);
        }
        return !entry.decoding.valid();
    });
    std::erase_if(standalone_, [this](const auto& entry) {
        return !entry.second.source.IsAlive() || frame_ - entry.second.lastFrame > FramesUntilRelease;
    });
    // Read ahead, or left for a later frame: at hand before they are looked up.
    for (auto& [sprite, entry] : standalone_) {
        if (entry.decoding.valid() && entry.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            Guarded([&] { Upload(entry, entry.decoding.get()); });
        }
    }

    // Each sprite shows from there only while it is being read again, so they go soon.
    if (!retiredPages_.empty() && !std::exchange(showedRetired_, false)) {
        retiredPages_.clear();
        retired_.clear();
    }

    // Pages only fill up, so past the budget they start afresh. The budget always exceeds what one frame needs.
    if (std::exchange(justEmptied_, false)) pageBudget_ = pages_.size() + 1;
    if (pages_.size() <= pageBudget_) return;
    retiredPages_ = std::move(pages_);
    retired_.clear();
    for (const auto& [sprite, entry] : packed_) {
        if (std::ranges::any_of(entry.levels, [](const AtlasRegion& region) { return region.texture; }))
            retired_.emplace(sprite, entry.levels);
    }
    showedRetired_ = false;
    pages_.clear();
    packed_.clear();
    decodingPacked_.clear();
    refining_.clear();
    glyphs_.clear();
    white_ = {};
    justEmptied_ = true;
    ++freshStarts_;
}

AtlasRegion Atlas::RegionOf(const Sprite& sprite, float shownScale) {
    if (sprite.SourceTexture()) return RegionOf(*sprite.SourceTexture(), shownScale);
    const int level = LevelFor(shownScale / sprite.PixelsPerUnit(), levelCount);
    const int levelAtRest = LevelFor(pixelsPerUnit_ / sprite.PixelsPerUnit(), levelCount);
    if (StandsAlone(sprite, std::min(level, levelAtRest)) && !ShowsPackedMeanwhile(sprite, level, levelAtRest))
        return RegionOfStandalone(sprite, level, levelAtRest);
    return RegionOfPacked(sprite, level, levelAtRest);
}

bool Atlas::ShowsPackedMeanwhile(const Sprite& sprite, int level, int levelAtRest) {
    if (StandsAlone(sprite, levelAtRest)) return false;
    const auto packed = packed_.find(sprite.ObjectId());
    if (packed == packed_.end() || packed->second.finestLevel == levelCount) return false;
    if (const auto alone = standalone_.find(sprite.ObjectId()); alone != standalone_.end())
        return !alone->second.texture;
    if (LevelToRead(sprite.ObjectId(), level, levelAtRest, packed->second.finestLevel) == levelCount) return true;
    // It has stayed large: it is read finer, to stand alone, while what is packed shows.
    Standalone& entry = standalone_[sprite.ObjectId()];
    entry.source = sprite.GetLifetime();
    entry.lastFrame = frame_;
    StartDecoding(sprite, entry, level);
    return true;
}

bool Atlas::StandsAlone(const Sprite& sprite, int level) {
    const float longestSide = std::max(sprite.Size().x, sprite.Size().y) * sprite.PixelsPerUnit();
    return longestSide / float(1 << level) > largestPackedSide;
}

void Atlas::Prefetch(const Sprite& sprite) {
    if (sprite.SourceTexture()) return;
    const int levelAtRest = LevelFor(pixelsPerUnit_ / sprite.PixelsPerUnit(), levelCount);
    if (StandsAlone(sprite, levelAtRest)) {
        // It counts as used whenever it is asked for, so it goes like any other once nobody wants it for long.
        Standalone& entry = standalone_[sprite.ObjectId()];
        entry.source = sprite.GetLifetime();
        entry.lastFrame = std::max(entry.lastFrame, frame_);
        if (!entry.decoding.valid() && entry.level == levelCount) StartDecoding(sprite, entry, levelAtRest);
        return;
    }
    // Once only: what is read ahead again and again would fill the pages past their budget, which would empty them
    // again and again.
    if (!prefetchedPacked_.insert(sprite.ObjectId()).second) return;
    Packed& entry = packed_[sprite.ObjectId()];
    if (!entry.decoding.valid() && entry.finestLevel == levelCount) StartDecoding(sprite, entry, levelAtRest);
}

int Atlas::LevelToRead(std::uint64_t sprite, int wanted, int atRest, int present) {
    if (present == levelCount) return atRest;
    if (wanted >= present) {
        refining_.erase(sprite);
        return levelCount;
    }
    Refining& streak = refining_[sprite];
    if (frame_ - streak.lastFrame > 1) streak.firstFrame = frame_;
    streak.lastFrame = frame_;
    return frame_ - streak.firstFrame >= FramesUntilRefined ? wanted : levelCount;
}

// In both cases the level is noted before the file is read, so that a damaged one is reported only once.
AtlasRegion Atlas::RegionOfPacked(const Sprite& sprite, int level, int levelAtRest) {
    Packed& entry = packed_[sprite.ObjectId()];
    const int finest =
        entry.decoding.valid() ? levelCount : LevelToRead(sprite.ObjectId(), level, levelAtRest, entry.finestLevel);
    // Finer than that, it stands alone.
    if (finest < entry.finestLevel && !StandsAlone(sprite, finest)) {
        StartDecoding(sprite, entry, finest);
    }
    if (entry.decoding.valid()) {
        // Packed before the pages started afresh, it shows from the old ones meanwhile, as a coarser level would.
        const bool retired = entry.decodingFrom == levelCount && retired_.contains(sprite.ObjectId());
        if (!IsReady(entry.decoding, entry.decodingFrom < levelCount || retired)) {
            if (retired) return RetiredRegion(sprite.ObjectId(), level);
            return entry.levels[std::min(std::max(level, entry.decodingFrom), levelCount - 1)];
        }
        FinishPacking(entry);
    }
    return entry.levels[std::min(std::max(level, entry.finestLevel), levelCount - 1)];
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

AtlasRegion Atlas::RetiredRegion(std::uint64_t sprite, int level) {
    const auto found = retired_.find(sprite);
    if (found == retired_.end()) return {};
    const AtlasRegion region = Nearest(found->second, level);
    showedRetired_ = showedRetired_ || region.texture;
    return region;
}

void Atlas::StartDecoding(const Sprite& sprite, Packed& entry, int finest) {
    const int present = std::exchange(entry.finestLevel, finest);
    entry.decodingFrom = present;
    Guarded([&] {
        entry.decoding = decoder_.Run([read = sprite.PixelReader(finest), finest, present] {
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
    Guarded([&] { entry.decoding = decoder_.Run([read = sprite.PixelReader(level)] { return Prepare(read()); }); });
}

void Atlas::FinishPacking(Packed& entry) {
    Guarded([&] {
        const std::vector<Decoded> levels = entry.decoding.get();
        for (std::size_t i = 0; i < levels.size(); ++i)
            entry.levels[entry.finestLevel + i] = Pack(levels[i].pixels, levels[i].solid);
    });
}

AtlasRegion Atlas::RegionOfStandalone(const Sprite& sprite, int level, int levelAtRest) {
    Standalone& entry = standalone_[sprite.ObjectId()];
    const int finest =
        entry.decoding.valid() ? levelCount : LevelToRead(sprite.ObjectId(), level, levelAtRest, entry.level);
    if (finest < entry.level) StartDecoding(sprite, entry, finest);
    // Until it has a texture of its own, what is packed of it shows, as a coarser level would: it may have packed at
    // another scale of the window, or before the pages started afresh.
    AtlasRegion packed;
    if (!entry.texture) {
        const auto found = packed_.find(sprite.ObjectId());
        if (found != packed_.end()) packed = Nearest(found->second.levels, level);
        if (!packed.texture) packed = RetiredRegion(sprite.ObjectId(), level);
    }
    if (entry.decoding.valid() && IsReady(entry.decoding, entry.texture || packed.texture))
        Guarded([&] { Upload(entry, entry.decoding.get()); });
    const AtlasRegion own = Use(entry, sprite);
    return own.texture ? own : packed;
}

template <class T>
bool Atlas::IsReady(std::future<T>& decoding, bool coarserAtHand) {
    using namespace std::chrono;
    if (!decodeWait_ || waitingForAll_) {
        waited_ = waited_ || decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
        decoding.wait();
        return true;
    }
    const CostSpan span(FrameCost::DecodeWait);
    const auto start = steady_clock::now();
    // A finer level that is on its way is not worth a wait: the coarser one has shown for a while already.
    const bool ready = decoding.wait_for(coarserAtHand ? microseconds(0) : waitLeft_) == std::future_status::ready;
    waitLeft_ -= std::min(waitLeft_, duration_cast<microseconds>(steady_clock::now() - start));
    incomplete_ |= !ready;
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
    if (!white_.texture) white_ = Pack(Bitmap(1, 1, {255, 255, 255, 255}), {0, 0, 1, 1});
    return white_;
}

Atlas::GlyphKey Atlas::KeyOf(const Font& font, char32_t character, int pixelSize, float spread) {
    return {font.ObjectId(), character, pixelSize, RoundToEven(spread * 4)};
}

GlyphImage Atlas::Rasterise(const Font& font, const GlyphKey& key) {
    const CostSpan span(FrameCost::Glyphs);
    return font.Rasterise(key.character, key.pixelSize, float(key.spreadInQuarters) / 4);
}

AtlasGlyph Atlas::PackGlyph(const GlyphImage& image) {
    const Vec2 size(image.bitmap.width, image.bitmap.height);
    if (!(size.x > 0)) return {};
    return {Pack(image.bitmap), {float(image.left), float(image.top) - size.y, size.x, size.y}};
}

const AtlasGlyph& Atlas::GlyphOf(const Font& font, char32_t character, int pixelSize, float spread) {
    const auto [entry, isNew] = glyphs_.try_emplace(KeyOf(font, character, pixelSize, spread));
    if (isNew) {
        rasterisedGlyphs_ = true;
        entry->second = PackGlyph(Rasterise(font, entry->first));
    }
    return entry->second;
}

void Atlas::PrefetchGlyph(std::shared_ptr<const Font> font, char32_t character, int pixelSize, float spread) {
    const GlyphKey key = KeyOf(*font, character, pixelSize, spread);
    if (!glyphs_.contains(key)) glyphQueue_.push_back({std::move(font), key});
}

void Atlas::RasterisePrefetchedGlyphs(std::chrono::microseconds budget) {
    using namespace std::chrono;
    if (rasterisedGlyphs_ || incomplete_) return;
    const auto start = steady_clock::now();
    while (!glyphQueue_.empty() && steady_clock::now() - start < budget) {
        const QueuedGlyph queued = std::move(glyphQueue_.front());
        glyphQueue_.pop_front();
        if (glyphs_.contains(queued.key)) continue;
        const GlyphImage image = Rasterise(*queued.font, queued.key);
        // Padded by a pixel all round, as packed.
        const int width = image.bitmap.width + 2;
        const int height = image.bitmap.height + 2;
        const bool roomLeft = pages_.size() + 1 < pageBudget_ || image.bitmap.width == 0 ||
                              (!pages_.empty() && pages_.back().Fits(width, height));
        if (!roomLeft) {
            glyphQueue_.clear();
            return;
        }
        glyphs_.emplace(queued.key, PackGlyph(image));
    }
}

void Atlas::MakeNextPageAhead() {
    constexpr float nearlyFull = 0.75f;
    if (nextPage_ || rasterisedGlyphs_ || incomplete_ || !glyphQueue_.empty() || pages_.empty()) return;
    if (pages_.size() >= pageBudget_ || pages_.back().Filled() < nearlyFull) return;
    const CostSpan span(FrameCost::Uploads);
    nextPage_ = backend_.CreateTexture(laterPageSide, laterPageSide);
}

float Atlas::Page::Filled() const {
    std::int64_t taken = 0;
    for (const Skyline& run : skyline) taken += std::int64_t(run.y) * run.width;
    return float(taken) / (float(side) * float(side));
}

Atlas::Page::Page(std::unique_ptr<BackendTexture> texture, int side)
    : texture(std::move(texture)), side(side), skyline{{0, 0, side}} {}

std::optional<Atlas::Page::Spot> Atlas::Page::Find(int width, int height) const {
    std::optional<Spot> best;
    for (std::size_t first = 0; first < skyline.size() && skyline[first].x + width <= side; ++first) {
        // The picture rests on the highest of the runs that it spans.
        int top = 0;
        for (std::size_t i = first; i < skyline.size() && skyline[i].x < skyline[first].x + width; ++i) {
            top = std::max(top, skyline[i].y);
        }
        if (top + height <= side && (!best || top < best->corner.y)) best = Spot{{skyline[first].x, top}, first};
    }
    return best;
}

bool Atlas::Page::Fits(int width, int height) const {
    return Find(width, height).has_value();
}

std::optional<glm::ivec2> Atlas::Page::Place(int width, int height) {
    const std::optional<Spot> spot = Find(width, height);
    if (!spot) return std::nullopt;
    const glm::ivec2 best = spot->corner;
    const std::size_t bestFirst = spot->firstRun;

    const int right = best.x + width;
    std::size_t end = bestFirst;
    while (end < skyline.size() && skyline[end].x + skyline[end].width <= right) ++end;
    if (end < skyline.size() && skyline[end].x < right) {
        skyline[end].width -= right - skyline[end].x;
        skyline[end].x = right;
    }
    skyline.erase(skyline.begin() + std::ptrdiff_t(bestFirst), skyline.begin() + std::ptrdiff_t(end));
    skyline.insert(skyline.begin() + std::ptrdiff_t(bestFirst), {best.x, best.y + height, width});
    for (std::size_t i = 1; i < skyline.size();) {
        if (skyline[i - 1].y == skyline[i].y) {
            skyline[i - 1].width += skyline[i].width;
            skyline.erase(skyline.begin() + std::ptrdiff_t(i));
        } else {
            ++i;
        }
    }
    return best;
}

AtlasRegion Atlas::Pack(const Bitmap& pixels, const Rect& solid) {
    const CostSpan span(FrameCost::Uploads);
    const Bitmap padded = pixels.Padded();
    if (std::max(padded.width, padded.height) > pageSide) throw ArgumentError("The picture is too large for an atlas");
    std::optional<glm::ivec2> place;
    if (!pages_.empty()) place = pages_.back().Place(padded.width, padded.height);
    if (!place) {
        const bool small = !pages_.empty() && std::max(padded.width, padded.height) <= laterPageSide;
        const int side = small ? laterPageSide : pageSide;
        std::unique_ptr<BackendTexture> texture =
            small && nextPage_ ? std::move(nextPage_) : backend_.CreateTexture(side, side);
        pages_.emplace_back(std::move(texture), side);
        place = pages_.back().Place(padded.width, padded.height);
    }
    const Page& page = pages_.back();
    page.texture->Write(padded, place->x, place->y);
    const Vec2 corner = Vec2(*place) + 1.0f;
    const auto side = float(page.side);
    const Rect solidPoints = Rect::FromCorners((corner + solid.Min()) / side, (corner + solid.Max()) / side);
    return {page.texture.get(), corner / side, (corner + Vec2(pixels.width, pixels.height)) / side, false,
            solid.width > 0 && solid.height > 0 ? solidPoints : Rect{}};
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
    entry.texture->Write(decoded.pixels, 0, 0);
}

AtlasRegion Atlas::Use(Standalone& entry, const Tracked& source) const {
    entry.source = source.GetLifetime();
    entry.lastFrame = frame_;
    return {entry.texture.get(), Vec2(0), Vec2(1), entry.opaque, entry.solid};
}

} // namespace platform
