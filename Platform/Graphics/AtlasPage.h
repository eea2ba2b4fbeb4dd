#pragma once

#include "Platform/Graphics/Backend.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

/// Where a picture lies in a backend's texture. Without a texture there is nothing to draw.
struct AtlasRegion {
    BackendTexture* texture = nullptr;
    Vec2 topLeft{0};
    Vec2 bottomRight{0};
    bool opaque = false;
    /// In texture points: where every sample is opaque, so that nothing behind it shows. Empty for none.
    Rect solid;
};

/// One square texture that pictures are packed into by the skyline rule: each picture goes where it rests highest up
/// the page, so the gaps that it leaves are small, and a page takes some four fifths of its area before it is full.
/// A page only fills up, until it is cleared as a whole.
class AtlasPage {
public:
    AtlasPage(std::unique_ptr<BackendTexture> texture, int side);

    /// Writes the picture with a pixel of padding all round, so that filtering at its edges samples only its own
    /// colours; none when it does not fit. `solid` is in the picture's pixels.
    std::optional<AtlasRegion> Add(const Bitmap& pixels, const Rect& solid = {});
    /// Whether a picture of that size, padding and all, would fit, taking nothing.
    bool Fits(int width, int height) const;
    /// The share of the page above its skyline, gaps and all.
    float Filled() const;
    /// Takes the page back to empty. What was written stays in the texture until it is written over.
    void Clear();

    int Side() const { return side_; }
    std::size_t Bytes() const { return std::size_t(side_) * std::size_t(side_) * sizeof(Pixel); }

private:
    /// The lowest free row of a run of columns, from the top of the page.
    struct Skyline {
        int x = 0;
        int y = 0;
        int width = 0;
    };
    struct Spot {
        glm::ivec2 corner;
        std::size_t firstRun = 0;
    };

    std::optional<Spot> Find(int width, int height) const;
    /// The top left corner for a picture of that size, which is then taken; none when it does not fit.
    std::optional<glm::ivec2> Place(int width, int height);

    std::unique_ptr<BackendTexture> texture_;
    int side_ = 0;
    std::vector<Skyline> skyline_;
};

} // namespace platform
