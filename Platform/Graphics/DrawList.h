#pragma once

#include "Platform/Core/EnumNames.h"
#include "Platform/Core/Math.h"
#include "Platform/Graphics/Backend.h"
#include "Platform/Graphics/Camera.h"
#include "Platform/Graphics/Occlusion.h"

#include <glm/mat4x4.hpp>

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class Atlas;
class Font;
class Sprite;
class TextLayout;
class Texture;
struct AtlasRegion;

enum class FillMethod { Horizontal, Vertical, Radial };
ENUM_NAMES(FillMethod, Horizontal, Vertical, Radial)

enum class FillOrigin { Bottom, Right, Top, Left };
ENUM_NAMES(FillOrigin, Bottom, Right, Top, Left)

/// How much of a picture shows. A horizontal fill grows from the left unless its origin is Right, a vertical one from
/// the bottom unless it is Top, and a radial one sweeps about the centre from the middle of the origin's side.
struct Fill {
    FillMethod method = FillMethod::Horizontal;
    FillOrigin origin = FillOrigin::Left;
    float amount = 1;
    bool clockwise = true;
};

/// How a text will look once its screen is at rest, for rasterising its glyphs ahead: its font (null for the default),
/// size, outline, whether it has bold parts, and the scale of its object within the screen.
struct TextLook {
    std::shared_ptr<Font> font;
    float size = 0;
    float outlineWidth = 0;
    bool bold = false;
    float scale = 1;

    bool operator==(const TextLook&) const = default;
};

/// One frame's triangles, from back to front, in as few batches as their textures allow. Rectangles are in the space
/// of the current transform; a negative width or height mirrors the picture. A null sprite draws plain colour.
class DrawList {
public:
    void SetTransform(const glm::mat4& localToWorld);
    /// Cuts what follows to an upright rectangle of the world. Clipping costs no batch. With a softness, in the world,
    /// what follows fades in over that much inside each edge that lies within the picture, in steps a few pixels
    /// wide, each of one opacity, since a triangle has one colour.
    void SetClip(const std::optional<Rect>& worldRect, float softness = 0);

    void AddRect(const Rect& rect, Color color) { AddSprite(nullptr, rect, color); }
    void AddSprite(const Sprite* sprite, const Rect& rect, Color color);
    /// Stretches only what lies between the sprite's borders. Borders that do not fit shrink together.
    void AddSliced(const Sprite* sprite, const Rect& rect, Color color, float borderScale = 1);
    /// A horizontal or vertical fill of a sprite with borders is sliced too.
    void AddFilled(const Sprite* sprite, const Rect& rect, Color color, const Fill& fill);
    void AddTexture(const Texture& texture, const Rect& rect, Color color);
    /// `color` is for characters without their own; its opacity applies to all of them and to the outline.
    void AddText(const TextLayout& text, Color color);

    // For the renderer.

    /// Empties the list for a picture of that many pixels, with no transform and no clip.
    void Begin(Atlas& atlas, const CameraView& view, Vec2 size);
    /// While probing, nothing is added or looked up: the list only notes whether anything covers the whole picture
    /// with a plain colour or a picture known to be opaque. TakeCovered() tells, and resets.
    void SetProbing(bool probing) { probing_ = probing; }
    bool TakeCovered() { return std::exchange(covered_, false); }
    /// From here on, coordinates are those of a screen of that size, whatever the camera.
    void UseScreenSpace(Vec2 screenSize);
    /// Whether what opaque pictures in front hide is left out, or drawn all the same, as for a comparison.
    enum class Hidden { LeftOut, Drawn };
    /// Makes the batches. A piece joins the last batch of its texture unless a piece between them overlaps it, so
    /// that what is drawn is the same as in the order given, in fewer draw calls: the rows of a list alternate between
    /// pictures and glyphs, and take two batches, not two a row. Unless told otherwise, it leaves out what opaque
    /// pictures in front hide: a piece wholly, or the hidden part of an upright rectangle that they cover a good share
    /// of. Much less is then filled where screens stand over the field, and what shows is the same, but for the last
    /// bit of a channel here and there, where a cut piece samples its texture a rounding apart. Until then the result
    /// is empty.
    void Finish(Hidden hidden = Hidden::LeftOut);
    Geometry Result() const { return {vertices_, indices_, batches_}; }
    /// Queues in the atlas the glyphs of these characters, exactly as a text of that look at rest will ask for them in
    /// a picture like this one.
    void PrefetchGlyphs(const TextLook& look, std::u32string_view characters);

private:
    struct Affine {
        Vec2 x{1, 0};
        Vec2 y{0, 1};
        Vec2 origin{0};

        Vec2 operator()(Vec2 point) const {
            return {origin.x + x.x * point.x + y.x * point.y, origin.y + x.y * point.x + y.y * point.y};
        }
    };

    Vec2 Project(Vec3 direction) const;
    float PixelScale() const;
    bool IsHidden(const Rect& rect, Color color) const;
    /// Whether that rectangle, drawn in that colour from the sprite, would hide the whole picture. It looks nothing up.
    bool Covers(const Sprite* sprite, const Rect& rect, Color color) const;
    AtlasRegion RegionOf(const Sprite* sprite, Vec2 shownSize);
    void AddSlices(const Sprite& sprite, const Rect& rect, Color color, float borderScale, const Rect& shown);
    void AddSweep(const AtlasRegion& region, const Rect& rect, Pixel color, const Fill& fill);
    void AddGlyphs(const TextLayout& text, Color color, bool outline);
    /// Unless `mayHide` is false, the quad hides what it covers with opaque pixels.
    void AddQuad(const AtlasRegion& region, const Rect& rect, const Rect& part, Pixel color, bool mayHide = true);
    /// The region's opaque part, as shares of the picture from its lower left corner.
    static Rect SolidShares(const AtlasRegion& region);
    /// The whole pixels within that part of a rectangle, given as shares of it; empty unless they are opaque.
    Rect SolidPixels(const Rect& rect, const Rect& shares, Pixel color) const;
    void AddPolygon(const AtlasRegion& region, std::span<const Vertex> corners, const Rect& solid = {});

    /// One polygon of the list, as it was added.
    struct Piece {
        int firstVertex = 0;
        int vertexCount = 0;
        BackendTexture* texture = nullptr;
        bool opaque = false;
        /// Upright, with each texture coordinate following one axis, so that any part of it is a rectangle too.
        bool isRectangle = false;
        /// Its bounds in pixels.
        Rect bounds;
        /// What it hides behind it, in whole pixels.
        Rect solid;
    };

    /// A batch while the list is finished: its own vertices, with indices that count from its first, and the bounds of
    /// all of its pieces.
    struct Gathered {
        BackendTexture* texture = nullptr;
        bool opaque = false;
        Rect bounds;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };
    /// Adds a piece, or a part of it with those bounds, to the batch that it can join, or to a new one.
    void Gather(const Piece& piece, std::span<const Vertex> corners, const Rect& bounds);

    Atlas* atlas_ = nullptr;
    CameraView view_;
    Vec2 size_{0};
    float pixelsPerUnit_ = 1;
    Affine toPixels_;
    Rect clip_;
    /// In pixels, how far in from each side of the clip what follows fades in: left and right, then top and bottom.
    Vec2 fadeLow_{0};
    Vec2 fadeHigh_{0};
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Batch> batches_;
    /// The first `gatheredCount_` are this frame's; the rest keep their room for the next.
    std::vector<Gathered> gathered_;
    int gatheredCount_ = 0;
    std::vector<Piece> pieces_;
    std::vector<Vertex> added_;
    Occlusion occlusion_;
    bool probing_ = false;
    bool covered_ = false;
};

} // namespace platform
