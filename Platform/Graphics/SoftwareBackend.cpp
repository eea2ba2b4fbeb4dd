/*
 * Rasterises batches of textured triangles into a bitmap. Draw walks each batch's indices in
 * threes, DrawTriangle cuts a triangle into rows, and DrawSpan samples the texture bilinearly and
 * blends each row over what is there. Texture positions are worked out once per triangle as steps
 * per column and per row. The order of batches and triangles matters, since each is blended over
 * the earlier ones and there is no depth test.
 */
#include "Platform/Graphics/SoftwareBackend.h"

#include "Platform/Core/Numbers.h"

#include <algorithm>

namespace platform {
namespace {

/// Holds only as many rows as have been written, since most of an atlas page stays empty.
class MemoryTexture final : public BackendTexture {
public:
    // Starts with a single row, while the size keeps the full height that was asked for.
    MemoryTexture(int width, int height) : size(width, height), rows(width, 1) {}

    void Write(const Bitmap& pixels, int x, int y) override {
        // Grows downwards only. The width never changes, so rows already stored keep their place
        // when the pixels are resized.
        rows.height = std::max(rows.height, y + pixels.height);
        rows.pixels.resize(static_cast<std::size_t>(rows.width) * rows.height);
        rows.Paste(pixels, x, y);
    }

    // The full size, by which texture points are scaled. The rows may be fewer, so their height
    // must not be used for that.
    Vec2 size;
    Bitmap rows;
};

/// Blends one row of a triangle. `at` and `step` are in the texture's pixels.
void DrawSpan(Pixel* target, int count, const Bitmap& texture, Vec2 at, Vec2 step, Pixel tint) {
    const Pixel* texels = texture.Row(0);
    const float lastX = float(texture.width - 1);
    // The last row held, not the last of the full texture, so sampling stays within the memory
    // that exists.
    const float lastY = float(texture.height - 1);
    for (Pixel* end = target + count; target != end; ++target, at.x += step.x, at.y += step.y) {
        // In 256ths of a pixel, from the centre of the first.
        const int x = static_cast<int>((at.x > 0.5f ? (at.x - 0.5f < lastX ? at.x - 0.5f : lastX) : 0) * 256 + 0.5f);
        // A position of 2.75 lies 2.25 from the first centre, which makes 576: texel 2, with 64 of
        // 256 parts taken from the next one.
        const int y = static_cast<int>((at.y > 0.5f ? (at.y - 0.5f < lastY ? at.y - 0.5f : lastY) : 0) * 256 + 0.5f);
        const int across = x & 255;
        const int down = y & 255;
        const Pixel* p = texels + static_cast<std::ptrdiff_t>(y >> 8) * texture.width + (x >> 8);
        // Steps to a neighbour only if it has a weight. At the last column or row the fraction is
        // 0 after clamping, so nothing beyond the edge is read.
        const Pixel* q = across ? p + 1 : p;
        const Pixel* r = down ? p + texture.width : p;
        const Pixel* s = across ? r + 1 : r;
        const auto sample = [&](std::uint8_t Pixel::* channel) {
            const int upper = p->*channel * (256 - across) + q->*channel * across;
            const int lower = r->*channel * (256 - across) + s->*channel * across;
            // The weights of both directions multiply to 65536, which the shift takes out again.
            return ((upper * (256 - down) + lower * down) >> 16) * tint.*channel / 255;
        };

        const int opacity = sample(&Pixel::a);
        // Also keeps the total above 0 for the divisions below.
        if (opacity == 0) continue;
        const int behind = target->a * (255 - opacity) / 255;
        const int total = opacity + behind;
        // Colours are not premultiplied, so each is weighted by its share of the opacity. Red 200
        // at opacity 128 over opaque black has 127 behind it and a total of 255, and gives 100.
        // Half the total is added to round.
        target->r = (sample(&Pixel::r) * opacity + target->r * behind + total / 2) / total;
        target->g = (sample(&Pixel::g) * opacity + target->g * behind + total / 2) / total;
        target->b = (sample(&Pixel::b) * opacity + target->b * behind + total / 2) / total;
        target->a = total;
    }
}

// The two points must differ in y.
float EdgeX(Vec2 upper, Vec2 lower, float y) {
    return upper.x + (lower.x - upper.x) * (y - upper.y) / (lower.y - upper.y);
}

/// The first pixel whose centre lies at or beyond a coordinate. Triangles that share an edge thus share no pixel.
int FirstPixel(float coordinate, int limit) {
    // Pixels 1 to 3 belong to a span from 1.2 to 4.5: it starts at 1 and ends before 4, whose
    // centre lies on the edge and goes to the neighbour.
    return Clamp(Saturate<int>(std::ceil(coordinate - 0.5f)), 0, limit);
}

void DrawTriangle(Bitmap& picture, const MemoryTexture& texture, Vertex a, Vertex b, Vertex c) {
    // Sorts the corners by y, so that a to c is the long edge and b the bend of the other side.
    // This may reverse the winding, which does no harm: the area's sign cancels out in the steps.
    if (b.position.y < a.position.y) std::swap(a, b);
    if (c.position.y < b.position.y) std::swap(b, c);
    if (b.position.y < a.position.y) std::swap(a, b);

    const Vec2 toB = b.position - a.position;
    const Vec2 toC = c.position - a.position;
    const float area = toB.x * toC.y - toB.y * toC.x;
    // A triangle without area covers nothing, and the steps would divide by zero.
    if (area == 0) return;
    const Vec2 textureToB = (b.texturePoint - a.texturePoint) * texture.size;
    const Vec2 textureToC = (c.texturePoint - a.texturePoint) * texture.size;
    const Vec2 perColumn = (textureToB * toC.y - textureToC * toB.y) / area;
    const Vec2 perRow = (textureToC * toB.x - textureToB * toC.x) / area;

    const int endRow = FirstPixel(c.position.y, picture.height);
    for (int row = FirstPixel(a.position.y, picture.height); row < endRow; ++row) {
        const float y = float(row) + 0.5f;
        const float longEdge = EdgeX(a.position, c.position, y);
        // The row's centre lies at or below a and above c, so the edge chosen here is never a
        // level one.
        const float shortEdge = y < b.position.y ? EdgeX(a.position, b.position, y) : EdgeX(b.position, c.position, y);
        const int first = FirstPixel(std::min(longEdge, shortEdge), picture.width);
        const int end = FirstPixel(std::max(longEdge, shortEdge), picture.width);
        // Measured from the corner to the centre of the first pixel drawn, so a triangle cut off
        // by the picture's side keeps its texture in place.
        const Vec2 start = a.texturePoint * texture.size + perColumn * (float(first) + 0.5f - a.position.x) +
                           perRow * (y - a.position.y);
        // The tint comes from one corner and holds for the whole triangle; colours are not blended
        // between corners.
        if (end > first) DrawSpan(picture.Row(row) + first, end - first, texture.rows, start, perColumn, a.color);
    }
}

} // namespace

std::unique_ptr<BackendTexture> SoftwareBackend::CreateTexture(int width, int height) {
    return std::make_unique<MemoryTexture>(width, height);
}

void SoftwareBackend::Draw(const Geometry& geometry, int width, int height, Pixel background) {
    // Each call starts a new picture, so nothing of the last one remains.
    picture_ = Bitmap(width, height, background);
    for (const Batch& batch : geometry.batches) {
        // Holds only for textures made by CreateTexture of this class; the cast does not check.
        const auto& texture = static_cast<const MemoryTexture&>(*batch.texture);
        const auto indices = geometry.indices.subspan(batch.firstIndex, batch.indexCount);
        // Indices count from the batch's first vertex, not from the start of the geometry.
        const auto vertices = geometry.vertices.subspan(batch.firstVertex, batch.vertexCount);
        for (std::size_t i = 0; i < indices.size(); i += 3)
            DrawTriangle(picture_, texture, vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]);
    }
}

} // namespace platform
