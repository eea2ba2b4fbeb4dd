/*
 * Turns rectangles, sprites and texts into clipped, coloured polygons in pixels, then packs them
 * into batches. Begin() has to come first, as it sets the atlas, the view and the scale that the
 * transform and the clip are reckoned with. Each Add call uses the transform and clip in force at
 * that moment, skips what cannot show, and ends in AddPolygon(), which clips, fades and stores
 * pieces and their corners in the order given. Finish() then walks the pieces from front to back
 * to find what is hidden, and back again to gather the rest into the vertices, indices and batches
 * that Result() shows.
 */
#include "Platform/Graphics/DrawList.h"

#include "Platform/Graphics/Atlas.h"
#include "Platform/Graphics/Font.h"
#include "Platform/Graphics/GlyphPlacement.h"
#include "Platform/Graphics/Sprite.h"
#include "Platform/Graphics/TextLayout.h"
#include "Platform/Graphics/Texture.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <ranges>
#include <tuple>
#include <vector>

namespace platform {
namespace {

constexpr Rect whole{0, 0, 1, 1};

// Rectangles that do not overlap give a lower corner beyond the upper one, so users of the result
// test for a positive width and height.
Rect Intersection(const Rect& a, const Rect& b) {
    return Rect::FromCorners(glm::max(a.Min(), b.Min()), glm::min(a.Max(), b.Max()));
}

/// `share` runs from the picture's lower left corner to its upper right.
Vec2 TexturePoint(const AtlasRegion& region, Vec2 share) {
    // The y ends are swapped because texture rows run downwards: for a region from 0.25 at its top
    // to 0.5 at its bottom, a share of 0 gives 0.5 and a share of 1 gives 0.25.
    return {LerpUnclamped(region.topLeft.x, region.bottomRight.x, share.x),
            LerpUnclamped(region.bottomRight.y, region.topLeft.y, share.y)};
}

/// A convex polygon of a few corners.
struct Polygon {
    std::array<Vertex, 12> corners;
    std::size_t count = 0;

    void Add(const Vertex& corner) {
        // A cut adds at most one corner to a convex polygon, so a quad cut by the four sides of
        // the clip has at most eight. A corner past the array's end is dropped, not written.
        if (count < corners.size()) corners[count++] = corner;
    }

    Rect Bounds() const {
        // Reads the first corner unasked, so the polygon must have one. Callers check for at least
        // three.
        Vec2 low = corners[0].position;
        Vec2 high = low;
        for (std::size_t i = 1; i < count; ++i) {
            low = glm::min(low, corners[i].position);
            high = glm::max(high, corners[i].position);
        }
        return Rect::FromCorners(low, high);
    }

    /// The part on one side of an upright or level line.
    Polygon Cut(int axis, float limit, float side) const {
        // Walks the sides in order, keeps the corners on the wanted side and adds one wherever a
        // side crosses the line. A `side` of 1 keeps what is at or above the limit, -1 what is at
        // or below it, so corners on the line stay in both halves.
        Polygon kept;
        for (std::size_t i = 0; i < count; ++i) {
            const Vertex& from = corners[i];
            const Vertex& to = corners[(i + 1) % count];
            const float fromDepth = (from.position[axis] - limit) * side;
            const float toDepth = (to.position[axis] - limit) * side;
            if (fromDepth >= 0) kept.Add(from);
            if ((fromDepth >= 0) == (toDepth >= 0)) continue;
            // The two depths lie on different sides of zero here, so the divisor is never zero.
            // From x = 2 to x = 10 with a limit of 4, the depths are -2 and 6 and t is 0.25, which
            // gives x = 4. The colour needs no blending, since all corners of a polygon share one.
            const float t = fromDepth / (fromDepth - toDepth);
            kept.Add({Lerp(from.position, to.position, t), Lerp(from.texturePoint, to.texturePoint, t), from.color});
        }
        return kept;
    }
};

} // namespace

// The view, size and scale are stored before SetTransform() and SetClip(), which both project with
// them. Clearing the vectors keeps their memory for the next frame. The probing state is left as
// it was.
void DrawList::Begin(Atlas& atlas, const CameraView& view, Vec2 size) {
    atlas_ = &atlas;
    view_ = view;
    size_ = size;
    pixelsPerUnit_ = view.PixelsPerUnitFor(size);
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    pieces_.clear();
    added_.clear();
    SetTransform(glm::mat4(1));
    SetClip({});
    atlas.BeginFrame(pixelsPerUnit_);
}

// Puts the view's centre at the middle of the screen, so that a screen of 1920 by 1080 on a
// picture of 960 by 540 gets 0.5 pixels per unit. Only the height sets the scale; a screen of
// another shape stays centred. The transform and clip are stored in pixels of the former view, so
// both are reset after the change.
void DrawList::UseScreenSpace(Vec2 screenSize) {
    view_ = {.position = Vec3(screenSize / 2.0f, 0), .height = screenSize.y, .width = screenSize.x};
    pixelsPerUnit_ = size_.y / screenSize.y;
    SetTransform(glm::mat4(1));
    SetClip({});
}

Vec2 DrawList::Project(Vec3 direction) const {
    // For directions only: callers subtract the view's position from a point first and add half
    // the picture after. The y is negated because pixels count downwards, and depth along the view
    // plays no part.
    return Vec2(glm::dot(direction, view_.right), -glm::dot(direction, view_.up)) * pixelsPerUnit_;
}

void DrawList::SetTransform(const glm::mat4& localToWorld) {
    // Projects the matrix once, so that each later corner costs only a small 2D sum. The third
    // column is left out because what is drawn is flat, with a local z of 0.
    toPixels_ = {Project(localToWorld[0]), Project(localToWorld[1]),
                 size_ / 2.0f + Project(Vec3(localToWorld[3]) - view_.position)};
}

void DrawList::SetClip(const std::optional<Rect>& worldRect, float softness) {
    clip_ = {0, 0, size_.x, size_.y};
    fadeLow_ = fadeHigh_ = Vec2(0);
    if (!worldRect) return;
    // The projection flips y, so the lower world corner becomes the lower edge on the picture with
    // the greater y. That is why the two points are sorted by minimum and maximum before they form
    // a rectangle.
    const Vec2 a = size_ / 2.0f + Project(Vec3(worldRect->Min(), 0) - view_.position);
    const Vec2 b = size_ / 2.0f + Project(Vec3(worldRect->Max(), 0) - view_.position);
    const bool isEmpty = worldRect->width <= 0 || worldRect->height <= 0;
    const Rect cut = Rect::FromCorners(glm::min(a, b), glm::max(a, b));
    clip_ = isEmpty ? Rect() : Intersection(clip_, cut);
    if (isEmpty || softness <= 0) return;
    // An edge of the screen ends the picture anyway, so a clip's edge on it or beyond it stays sharp.
    const Vec2 fade = glm::abs(Project(Vec3(softness, softness, 0)));
    // Capping each fade at half the clip keeps opposite fades from crossing: a clip 40 pixels wide
    // with a fade of 30 gets 20 at each side.
    const Vec2 half = clip_.Size() / 2.0f;
    for (int axis = 0; axis < 2; ++axis) {
        if (cut.Min()[axis] > 0) fadeLow_[axis] = std::min(fade[axis], half[axis]);
        if (cut.Max()[axis] < size_[axis]) fadeHigh_[axis] = std::min(fade[axis], half[axis]);
    }
}

float DrawList::PixelScale() const {
    // Where the axes are scaled unequally the longer one counts, so that pictures and glyphs are
    // asked for finely enough for the axis that stretches them more.
    return std::max(glm::length(toPixels_.x), glm::length(toPixels_.y));
}

// Asked before a picture is looked up, so that nothing is decoded until it shows.
bool DrawList::IsHidden(const Rect& rect, Color color) const {
    // Tests the upright box around the transformed rectangle, half its extent being the sum of
    // both axes' shares. The absolute values make a mirrored rectangle count like a plain one. A
    // turned rectangle may pass although only its box meets the clip; AddPolygon() then cuts it
    // away.
    const Vec2 centre = toPixels_(rect.Center());
    const Vec2 reach = (glm::abs(toPixels_.x * rect.width) + glm::abs(toPixels_.y * rect.height)) / 2.0f;
    const bool shows = color.a > 0 && reach.x > 0 && reach.y > 0 && clip_.width > 0 && clip_.height > 0;
    return !shows || !clip_.Overlaps(Rect::FromCorners(centre - reach, centre + reach));
}

bool DrawList::Covers(const Sprite* sprite, const Rect& rect, Color color) const {
    // The fades need no test of their own: a clip as large as the picture has none, since
    // SetClip() leaves edges on the picture's border sharp.
    const bool upright = toPixels_.x.y == 0 && toPixels_.y.x == 0;
    const bool unclipped = clip_.Min() == Vec2(0) && clip_.Max() == size_;
    if (!(color.a >= 1) || !upright || !unclipped || (sprite && !atlas_->IsKnownOpaque(*sprite))) return false;
    const Vec2 a = toPixels_(rect.Min());
    const Vec2 b = toPixels_(rect.Max());
    return glm::all(glm::lessThanEqual(glm::min(a, b), Vec2(0))) &&
           glm::all(glm::greaterThanEqual(glm::max(a, b), size_));
}

AtlasRegion DrawList::RegionOf(const Sprite* sprite, Vec2 shownSize) {
    if (!sprite) return atlas_->White();
    // The atlas is asked for pixels per unit of the sprite's own size: a sprite 2 units wide shown
    // 6 wide at 50 pixels per unit asks for 150. The axis with the greater stretch decides.
    const Vec2 stretch = glm::abs(shownSize) / sprite->Size();
    return atlas_->RegionOf(*sprite, PixelScale() * std::max(stretch.x, stretch.y));
}

void DrawList::AddSprite(const Sprite* sprite, const Rect& rect, Color color) {
    if (probing_) {
        covered_ |= Covers(sprite, rect, color);
        return;
    }
    if (!IsHidden(rect, color)) AddQuad(RegionOf(sprite, rect.Size()), rect, whole, Pixel::From(color));
}

void DrawList::AddTexture(const Texture& texture, const Rect& rect, Color color) {
    // A texture does not count as covering the picture, so probing passes it by.
    if (probing_ || IsHidden(rect, color)) return;
    const Vec2 stretch = glm::abs(rect.Size()) / Vec2(texture.Width(), texture.Height());
    AddQuad(atlas_->RegionOf(texture, PixelScale() * std::max(stretch.x, stretch.y)), rect, whole, Pixel::From(color));
}

void DrawList::AddSliced(const Sprite* sprite, const Rect& rect, Color color, float borderScale) {
    // While probing, AddSprite() only tests the whole rectangle, which slicing does not change.
    if (!sprite || !sprite->HasBorder() || probing_) return AddSprite(sprite, rect, color);
    if (!IsHidden(rect, color)) AddSlices(*sprite, rect, color, borderScale, whole);
}

void DrawList::AddFilled(const Sprite* sprite, const Rect& rect, Color color, const Fill& fill) {
    const float amount = Clamp01(fill.amount);
    if (probing_ || !(amount > 0) || IsHidden(rect, color)) return;
    if (fill.method == FillMethod::Radial)
        return AddSweep(RegionOf(sprite, rect.Size()), rect, Pixel::From(color), fill);

    // The shown part in shares of the rectangle: a horizontal fill of 0.25 from the right gives x
    // = 0.75 and a width of 0.25. The same shares pick the part of the texture, so the picture is
    // uncovered bit by bit and not squeezed.
    const Rect shown = fill.method == FillMethod::Horizontal
                           ? Rect{fill.origin == FillOrigin::Right ? 1 - amount : 0, 0, amount, 1}
                           : Rect{0, fill.origin == FillOrigin::Top ? 1 - amount : 0, 1, amount};
    if (sprite && sprite->HasBorder()) return AddSlices(*sprite, rect, color, 1, shown);
    const Vec2 corner = rect.Min() + shown.Min() * rect.Size();
    AddQuad(RegionOf(sprite, rect.Size()), Rect::FromCorners(corner, corner + shown.Size() * rect.Size()), shown,
            Pixel::From(color));
}

void DrawList::AddSlices(const Sprite& sprite, const Rect& rect, Color color, float borderScale, const Rect& shown) {
    const Vec2 near(sprite.Border().left, sprite.Border().bottom);
    const Vec2 far(sprite.Border().right, sprite.Border().top);
    const Vec2 size = glm::abs(rect.Size());
    // One scale serves both axes, so the corners keep their proportions. Borders of 6 and 6 on a
    // rectangle 8 wide shrink to 4 and 4, which leaves no middle. An axis without borders is
    // skipped, as it would divide by zero.
    float scale = borderScale;
    for (int axis = 0; axis < 2; ++axis) {
        if (near[axis] + far[axis] > 0) scale = std::min(scale, size[axis] / (near[axis] + far[axis]));
    }

    // The grid lines, as shares of the rectangle and of the sprite.
    const Vec2 lines[] = {Vec2(0), near * scale / size, 1.0f - far * scale / size, Vec2(1)};
    const Vec2 sources[] = {Vec2(0), near / sprite.Size(), 1.0f - far / sprite.Size(), Vec2(1)};
    // The region is asked for at the scale of the borders, not at the stretch of the middle, which
    // would call for a far larger picture on a long panel.
    const AtlasRegion region = atlas_->RegionOf(sprite, PixelScale() * scale);
    const Pixel tint = Pixel::From(color);
    const std::size_t firstPiece = pieces_.size();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Vec2 low(lines[column].x, lines[row].y);
            const Vec2 high(lines[column + 1].x, lines[row + 1].y);
            const Vec2 min = glm::max(low, shown.Min());
            const Vec2 max = glm::min(high, shown.Max());
            // Leaves out cells without extent, such as those of a missing border, and those
            // outside the shown part. What passes has a positive extent, so the division below is
            // never by zero.
            if (max.x <= min.x || max.y <= min.y) continue;
            const Vec2 sourceLow(sources[column].x, sources[row].y);
            // Texture shares per share of the rectangle, within this cell. A middle from 0.25 to
            // 0.75 that shows the sprite from 0.1 to 0.9 has a rate of 1.6; if the fill ends at
            // 0.5, the texture ends at 0.1 + 0.25 * 1.6 = 0.5.
            const Vec2 rate = (Vec2(sources[column + 1].x, sources[row + 1].y) - sourceLow) / (high - low);
            AddQuad(region, Rect::FromCorners(rect.Min() + min * rect.Size(), rect.Min() + max * rect.Size()),
                    Rect::FromCorners(sourceLow + (min - low) * rate, sourceLow + (max - low) * rate), tint, false);
        }
    }
    // Nothing was stored if the region has no texture or the clip took every slice, and then
    // `firstPiece` is no valid index.
    if (pieces_.size() == firstPiece) return;

    // The picture's opaque rectangle, through the grid. It goes with the first slice, so that it hides none of the
    // others.
    const Rect solid = SolidShares(region);
    if (!(solid.width > 0 && solid.height > 0)) return;
    const auto throughGrid = [&](int axis, float share) {
        for (int i = 0; i < 3; ++i) {
            const float from = sources[i][axis];
            const float to = sources[i + 1][axis];
            if (share > to && i < 2) continue;
            const float along = to > from ? Clamp01((share - from) / (to - from)) : 1;
            return Lerp(lines[i][axis], lines[i + 1][axis], along);
        }
        return 1.0f;
    };
    const Vec2 low = glm::max(Vec2(throughGrid(0, solid.x), throughGrid(1, solid.y)), shown.Min());
    const Vec2 high = glm::min(Vec2(throughGrid(0, solid.Max().x), throughGrid(1, solid.Max().y)), shown.Max());
    pieces_[firstPiece].solid = SolidPixels(rect, Rect::FromCorners(low, high), tint);
}

void DrawList::AddSweep(const AtlasRegion& region, const Rect& rect, Pixel color, const Fill& fill) {
    const auto corner = [&](Vec2 share) {
        return Vertex{toPixels_(rect.Min() + share * rect.Size()), TexturePoint(region, share), color};
    };
    // An eighth of a turn from the middle of a side never passes a corner, so each is one triangle.
    const auto onEdge = [&](float eighths) {
        // Origins count from Bottom, so the start is -90 degrees for Bottom, 0 for Right, 90 for
        // Top and 180 for Left. From Left, one clockwise eighth leads to 135 degrees, the upper
        // left corner.
        const float degrees =
            90 * float(static_cast<int>(fill.origin) - 1) + (fill.clockwise ? -45.0f : 45.0f) * eighths;
        const Vec2 direction(std::cos(degrees / DegreesPerRadian), std::sin(degrees / DegreesPerRadian));
        // Dividing by the larger component pushes the direction out to the edge of the unit
        // square: at 45 degrees both parts become 0.5, which gives the corner (1, 1).
        return corner(0.5f + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y))));
    };
    // An amount of 0.3 gives 2.4 eighths: two full triangles and a third that stops at 2.4.
    const float end = Clamp01(fill.amount) * 8;
    for (int eighth = 0; float(eighth) < end; ++eighth) {
        const float next = std::min(float(eighth + 1), end);
        // A full turn ends on the very corner it started from, so rounding in the sine and cosine
        // leaves no gap. No solid area is passed, so a sweep hides nothing behind it.
        AddPolygon(region, std::array{corner(Vec2(0.5f)), onEdge(float(eighth)), onEdge(next == 8 ? 0 : next)});
    }
}

void DrawList::AddText(const TextLayout& text, Color color) {
    if (probing_) return;
    // All outlines go in before any fill, so that no glyph's outline lies over its neighbour's
    // fill.
    if (text.Style().outlineWidth > 0) AddGlyphs(text, text.Style().outlineColor * Color().WithAlpha(color.a), true);
    AddGlyphs(text, color, false);
}

void DrawList::AddGlyphs(const TextLayout& text, Color color, bool outline) {
    const float scale = PixelScale();
    // At rest means level, not flipped, and within 0.2 percent of the view's own scale: a ratio of
    // 1.001 passes, 1.01 does not. PrefetchGlyphs() uses the same tolerance, so the two must
    // change together.
    const bool atRest = std::abs(scale / pixelsPerUnit_ - 1) < 0.002f && toPixels_.x.y == 0 && toPixels_.y.y < 0;
    float measuredSize = 0;
    std::optional<GlyphScale> glyphScale;
    for (const TextCharacter& character : text.Characters()) {
        const Rect& box = character.box;
        // Widens the tested box by a full character size at each side, so that a glyph that leans
        // or spreads out of its box is not dropped at the clip's edge.
        const float overhang = character.size;
        if (!character.IsVisible() ||
            IsHidden({box.x - overhang, box.y, box.width + 2 * overhang, box.height}, color)) {
            continue;
        }
        // The scale is worked out anew only when the size differs from that of the last character
        // drawn, so a run of one size shares it.
        if (character.size != measuredSize) {
            measuredSize = character.size;
            glyphScale.emplace(measuredSize, scale, pixelsPerUnit_, atRest);
        }

        const Vec2 pen = glyphScale->Snap(character.origin, toPixels_(character.origin).y);
        const float unit = glyphScale->unit;
        const float spread = GlyphSpread(character.size, character.bold, outline ? text.Style().outlineWidth : 0);
        const AtlasGlyph& glyph =
            atlas_->GlyphOf(*text.Style().font, character.codePoint, glyphScale->pixelSize, glyphScale->Spread(spread));
        // Opacities multiply: a character at 0.5 in a text at 0.8 shows at 0.4. The outline pass
        // takes its colour from the outline alone, but still follows each character's opacity.
        const float opacity = character.color.value_or(Color()).a * color.a;
        const Color tint = (outline ? color : character.color.value_or(color)).WithAlpha(opacity);
        AddQuad(glyph.region, Rect::FromCorners(pen + glyph.rect.Min() * unit, pen + glyph.rect.Max() * unit), whole,
                Pixel::From(tint));
    }
}

void DrawList::PrefetchGlyphs(const TextLook& look, std::u32string_view characters) {
    const std::shared_ptr<const Font> font = look.font ? look.font : Font::Default();
    // As PixelScale() and AddGlyphs() reckon it for an upright text of that scale.
    const float scale = look.scale * pixelsPerUnit_;
    const GlyphScale glyphScale(look.size, scale, pixelsPerUnit_, std::abs(scale / pixelsPerUnit_ - 1) < 0.002f);
    // Lists each spread a glyph may be asked for: plain, outlined, and both again with the bold
    // spread added. The count is taken before the loop because the loop itself lengthens the list.
    std::vector<float> spreads{0};
    if (look.outlineWidth > 0) spreads.push_back(look.outlineWidth);
    if (look.bold) {
        for (std::size_t i = 0, count = spreads.size(); i < count; ++i)
            spreads.push_back(spreads[i] + boldSpread * look.size);
    }
    for (const float spread : spreads) {
        for (const char32_t character : characters)
            atlas_->PrefetchGlyph(font, character, glyphScale.pixelSize, glyphScale.Spread(spread));
    }
}

void DrawList::AddQuad(const AtlasRegion& region, const Rect& rect, const Rect& part, Pixel color, bool mayHide) {
    const Vec2 min = rect.Min();
    const Vec2 max = rect.Max();
    const Vec2 low = TexturePoint(region, part.Min());
    const Vec2 high = TexturePoint(region, part.Max());
    Rect solid;
    if (mayHide) {
        // Shares of the rectangle, as of the part of the picture that it shows.
        const auto toShare = [&](int axis, float share) { return (share - part.Min()[axis]) / part.Size()[axis]; };
        // Converts the opaque part from shares of the whole picture to shares of this quad. If the
        // quad shows x from 0.75 to 1 and the opaque part begins at 0.8, it begins at 0.2 of the
        // quad. SolidPixels() trims what falls outside 0 to 1.
        const Rect shares = SolidShares(region);
        solid = SolidPixels(rect,
                            Rect::FromCorners({toShare(0, shares.x), toShare(1, shares.y)},
                                              {toShare(0, shares.Max().x), toShare(1, shares.Max().y)}),
                            color);
    }
    // The corners go round the rectangle, so that 0 and 2 are opposite. Finish() relies on this
    // when it cuts a piece.
    AddPolygon(region,
               std::array{Vertex{toPixels_(min), low, color}, Vertex{toPixels_({max.x, min.y}), {high.x, low.y}, color},
                          Vertex{toPixels_(max), high, color},
                          Vertex{toPixels_({min.x, max.y}), {low.x, high.y}, color}},
               solid);
}

Rect DrawList::SolidShares(const AtlasRegion& region) {
    if (!(region.solid.width > 0 && region.solid.height > 0)) return {};
    // As TexturePoint() runs, from the lower left corner of the picture.
    const Vec2 size = region.bottomRight - region.topLeft;
    // The y ends change places, as the texture counts downwards: in a region from 0.2 to 0.6, an
    // opaque part from 0.3 to 0.4 becomes 0.5 to 0.75 from the bottom.
    return Rect::FromCorners(
        {(region.solid.x - region.topLeft.x) / size.x, (region.bottomRight.y - region.solid.Max().y) / size.y},
        {(region.solid.Max().x - region.topLeft.x) / size.x, (region.bottomRight.y - region.solid.y) / size.y});
}

Rect DrawList::SolidPixels(const Rect& rect, const Rect& shares, Pixel color) const {
    const bool upright = toPixels_.x.y == 0 && toPixels_.y.x == 0;
    if (color.a != 255 || !upright || !(shares.width > 0 && shares.height > 0)) return {};
    Vec2 low;
    Vec2 high;
    for (int axis = 0; axis < 2; ++axis) {
        const float first = std::max(shares.Min()[axis], 0.0f);
        const float last = std::min(shares.Max()[axis], 1.0f);
        if (!(first < last)) return {};
        const float scale = axis == 0 ? toPixels_.x.x : toPixels_.y.y;
        // The scale may be negative, as it is for y in an unturned view, so the two ends are
        // sorted below before rounding inwards: 10.3 to 20.7 leaves the pixels from 11 to 20.
        const float a = toPixels_.origin[axis] + scale * (rect.Min()[axis] + first * rect.Size()[axis]);
        const float b = toPixels_.origin[axis] + scale * (rect.Min()[axis] + last * rect.Size()[axis]);
        // Only whole pixels count, so that the pieces cut around it never split one.
        low[axis] = std::ceil(std::max(std::min(a, b), clip_.Min()[axis]));
        high[axis] = std::floor(std::min(std::max(a, b), clip_.Max()[axis]));
        if (!(low[axis] < high[axis])) return {};
    }
    return Rect::FromCorners(low, high);
}

void DrawList::AddPolygon(const AtlasRegion& region, std::span<const Vertex> corners, const Rect& solid) {
    if (!region.texture) return;
    const Vec2 min = clip_.Min();
    const Vec2 max = clip_.Max();
    // Stores one finished polygon. Its first vertex is the present length of `added_`, so the
    // piece is made before the corners are inserted.
    const auto append = [&](std::span<const Vertex> inside, const Rect& hides) {
        Piece piece{static_cast<int>(added_.size()), static_cast<int>(inside.size()), region.texture,
                    region.opaque && inside[0].color.a == 255};
        Vec2 low = inside[0].position;
        Vec2 high = low;
        for (const Vertex& corner : inside) {
            low = glm::min(low, corner.position);
            high = glm::max(high, corner.position);
        }
        piece.bounds = Rect::FromCorners(low, high);
        if (inside.size() == 4) {
            // Its sides follow the axes, starting with either, and so does each texture coordinate. Clipping leaves
            // corners a little off, by rounding.
            const auto same = [](float a, float b, float tolerance) { return std::abs(a - b) <= tolerance; };
            // Even sides must keep one axis constant and odd sides the other, in position and
            // texture alike. A picture turned by a quarter, whose texture varies, fails both ways
            // round, because its texture's x then runs along the pixels' y and Finish() could not
            // cut it axis by axis.
            const auto follows = [&](int first) {
                const int second = 1 - first;
                for (int i = 0; i < 4; ++i) {
                    const int axis = i % 2 == 0 ? second : first;
                    const Vertex& from = inside[i];
                    const Vertex& to = inside[(i + 1) % 4];
                    if (!same(from.position[axis], to.position[axis], 0.01f) ||
                        !same(from.texturePoint[axis], to.texturePoint[axis], 1e-5f)) {
                        return false;
                    }
                }
                return true;
            };
            piece.isRectangle = follows(0) || follows(1);
        }
        piece.solid = hides;
        pieces_.push_back(piece);
        added_.insert(added_.end(), inside.begin(), inside.end());
    };

    // Where the polygon reaches into a fading edge, each step of the fade is a part of its own, of one opacity.
    const Vec2 fadeFrom = min + fadeLow_;
    const Vec2 fadeTo = max - fadeHigh_;
    const auto fade = [&](const Polygon& whole) {
        const Rect bounds = whole.Bounds();
        const Vec2 low = bounds.Min();
        const Vec2 high = bounds.Max();
        if (glm::all(glm::greaterThanEqual(low, fadeFrom)) && glm::all(glm::lessThanEqual(high, fadeTo))) {
            return append(std::span(whole.corners).first(whole.count), solid);
        }
        // The lines between the steps, on each axis: steps of about three pixels, within a part's own bounds.
        std::array<std::vector<float>, 2> lines;
        for (int axis = 0; axis < 2; ++axis) {
            for (const auto& [edge, width, inwards] :
                 {std::tuple{min[axis], fadeLow_[axis], 1.0f}, std::tuple{max[axis], fadeHigh_[axis], -1.0f}}) {
                // A fade of 30 pixels gets 10 steps; from about 48 on the count stays at 16 and
                // the steps grow wider. The last line falls on the inner end of the fade and so
                // parts it from what shows whole.
                const int steps = std::clamp(static_cast<int>(std::lround(width / 3)), 1, 16);
                for (int step = 1; width > 0 && step <= steps; ++step) {
                    const float line = edge + inwards * width * float(step) / float(steps);
                    if (line > low[axis] && line < high[axis]) lines[axis].push_back(line);
                }
            }
            // The far edge adds its lines from the outside in, in falling order, while the cutting
            // below needs them rising.
            std::ranges::sort(lines[axis]);
        }
        // The fades of both axes multiply, so a corner is fainter than either edge. In a fade of
        // 30 pixels, a step from 0 to 3 has its middle at 1.5 and gets 0.05.
        const auto opacity = [&](Vec2 at) {
            float share = 1;
            for (int axis = 0; axis < 2; ++axis) {
                if (fadeLow_[axis] > 0) share *= std::clamp((at[axis] - min[axis]) / fadeLow_[axis], 0.0f, 1.0f);
                if (fadeHigh_[axis] > 0) share *= std::clamp((max[axis] - at[axis]) / fadeHigh_[axis], 0.0f, 1.0f);
            }
            return share;
        };
        const auto slices = [](const Polygon& polygon, int axis, const std::vector<float>& at) {
            std::vector<Polygon> parts;
            Polygon rest = polygon;
            for (const float line : at) {
                // Takes off the part below each line and goes on with what lies above it. Remains
                // of fewer than three corners have no area and are dropped.
                if (const Polygon part = rest.Cut(axis, line, -1); part.count >= 3) parts.push_back(part);
                rest = rest.Cut(axis, line, 1);
            }
            if (rest.count >= 3) parts.push_back(rest);
            return parts;
        };
        for (const Polygon& column : slices(whole, 0, lines[0])) {
            for (Polygon part : slices(column, 1, lines[1])) {
                // Each part lies within one step, which takes the opacity of its middle.
                const Rect partBounds = part.Bounds();
                const float share = opacity(partBounds.Center());
                if (share <= 0) continue;
                // A step of the fade hides nothing; what shows whole hides what its own part covers.
                Rect hides = share < 1 ? Rect() : Intersection(solid, partBounds);
                if (!(hides.width > 0 && hides.height > 0)) hides = Rect();
                // The alpha is scaled before append(), which reads it to decide whether the piece
                // is opaque.
                for (std::size_t i = 0; i < part.count; ++i) {
                    Pixel& color = part.corners[i].color;
                    color.a = static_cast<std::uint8_t>(std::lround(color.a * share));
                }
                append(std::span(part.corners).first(part.count), hides);
            }
        }
    };

    bool crossesClip = false;
    for (const Vertex& corner : corners) {
        const Vec2& at = corner.position;
        // One infinite or undefined coordinate drops the whole polygon, since comparisons with NaN
        // are false and would let it pass as lying inside the clip. The sum catches either
        // coordinate.
        if (!std::isfinite(at.x + at.y)) return;
        crossesClip |= at.x < fadeFrom.x || at.x > fadeTo.x || at.y < fadeFrom.y || at.y > fadeTo.y;
    }
    if (!crossesClip) return append(corners, solid);

    Polygon polygon;
    for (const Vertex& corner : corners) polygon.Add(corner);
    // Each cut works on what the last one left, and fewer than three corners at the end mean that
    // the polygon lies outside the clip.
    polygon = polygon.Cut(0, min.x, 1).Cut(0, max.x, -1).Cut(1, min.y, 1).Cut(1, max.y, -1);
    if (polygon.count >= 3) fade(polygon);
}

void DrawList::Gather(const Piece& piece, std::span<const Vertex> corners, const Rect& bounds) {
    // Few batches back are worth the look: past a handful, one of them nearly always overlaps.
    constexpr int lookBack = 24;
    Gathered* into = nullptr;
    // Joining an earlier batch draws the piece before all batches after it, so the search stops at
    // the first one that it overlaps. The match is tested before the overlap, because within its
    // own batch a piece still comes after the earlier ones.
    for (int at = gatheredCount_ - 1; at >= std::max(0, gatheredCount_ - lookBack); --at) {
        Gathered& batch = gathered_[at];
        if (batch.texture == piece.texture && batch.opaque == piece.opaque) {
            into = &batch;
            break;
        }
        if (batch.bounds.Overlaps(bounds)) break;
    }
    if (into) {
        into->bounds =
            Rect::FromCorners(glm::min(into->bounds.Min(), bounds.Min()), glm::max(into->bounds.Max(), bounds.Max()));
    } else {
        // Slots of former frames are reused, and clearing them keeps their memory. Growing the
        // vector may move it, so the address is taken afterwards.
        if (gatheredCount_ == std::ssize(gathered_)) gathered_.emplace_back();
        into = &gathered_[gatheredCount_++];
        into->texture = piece.texture;
        into->opaque = piece.opaque;
        into->bounds = bounds;
        into->vertices.clear();
        into->indices.clear();
    }
    const int first = static_cast<int>(into->vertices.size());
    into->vertices.insert(into->vertices.end(), corners.begin(), corners.end());
    // A fan around the first corner, which suits any convex polygon: a quad that starts at vertex
    // 8 gives 8, 9, 10 and 8, 10, 11.
    for (int i = 2; i < std::ssize(corners); ++i)
        into->indices.insert(into->indices.end(), {first, first + i - 1, first + i});
}

// Meant to run once after each Begin(): it appends to the vertices, indices and batches without
// clearing them, so a second run would add everything again.
void DrawList::Finish(Hidden hidden) {
    // From the front back. Drawn all the same, nothing hides anything.
    occlusion_.Clear();
    for (int index = static_cast<int>(pieces_.size()) - 1; index >= 0; --index) {
        const Piece& piece = pieces_[index];
        occlusion_.Add(index, piece.bounds, piece.isRectangle, hidden == Hidden::LeftOut ? piece.solid : Rect{});
    }

    gatheredCount_ = 0;
    // The pieces went in from the front, so the result is reversed to gather them from back to
    // front.
    for (const Occlusion::Kept& kept : std::views::reverse(occlusion_.Result())) {
        const Piece& piece = pieces_[kept.piece];
        const auto corners = std::span(added_).subspan(piece.firstVertex, piece.vertexCount);
        if (!kept.part) {
            Gather(piece, corners, piece.bounds);
            continue;
        }
        // Corners 0 and 2 are opposite, and each texture coordinate follows its axis.
        const Vertex& a = corners[0];
        const Vertex& c = corners[2];
        // Finds the texture point for a corner of the part that is left, by its share of the way
        // from corner 0 to corner 2. With x from 10 to 30, a cut at 15 lies a quarter of the way.
        // A mirrored piece works too, since the signs cancel.
        const auto at = [&](float x, float y) {
            const Vec2 share = (Vec2(x, y) - a.position) / (c.position - a.position);
            return Vertex{{x, y}, a.texturePoint + share * (c.texturePoint - a.texturePoint), a.color};
        };
        const Vec2 low = kept.part->Min();
        const Vec2 high = kept.part->Max();
        Gather(piece, std::array{at(low.x, low.y), at(high.x, low.y), at(high.x, high.y), at(low.x, high.y)},
               *kept.part);
    }
    for (const Gathered& batch : std::span(gathered_).first(gatheredCount_)) {
        // The offsets are read before this batch is appended: after a first batch of 8 vertices
        // and 12 indices, the second starts at index 12 and vertex 8. The indices themselves still
        // count from the batch's own first vertex.
        batches_.push_back({batch.texture, batch.opaque, static_cast<int>(indices_.size()),
                            static_cast<int>(batch.indices.size()), static_cast<int>(vertices_.size()),
                            static_cast<int>(batch.vertices.size())});
        vertices_.insert(vertices_.end(), batch.vertices.begin(), batch.vertices.end());
        indices_.insert(indices_.end(), batch.indices.begin(), batch.indices.end());
    }
}

} // namespace platform
