// What a frame costs the engine, up to the finished draw list. Each measure is a ratio within one run, so that it means
// the same on any machine.

#include "Platform/Canvas/ItemList.h"
#include "Platform/Canvas/Text.h"
#include "Platform/Core/Service.h"
#include "Platform/Graphics/Renderer.h"
#include "Tests/Support/DiscardingBackend.h"
#include "Tests/Support/Harness.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

namespace {

// Times the engine's frames and counts its heap allocations, with drawing sent to a backend that
// discards it. Each benchmark builds its own Bench, takes a baseline on it, then changes the scene
// and measures again, leaving the result and its limit as counters. The allocation count comes
// from the replaced operator new at the end, which raises this counter for the whole program, so
// the idle benchmark reads it as a difference.
std::atomic<std::int64_t> allocations = 0;

class NumberedRows final : public platform::ItemList<platform::ItemListParams, platform::ItemView> {
    void UpdateView(platform::ItemView& view) override {
        view.Rectangle().Object().FindInChildren<platform::Text>()->SetText(fmt::format("Row {:06}", view.ItemIndex()));
    }
};

/// An engine with a canvas of 60 buttons and a list.
class Bench : public Harness {
public:
    Bench() {
        setup.firstScene.clear();
        // Queued before Start, so that the renderer is provided during start-up. It draws into
        // backend_, which is already constructed when this body runs.
        setup.preparations.emplace_back(
            [this] { platform::Provide<platform::Renderer>(std::make_shared<platform::Renderer>(backend_)); });
        Start();
        canvas = Build(R"({"base": "ui/Canvas"})");
        for (int i = 0; i < 60; ++i) Build(R"({"base": "ui/Button"})", canvas);

        const auto frame = Build(R"({"rect": {"size": [600, 900]}, "children": [{"name": "Content", "rect": {}},
            {"name": "Row", "base": "ui/Button", "active": false}]})",
                                 canvas);
        list = frame->Add<NumberedRows>();
        list->SetContent(frame->FindChild("Content")->Rectangle());
        list->params.itemTemplate = frame->FindChild("Row");
        RunFrames(10);
    }

    // Kill has to run here: backend_ is destroyed right after this body, before the base
    // destructor, and the renderer refers to it.
    ~Bench() override { Kill(); }

    /// The quickest of several tries, which is the one least disturbed by other programs.
    double SecondsFor(const std::function<void()>& work) {
        double best = 1e9;
        for (int attempt = 0; attempt < 60; ++attempt) {
            const auto start = std::chrono::steady_clock::now();
            work();
            best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        return best;
    }

    platform::Ref<platform::SceneObject> canvas;
    platform::Ref<NumberedRows> list;

private:
    DiscardingBackend backend_;
};

void TenThousandInactiveObjects(benchmark::State& state) {
    for ([[maybe_unused]] auto pass : state) {
        Bench bench;
        const auto frames = [&] { bench.RunFrames(50); };
        // The baseline must come before the objects are added, on the same bench. If 50 frames
        // take 2.0 ms without them and 2.1 ms with them, the ratio is 1.05.
        const double without = bench.SecondsFor(frames);
        for (int i = 0; i < 10'000; ++i)
            bench.Build(R"({"active": false, "rect": {}, "components": {"Image": {}}})", bench.canvas);
        state.counters["ratio"] = bench.SecondsFor(frames) / without;
        state.counters["limit"] = 1.1;
    }
}

void ScrollingAHundredThousandRows(benchmark::State& state) {
    for ([[maybe_unused]] auto pass : state) {
        Bench bench;
        const auto scrollAmong = [&](int rows) {
            bench.list->ResetItems(rows);
            return bench.SecondsFor([&] {
                for (int row = 0; row < 40; ++row) {
                    // Starts at the middle so that each jump stays inside the list: rows 50 to 89
                    // of 100, or 50000 to 50039 of 100000. Both runs make 40 jumps, so only the
                    // list's length differs.
                    bench.list->JumpTo(rows / 2 + row);
                    bench.RunFrames();
                }
            });
        };
        const double hundred = scrollAmong(100);
        state.counters["ratio"] = scrollAmong(100'000) / hundred;
        state.counters["limit"] = 1.2;
    }
}

void IdleFrames(benchmark::State& state) {
    for ([[maybe_unused]] auto pass : state) {
        Bench bench;
        bench.list->ResetItems(100);
        // Lets the rows made after ResetItems settle, so that their allocations fall before the
        // count starts.
        bench.RunFrames(10);
        const std::int64_t before = allocations;
        bench.RunFrames(1000);
        const std::int64_t made = allocations - before;
        state.counters["allocations"] = static_cast<double>(made);
        state.counters["limit"] = 0;
    }
}

// One iteration is enough, since each benchmark repeats its own work and assigns its counters
// instead of adding to them.
BENCHMARK(TenThousandInactiveObjects)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ScrollingAHundredThousandRows)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(IdleFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

void* operator new(std::size_t size) {
    // Relaxed order suffices because only the total matters; no other data is published through
    // the counter.
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

BENCHMARK_MAIN();
