#pragma once

#include "Platform/Core/EnumNames.h"

#include <array>
#include <chrono>

namespace platform {

/// The steps of a frame whose cost the benchmarks break down. Spans may nest: a template that is built reads its
/// file, and making the draw list waits for decodes, rasterises glyphs and uploads pixels.
enum class FrameCost {
    ReadFiles,
    ParseJson,
    BuildTemplates,
    CopyObjects,
    TextLayout,
    Layout,
    DrawList,
    Gather,
    DecodeWait,
    Glyphs,
    Uploads,
    Draw,
    Present
};
ENUM_NAMES(FrameCost, ReadFiles, ParseJson, BuildTemplates, CopyObjects, TextLayout, Layout, DrawList, Gather,
           DecodeWait, Glyphs, Uploads, Draw, Present)

/// Where the time of the frames goes, by step, for a benchmark to read between frames. It is off unless a benchmark
/// switches it on, and then each timed span costs two readings of the clock. Main thread only.
namespace FrameCosts {

constexpr int count = static_cast<int>(FrameCost::Present) + 1;
using Seconds = std::array<double, count>;

void SetEnabled(bool enabled);
bool IsEnabled();
void Add(FrameCost step, std::chrono::steady_clock::duration spent);
/// What has been spent since the last call, in seconds by step.
Seconds Take();

} // namespace FrameCosts

/// Adds the time from its making to its end to a step, when costs are being counted.
class CostSpan {
public:
    explicit CostSpan(FrameCost step) : step_(step), enabled_(FrameCosts::IsEnabled()) {
        if (enabled_) start_ = std::chrono::steady_clock::now();
    }
    ~CostSpan() {
        if (enabled_) FrameCosts::Add(step_, std::chrono::steady_clock::now() - start_);
    }
    CostSpan(const CostSpan&) = delete;
    CostSpan& operator=(const CostSpan&) = delete;

private:
    FrameCost step_;
    bool enabled_;
    std::chrono::steady_clock::time_point start_;
};

} // namespace platform
