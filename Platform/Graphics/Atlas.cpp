/*
 * Finds a place in a texture for the sprites, textures and glyphs to be drawn, and has sprite
 * files decoded at about the scale the window shows. BeginFrame comes first in a frame: it sets
 * the time that may go into waiting and collects finished decodings. RegionOf then sends a small
 * picture to pages shared with others and a large one to a texture of its own. Both ways start a
 * decoding where one is due, wait within limits and otherwise return what is at hand.
 */
#include "Platform/Graphics/Atlas.h"

#include "Platform/Core/FrameCosts.h"
#include "Platform/Core/Log.h"
#include "Platform/Graphics/Font.h"
#include "Platform/Graphics/PictureBands.h"
#include "Platform/Graphics/Sprite.h"
#include "Platform/Graphics/Texture.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr float largestPackedSide = 600;
/// Pixels this much coarser than asked for still count as the same scale, as the rounding of a size leaves them.
constexpr float sameScale = 0.99f;

/// How often to halve a picture of which each pixel covers that many on the screen. Linear filtering copes with
/// shrinking to a little over a half, and enlarging by a seventh does not show.
int LevelFor(float scale, int levelCount) {
    // A scale of 0.3 doubles once to 0.6 and gives level 1; 0.1 goes through 0.2 and 0.4 to 0.8
    // and gives 3, if there are that many levels.
    int level = 0;
    for (; level + 1 < levelCount && scale < 0.57f; ++level) scale *= 2;
    return level;
}

template <class T>
bool IsDone(const std::future<T>& decoding) {
    return decoding.valid() && decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace

// Gives a standalone decoding the wait_for and wait of a future, so that AwaitDecoding serves both
// kinds. While it waits, it writes the bands as they come, on the waiting thread.
struct Atlas::BandsWait {
    Atlas& atlas;
    Standalone& entry;

    // WriteBands clears entry.decoding once the picture is whole, so the pointer is tested first;
    // the loops below use it only after IsDone was false.
    bool IsDone() { return !entry.decoding || atlas.WriteBands(entry); }
    std::future_status wait_for(std::chrono::microseconds longest) {
        const auto until = std::chrono::steady_clock::now() + longest;
        while (!IsDone()) {
            const auto left = until - std::chrono::steady_clock::now();
            if (left <= left.zero()) return std::future_status::timeout;
            entry.decoding->Wait(std::chrono::duration_cast<std::chrono::microseconds>(left));
        }
        return std::future_status::ready;
    }
    void wait() {
        while (!IsDone()) entry.decoding->Wait(std::chrono::seconds(1));
    }
};

void Atlas::BeginFrame(float pixelsPerUnit) {
    frame_ = {.number = frame_.number + 1,
              .pixelsPerUnit = pixelsPerUnit,
              .waitLeft = decodeWait_.value_or(std::chrono::microseconds(0))};
    // Art is never held finer than its files, so a window finer than the art needs no more room than the art's scale.
    pages_.BeginFrame(finestArt_ > 0 ? std::min(pixelsPerUnit, finestArt_) : pixelsPerUnit);
    shownGroup_.reset();
    replaced_.clear();
    std::erase_if(decodingPacked_, [this](std::uint64_t sprite) {
        Packed& entry = packed_.at(sprite);
        // Packs what has become ready. A sprite that RegionOfPacked finished during the last frame
        // has no valid future any more and just leaves the list.
        if (IsDone(entry.decoding)) FinishPacking(entry);
        return !entry.decoding.valid();
    });
    // Read ahead or shown, a picture standing alone goes once nobody has asked for it for long.
    std::erase_if(standalone_, [this](const auto& entry) {
        return !entry.second.source.IsAlive() || frame_.number - entry.second.lastFrame > FramesUntilRelease;
    });
    // Read ahead, or left for a later frame: written as their rows come, and at hand once whole.
    for (auto& [sprite, entry] : standalone_) {
        if (entry.decoding) WriteBands(entry);
    }
}

// The level for a sprite drawn unscaled. With 100 pixels per unit in the file and 40 in the
// window, the scale of 0.4 doubles to 0.8, which makes it level 1.
int Atlas::RestLevel(const Sprite& sprite) const {
    return LevelFor(frame_.pixelsPerUnit / sprite.PixelsPerUnit(), levelCount);
}

// Pixels per unit that a level has once read. For a sprite of 100 in a window of 40, level 0 has
// 100 and level 2 has 25, while level 1, the one at rest, is cut from 50 to 40.
float Atlas::HeldScale(const Sprite& sprite, int level) const {
    const float file = sprite.PixelsPerUnit() / float(1 << level);
    // At rest a level may be up to half again as fine as the window shows it: it is shrunk to the window's scale.
    return level == RestLevel(sprite) ? std::min(file, frame_.pixelsPerUnit) : file;
}

bool Atlas::Suffices(float scale, const Sprite& sprite, int level) const {
    return scale > 0 && scale >= HeldScale(sprite, level) * sameScale;
}

// At 40 pixels per unit, a sprite 12 units wide takes 480 pixels and is packed; at 100 it would
// take 1200 and stand alone. Exactly 600 is still packed.
bool Atlas::StandsAlone(const Sprite& sprite, int level) const {
    return std::max(sprite.Size().x, sprite.Size().y) * HeldScale(sprite, level) > largestPackedSide;
}

// Counts how long a level has been wanted without a break. A skipped frame or another level starts
// the count again, while several calls within a frame change nothing, so a brief zoom reads
// nothing new.
bool Atlas::HasWantedLong(std::uint64_t sprite, int level) {
    Streak& streak = streaks_[sprite];
    if (frame_.number - streak.lastFrame > 1 || streak.level != level) streak = {frame_.number, frame_.number, level};
    streak.lastFrame = frame_.number;
    return frame_.number - streak.firstFrame >= FramesUntilRefined;
}

// With nothing read yet, the rest level is due at once, even under a zoom. After that, a level
// that is not held well enough is due only when HasWantedLong agrees.
std::optional<int> Atlas::LevelToRead(const Sprite& sprite, bool anyRead, float heldScale, int wanted, int rest) {
    if (!anyRead) return rest;
    if (Suffices(heldScale, sprite, wanted)) {
        streaks_.erase(sprite.ObjectId());
        return std::nullopt;
    }
    return HasWantedLong(sprite.ObjectId(), wanted) ? std::optional(wanted) : std::nullopt;
}

AtlasRegion Atlas::RegionOf(const Sprite& sprite, float shownScale) {
    if (recordsShown_) NoteShown(sprite);
    if (sprite.SourceTexture()) return RegionOf(*sprite.SourceTexture(), shownScale);
    const int level = LevelFor(shownScale / sprite.PixelsPerUnit(), levelCount);
    const int rest = RestLevel(sprite);
    // The level at rest decides first, so a picture that is large unscaled keeps to the standalone
    // way at any zoom. Small at rest but large at the wanted level, it counts as zoomed.
    if (StandsAlone(sprite, rest)) return RegionOfStandalone(sprite, level, rest);
    if (StandsAlone(sprite, level)) return RegionOfZoomed(sprite, level, rest);
    return RegionOfPacked(sprite, level, rest);
}

// One group serves the whole list, so that its areaLeft adds up the room that these pictures are
// going to need in the pages.
void Atlas::Prefetch(const std::vector<std::shared_ptr<Sprite>>& sprites, bool toShow) {
    const auto group = std::make_shared<PageGroup>();
    for (const auto& sprite : sprites) {
        if (sprite) Prefetch(*sprite, toShow, group);
    }
}

void Atlas::Prefetch(const Sprite& sprite, bool toShow) {
    Prefetch(sprite, toShow, std::make_shared<PageGroup>());
}

void Atlas::Prefetch(const Sprite& sprite, bool toShow, const std::shared_ptr<PageGroup>& group) {
    if (sprite.SourceTexture()) return;
    const int rest = RestLevel(sprite);
    if (StandsAlone(sprite, rest)) {
        Standalone& entry = standalone_[sprite.ObjectId()];
        entry.source = sprite.GetLifetime();
        entry.lastFrame = frame_.number;
        // About to show finer than it is at hand, as once the window has grown, it is read at its new size.
        if (!entry.decoding && (entry.scale == 0 || (toShow && !Suffices(entry.scale, sprite, rest))))
            StartDecoding(sprite, entry, rest, !toShow);
        return;
    }
    Packed& entry = packed_[sprite.ObjectId()];
    if (entry.decoding.valid()) {
        // The running job goes on as it is. Once wanted for showing, its result goes through Pack
        // in FinishPacking and no longer depends on free room.
        entry.readAhead = entry.readAhead && !toShow;
        return;
    }
    ForgetLost(entry, false);
    const bool read = std::ranges::any_of(entry.levels, [](const Level& level) { return level.scale > 0; });
    if (read) {
        for (const Level& level : entry.levels) pages_.Used(level.page);
        // One that failed to read is not read again.
        const float finest = std::max(FinestAtHand(entry), entry.levels[rest].scale);
        if (toShow && !Suffices(finest, sprite, rest)) StartDecoding(sprite, entry, rest, group);
        return;
    }
    const Vec2 size = sprite.Size() * HeldScale(sprite, rest);
    // Not worth decoding ahead if FinishPacking would find no free room for it.
    if (!toShow && !pages_.HasRoomFor(int(std::ceil(size.x)), int(std::ceil(size.y)))) return;
    entry.readAhead = !toShow;
    StartDecoding(sprite, entry, rest, group);
}

// Tells whether the sprite could be shown at rest without any reading. A running decoding counts
// against it, even when another level could stand in.
bool Atlas::IsAtHand(const Sprite& sprite) const {
    if (sprite.SourceTexture()) return true;
    const int rest = RestLevel(sprite);
    if (StandsAlone(sprite, rest)) {
        const auto alone = standalone_.find(sprite.ObjectId());
        return alone != standalone_.end() && alone->second.texture && !alone->second.decoding &&
               Suffices(alone->second.scale, sprite, rest);
    }
    const auto packed = packed_.find(sprite.ObjectId());
    if (packed == packed_.end() || packed->second.decoding.valid()) return false;
    return std::ranges::any_of(packed->second.levels, [&](const Level& level) {
        return level.region.texture && pages_.Holds(level.page) && Suffices(level.scale, sprite, rest);
    });
}

// Drops a texture of the sprite's own, or its decoding. Packed levels stay in their pages.
void Atlas::Release(const Sprite& sprite) {
    standalone_.erase(sprite.ObjectId());
}

bool Atlas::StandsAloneAtRest(const Sprite& sprite) const {
    return !sprite.SourceTexture() && StandsAlone(sprite, RestLevel(sprite));
}

// Resets each level whose page no longer holds it. Its scale returns to that of a level never
// read, which is what makes the callers read it again.
void Atlas::ForgetLost(Packed& entry, bool shown) {
    for (Level& level : entry.levels) {
        if (pages_.Holds(level.page)) continue;
        if (shown) pages_.Missed(level.page);
        level = {};
    }
}

float Atlas::FinestAtHand(const Packed& entry) {
    float finest = 0;
    for (const Level& level : entry.levels) {
        if (level.region.texture) finest = std::max(finest, level.scale);
    }
    return finest;
}

// Wanted level 1 with 0 and 3 at hand gives 3; wanted 2 with 0 and 1 at hand gives 1. A result of
// levelCount means that nothing is at hand.
int Atlas::Nearest(const Packed& entry, int level) {
    // A finer level shrinks further, and may shimmer.
    for (int coarser = level; coarser < levelCount; ++coarser) {
        if (entry.levels[coarser].region.texture) return coarser;
    }
    for (int finer = level - 1; finer >= 0; --finer) {
        if (entry.levels[finer].region.texture) return finer;
    }
    return levelCount;
}

const std::shared_ptr<PageGroup>& Atlas::ShownGroup() {
    if (!shownGroup_) shownGroup_ = std::make_shared<PageGroup>();
    return shownGroup_;
}

// Starts a reading if one is due, packs it if it is ready in time, and returns the nearest level
// there is. The region is empty while no level is at hand.
AtlasRegion Atlas::RegionOfPacked(const Sprite& sprite, int level, int rest) {
    Packed& entry = packed_[sprite.ObjectId()];
    // What went with a page that was cleared is read again. Read ahead, it takes what room it needs now.
    ForgetLost(entry, true);
    entry.readAhead = false;
    if (!entry.decoding.valid()) {
        const bool read = std::ranges::any_of(entry.levels, [](const Level& held) { return held.scale > 0; });
        const std::optional<int> toRead = LevelToRead(sprite, read, entry.levels[level].scale, level, rest);
        // Finer than that, it stands alone.
        if (toRead && !StandsAlone(sprite, *toRead)) StartDecoding(sprite, entry, *toRead, ShownGroup());
    }
    if (entry.decoding.valid() && AwaitDecoding(entry.decoding, MeanwhileFor(Nearest(entry, level), level)))
        FinishPacking(entry);
    const int shown = Nearest(entry, level);
    if (shown == levelCount) return {};
    pages_.Shown(entry.levels[shown].page);
    return entry.levels[shown].region;
}

// For a sprite that is small at rest but zoomed past what a page takes. Its packed level shows
// until it has a texture of its own, whose reading starts once the zoom has lasted. With nothing
// packed, the standalone way is taken at once.
AtlasRegion Atlas::RegionOfZoomed(const Sprite& sprite, int level, int rest) {
    const auto packed = packed_.find(sprite.ObjectId());
    if (packed != packed_.end()) ForgetLost(packed->second, true);
    if (packed == packed_.end() || Nearest(packed->second, level) == levelCount)
        return RegionOfStandalone(sprite, level, rest);
    const auto alone = standalone_.find(sprite.ObjectId());
    if (alone != standalone_.end() && alone->second.texture) return RegionOfStandalone(sprite, level, rest);
    if (alone == standalone_.end() && HasWantedLong(sprite.ObjectId(), level)) {
        // It has stayed large: it is read finer, to stand alone, while what is packed shows.
        Standalone& entry = standalone_[sprite.ObjectId()];
        // Source and frame are both set here, since BeginFrame erases an entry whose source is not
        // alive or whose last use lies too far back.
        entry.source = sprite.GetLifetime();
        entry.lastFrame = frame_.number;
        StartDecoding(sprite, entry, level, false);
    }
    return RegionOfPacked(sprite, level, rest);
}

// An older texture of its own keeps showing while a finer one is read, because WriteBands fills a
// separate texture and swaps it in when whole.
AtlasRegion Atlas::RegionOfStandalone(const Sprite& sprite, int level, int rest) {
    Standalone& entry = standalone_[sprite.ObjectId()];
    if (!entry.decoding) {
        if (const std::optional<int> read = LevelToRead(sprite, entry.scale > 0, entry.scale, level, rest))
            StartDecoding(sprite, entry, *read, false);
    }
    // Until it has a texture of its own, what is packed of it shows, as another level would: it may have packed at
    // another scale of the window.
    AtlasRegion packed;
    if (!entry.texture) {
        if (const auto found = packed_.find(sprite.ObjectId()); found != packed_.end()) {
            ForgetLost(found->second, true);
            if (const int nearest = Nearest(found->second, level); nearest < levelCount) {
                packed = found->second.levels[nearest].region;
                pages_.Shown(found->second.levels[nearest].page);
            }
        }
    }
    if (entry.decoding) {
        BandsWait decoding{*this, entry};
        // Under a limited wait, having something to show makes this a mere look at what has
        // arrived; only with nothing at hand is the frame's waiting time spent.
        AwaitDecoding(decoding, entry.texture || packed.texture ? Meanwhile::Coarser : Meanwhile::Nothing);
    }
    const AtlasRegion own = Use(entry, sprite);
    return own.texture ? own : packed;
}

// Settles sizes and scale now, because the function it returns runs later, as part of a decoding
// job. Rows are shrunk only where the file is more than about one percent finer than the held
// scale: 50 to 40 shrinks, 50 to 49.8 does not.
std::function<void(RowSink&)> Atlas::Reader(const Sprite& sprite, int level) {
    const float scale = HeldScale(sprite, level);
    const bool shrinks = scale < sprite.PixelsPerUnit() / float(1 << level) * sameScale;
    const Vec2 size = sprite.Size() * scale;
    return [read = sprite.RowReader(level), shrinks, width = std::max(int(std::lround(size.x)), 1),
            height = std::max(int(std::lround(size.y)), 1)](RowSink& sink) {
        if (!shrinks) return read(sink);
        ShrinkingRows shrunk(width, height, sink);
        read(shrunk);
    };
}

template <class Work>
auto Atlas::Decode(bool readAhead, Work work) {
    return readAhead ? decoder_.RunInSpareTime(std::move(work)) : decoder_.Run(std::move(work));
}

// In both cases the scale is noted before the file is read, so that a damaged one is reported only once.
void Atlas::StartDecoding(const Sprite& sprite, Packed& entry, int level, std::shared_ptr<PageGroup> group) {
    // Only ever rises. BeginFrame uses it as the ceiling for the scale that it gives the pages.
    finestArt_ = std::max(finestArt_, sprite.PixelsPerUnit());
    entry.levels[level].scale = HeldScale(sprite, level);
    entry.decodingLevel = level;
    const Vec2 size = sprite.Size() * entry.levels[level].scale;
    group->areaLeft += (std::ceil(size.x) + 2) * (std::ceil(size.y) + 2);
    entry.group = std::move(group);
    Guarded([&] {
        entry.decoding = Decode(entry.readAhead, [read = Reader(sprite, level)] {
            BitmapRows pixels;
            ReadyingRows ready(pixels);
            read(ready);
            return Decoded{std::move(pixels.bitmap), false, ready.SolidPart()};
        });
    });
    if (entry.decoding.valid()) decodingPacked_.push_back(sprite.ObjectId());
}

void Atlas::StartDecoding(const Sprite& sprite, Standalone& entry, int level, bool readAhead) {
    finestArt_ = std::max(finestArt_, sprite.PixelsPerUnit());
    entry.level = level;
    entry.scale = HeldScale(sprite, level);
    entry.filling.reset();
    const auto bands = std::make_shared<PictureBands>();
    Guarded([&] {
        // What Decode returns is not kept, so a failure has to travel through the bands.
        Decode(readAhead, [bands, read = Reader(sprite, level)] {
            try {
                ReadyingRows ready(*bands);
                read(ready);
                bands->Finish(ready.IsOpaque(), ready.SolidPart());
            } catch (...) {
                bands->Fail(std::current_exception());
            }
        });
        // Set last: if the reader or the job cannot be made, the entry is not left with a decoding
        // that would never finish.
        entry.decoding = bands;
    });
}

// Moves the bands that have arrived into a texture being filled, and returns true once no more
// will come. The end is tested before the bands are taken; the other way round, a last band
// arriving in between would be lost.
bool Atlas::WriteBands(Standalone& entry) {
    // Finished, it has handed over every band.
    const bool finished = entry.decoding->IsFinished();
    {
        const CostSpan span(FrameCost::Uploads);
        for (const PictureBands::Band& band : entry.decoding->TakeBands()) {
            if (!entry.filling) {
                const glm::ivec2 size = entry.decoding->Size();
                entry.filling = backend_.CreateTexture(size.x, size.y);
            }
            entry.filling->Write(band.rows, 0, band.top);
        }
    }
    if (!finished) return false;
    // Both are taken out of the entry before anything below can throw, so a failed picture does
    // not stay marked as decoding.
    const std::shared_ptr<PictureBands> decoded = std::exchange(entry.decoding, {});
    std::unique_ptr<BackendTexture> filled = std::exchange(entry.filling, {});
    Guarded([&] {
        const bool opaque = decoded->IsOpaque();
        if (filled) Adopt(entry, std::move(filled), decoded->Size(), opaque, decoded->SolidPart());
    });
    return true;
}

// Puts a decoded picture into a page. If the job threw, get() throws it again here; the level then
// keeps its noted scale without a texture, which tells a damaged file from one never read.
void Atlas::FinishPacking(Packed& entry) {
    Level& level = entry.levels[entry.decodingLevel];
    const std::shared_ptr<PageGroup> group = std::exchange(entry.group, {});
    Guarded([&] {
        const Decoded decoded = entry.decoding.get();
        if (!entry.readAhead) {
            const PackedRegion packed = pages_.Pack(decoded.pixels, decoded.solid, group.get());
            level.region = packed.region;
            level.page = packed.tag;
        } else if (const auto packed = pages_.PackInFreeRoom(decoded.pixels, decoded.solid, group.get())) {
            level.region = packed->region;
            level.page = packed->tag;
        } else {
            // Read ahead, it must not clear what may show: it is read again when it is next asked for.
            level = {};
        }
    });
    entry.decoding = {};
    entry.readAhead = false;
}

// A lower number is a finer level, so 0 standing in for 1 is Finer. The wanted level itself counts
// as Coarser.
Atlas::Meanwhile Atlas::MeanwhileFor(int standIn, int level) {
    if (standIn == levelCount) return Meanwhile::Nothing;
    return standIn < level ? Meanwhile::Finer : Meanwhile::Coarser;
}

template <class Decoding>
bool Atlas::AwaitDecoding(Decoding& decoding, Meanwhile meanwhile) {
    using namespace std::chrono;
    if (!decodeWait_ || frame_.waitsForAll) {
        frame_.waited = frame_.waited || decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
        decoding.wait();
        return true;
    }
    const CostSpan span(FrameCost::DecodeWait);
    const auto start = steady_clock::now();
    // A level that is on its way is not worth a wait while another has shown for a while already.
    const auto wait = meanwhile == Meanwhile::Nothing ? frame_.waitLeft : microseconds(0);
    const bool ready = decoding.wait_for(wait) == std::future_status::ready;
    frame_.waitLeft -= std::min(frame_.waitLeft, duration_cast<microseconds>(steady_clock::now() - start));
    // One shown finer meanwhile shows as it should.
    frame_.leftOut |= !ready && meanwhile != Meanwhile::Finer;
    return ready;
}

AtlasRegion Atlas::RegionOf(const Texture& texture, float shownScale) {
    const int level = LevelFor(shownScale, levelCount);
    Standalone& entry = standalone_[texture.ObjectId()];
    if (level < entry.level || entry.revision != texture.Revision()) {
        // A copy, as the halving and bleeding must leave the texture's own pixels alone.
        Bitmap pixels = texture.Pixels();
        for (int i = 0; i < level; ++i) pixels = pixels.Halved();
        Upload(entry, Prepare(std::move(pixels)));
        entry.level = level;
        entry.revision = texture.Revision();
    }
    return Use(entry, texture);
}

// False also means not known: nothing is loaded yet, or the sprite is only packed in a page.
bool Atlas::IsKnownOpaque(const Sprite& sprite) const {
    const auto entry =
        standalone_.find(sprite.SourceTexture() ? sprite.SourceTexture()->ObjectId() : sprite.ObjectId());
    return entry != standalone_.end() && entry->second.texture && entry->second.opaque;
}

AtlasRegion Atlas::White() {
    // A page that is cleared takes the white pixel with it, so it is packed again then.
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
    // Spare work, left to a frame that has neither rasterised glyphs nor left a picture out.
    if (!frame_.rasterisedGlyphs && !frame_.leftOut) glyphs_.RasteriseQueued(budget);
}

// Turning the record off clears it too, so it has to be read before that.
void Atlas::RecordShown(bool records) {
    recordsShown_ = records;
    shown_.clear();
}

// Bytes are kept by sprite id, so a sprite shown many times counts once. The size is the one at
// rest, whatever the zoom: 12 by 6 units at 40 per unit count as 480 by 240 pixels.
void Atlas::NoteShown(const Sprite& sprite) {
    if (const auto& texture = sprite.SourceTexture()) {
        const Bitmap& pixels = texture->Pixels();
        shown_[sprite.ObjectId()] = std::size_t(pixels.width) * std::size_t(pixels.height) * sizeof(Pixel);
        return;
    }
    const Vec2 size = glm::round(sprite.Size() * HeldScale(sprite, RestLevel(sprite)));
    shown_[sprite.ObjectId()] = std::size_t(size.x) * std::size_t(size.y) * sizeof(Pixel);
}

bool Atlas::IsDecoding() const {
    return !decodingPacked_.empty() ||
           std::ranges::any_of(standalone_, [](const auto& entry) { return entry.second.decoding != nullptr; });
}

std::size_t Atlas::StandaloneBytes() const {
    std::size_t bytes = 0;
    // Textures still being filled, or set aside in replaced_, are not counted.
    for (const auto& [sprite, entry] : standalone_) bytes += entry.texture ? entry.bytes : 0;
    return bytes;
}

void Atlas::MakeNextPageAhead() {
    // Queued glyphs go first: a page is made ahead only once their queue is empty.
    if (!frame_.rasterisedGlyphs && !frame_.leftOut && glyphs_.Queued() == 0) pages_.MakeNextPageAhead();
}

// Opacity and solid part are measured before the pixels are moved into the result. An opaque
// picture is solid all over and skips the bleeding.
Atlas::Decoded Atlas::Prepare(Bitmap pixels) {
    const bool opaque = pixels.IsOpaque();
    if (!opaque) pixels.BleedColors();
    const Rect solid = opaque ? Rect{0, 0, float(pixels.width), float(pixels.height)} : pixels.SolidPart();
    return {std::move(pixels), opaque, solid};
}

void Atlas::Upload(Standalone& entry, Decoded decoded) {
    std::unique_ptr<BackendTexture> texture;
    {
        const CostSpan span(FrameCost::Uploads);
        texture = backend_.CreateTexture(decoded.pixels.width, decoded.pixels.height);
        texture->Write(decoded.pixels, 0, 0);
    }
    Adopt(entry, std::move(texture), {decoded.pixels.width, decoded.pixels.height}, decoded.opaque, decoded.solid);
}

void Atlas::Adopt(Standalone& entry, std::unique_ptr<BackendTexture> texture, glm::ivec2 size, bool opaque,
                  Rect solid) {
    // This frame's earlier triangles may still point at the old texture.
    if (entry.texture) replaced_.push_back(std::move(entry.texture));
    entry.texture = std::move(texture);
    entry.bytes = std::size_t(size.x) * std::size_t(size.y) * sizeof(Pixel);
    entry.opaque = opaque;
    const Vec2 scale(size);
    // The solid part turns from pixels into shares of the texture: 64 to 192 across a width of 256
    // becomes 0.25 to 0.75.
    entry.solid = Rect::FromCorners(solid.Min() / scale, solid.Max() / scale);
}

// Marks the entry as used in this frame, which keeps BeginFrame from releasing it, and returns the
// whole texture as the region. The texture is null until one has been adopted, which
// RegionOfStandalone checks.
AtlasRegion Atlas::Use(Standalone& entry, const Tracked& source) const {
    entry.source = source.GetLifetime();
    entry.lastFrame = frame_.number;
    return {entry.texture.get(), Vec2(0), Vec2(1), entry.opaque, entry.solid};
}

} // namespace platform
