#pragma once

#include "Platform/Graphics/Bitmap.h"

#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <vector>

namespace platform {

/// A picture that one thread decodes and another writes into a texture, a band of rows at a time, so that a large one
/// is never held whole beside the texture that it goes into. The decoder gives it rows as a RowSink, then Finish or
/// Fail; the other side takes the bands as they come and, once it is finished, what is known of the whole.
class PictureBands final : public RowSink {
public:
    static constexpr int bandRows = 64;

    struct Band {
        Bitmap rows;
        int top = 0;
    };

    void Begin(int width, int height) override;
    void Take(const Pixel* row) override;
    /// Hands over the last band.
    void End() override;
    void Finish(bool opaque, Rect solid);
    void Fail(std::exception_ptr failure);

    /// The size that Begin gave, or 0 x 0 before it.
    glm::ivec2 Size() const;
    /// The bands that have come since the last call, from the top.
    std::vector<Band> TakeBands();
    /// Whether Finish or Fail has been called.
    bool IsFinished() const;
    /// Waits at most that long for a band or the end.
    void Wait(std::chrono::microseconds longest) const;
    /// Once it is finished: whether every pixel is opaque, and its solid part in pixels. Raises what it failed with.
    bool IsOpaque() const;
    Rect SolidPart() const;

private:
    void Hand();

    mutable std::mutex lock_;
    mutable std::condition_variable changed_;
    glm::ivec2 size_{0};
    std::vector<Band> ready_;
    bool finished_ = false;
    std::exception_ptr failure_;
    bool opaque_ = false;
    Rect solid_;
    /// The decoder's own: the band being filled, and the rows given so far.
    Bitmap filling_;
    int rows_ = 0;
    int filled_ = 0;
};

} // namespace platform
