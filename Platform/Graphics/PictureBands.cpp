/*
 * Passes a picture from a decoding thread to a consuming one in bands of rows. The decoder calls
 * Begin, Take for each row, End, and then Finish or Fail. The band being filled is the decoder's
 * alone and needs no lock; Hand moves it into the shared list, from which TakeBands empties it.
 */
#include "Platform/Graphics/PictureBands.h"

#include <algorithm>
#include <utility>

namespace platform {

void PictureBands::Begin(int width, int height) {
    const std::lock_guard held(lock_);
    size_ = {width, height};
}

void PictureBands::Take(const Pixel* row) {
    if (rows_ >= size_.y) return;
    // The last band is cut to the rows that remain: 150 rows make bands of 64, 64 and 22.
    if (filled_ == 0) filling_ = Bitmap(size_.x, std::min(bandRows, size_.y - rows_));
    std::copy_n(row, size_.x, filling_.Row(filled_));
    ++rows_;
    if (++filled_ == filling_.height) Hand();
}

void PictureBands::End() {
    if (filled_ > 0) Hand();
}

void PictureBands::Hand() {
    // rows_ already counts this band, so the 22-row band above starts at 150 - 22 = 128.
    Band band{std::move(filling_), rows_ - filled_};
    filled_ = 0;
    {
        const std::lock_guard held(lock_);
        ready_.push_back(std::move(band));
    }
    changed_.notify_all();
}

void PictureBands::Finish(bool opaque, Rect solid) {
    {
        const std::lock_guard held(lock_);
        finished_ = true;
        opaque_ = opaque;
        solid_ = solid;
    }
    changed_.notify_all();
}

void PictureBands::Fail(std::exception_ptr failure) {
    {
        const std::lock_guard held(lock_);
        finished_ = true;
        failure_ = std::move(failure);
        ready_.clear();
    }
    changed_.notify_all();
}

glm::ivec2 PictureBands::Size() const {
    const std::lock_guard held(lock_);
    return size_;
}

std::vector<PictureBands::Band> PictureBands::TakeBands() {
    const std::lock_guard held(lock_);
    return std::exchange(ready_, {});
}

bool PictureBands::IsFinished() const {
    const std::lock_guard held(lock_);
    return finished_;
}

void PictureBands::Wait(std::chrono::microseconds longest) const {
    std::unique_lock held(lock_);
    // The condition is checked before sleeping too, so a band handed over earlier is not waited
    // for.
    changed_.wait_for(held, longest, [this] { return finished_ || !ready_.empty(); });
}

bool PictureBands::IsOpaque() const {
    const std::lock_guard held(lock_);
    if (failure_) std::rethrow_exception(failure_);
    return opaque_;
}

Rect PictureBands::SolidPart() const {
    const std::lock_guard held(lock_);
    if (failure_) std::rethrow_exception(failure_);
    return solid_;
}

} // namespace platform
