#pragma once

#include "Platform/Graphics/Bitmap.h"

#include <memory>
#include <span>

namespace platform {

/// Pixels that a backend can draw from. It must not outlive its backend.
class BackendTexture {
public:
    virtual ~BackendTexture() = default;
    /// Replaces the pixels from that top left corner on.
    virtual void Write(const Bitmap& pixels, int x, int y) = 0;
};

/// The position is in pixels, and the texture point from 0 to 1, both from the top left. A triangle has one colour.
struct Vertex {
    Vec2 position;
    Vec2 texturePoint;
    Pixel color;
};

/// A run of triangles that takes one draw call. Its vertices follow one another, and its indices count from the first
/// of them.
struct Batch {
    BackendTexture* texture = nullptr;
    /// Nothing shows through it, so it need not be blended.
    bool opaque = false;
    int firstIndex = 0;
    int indexCount = 0;
    int firstVertex = 0;
    int vertexCount = 0;
};

struct Geometry {
    std::span<const Vertex> vertices;
    std::span<const int> indices;
    std::span<const Batch> batches;
};

/// Whatever turns triangles into pixels: a window, or memory.
class Backend {
public:
    virtual ~Backend() = default;

    virtual std::unique_ptr<BackendTexture> CreateTexture(int width, int height) = 0;
    /// Makes a whole picture of that size, with linear filtering.
    virtual void Draw(const Geometry& geometry, int width, int height, Pixel background) = 0;
};

} // namespace platform
