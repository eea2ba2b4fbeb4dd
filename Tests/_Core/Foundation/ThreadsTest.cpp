// Also built on its own for the thread sanitizer, so it uses the engine alone and no fixture.

#include "Platform/Core/WorkerThread.h"
#include "Platform/Graphics/PictureBands.h"
#include "Platform/Scene/Application.h"
#include "_Core/Scripts/Foundation/AnyThreadEvent.h"
#include "_Core/Scripts/Foundation/MainThreadDispatcher.h"

#include <gmock/gmock.h>

#include <numeric>
#include <string>
#include <thread>

namespace kessor {
namespace {

constexpr int threadCount = 8;
constexpr int perThread = 500;

/// Runs the work on several threads at once, and the step on this one until they have all ended.
void RunBeside(const std::function<void(int)>& work, const std::function<void()>& step) {
    // The count starts at its full value before a thread exists, so the loop below cannot meet
    // zero while threads are still being started. It is declared before the threads, whose
    // destructors join, and so outlives them.
    std::atomic<int> running = threadCount;
    std::vector<std::jthread> threads;
    for (int index = 0; index < threadCount; ++index) {
        threads.emplace_back([&, index] {
            work(index);
            --running;
        });
    }
    while (running > 0) step();
}

TEST(Threads, HandOversArriveOnceEachAndInOrder) {
    platform::Application application({});
    platform::Types::Register<MainThreadDispatcher>("kessor.MainThreadDispatcher");
    // The instance is asked for here first, before several threads enqueue at once.
    MainThreadDispatcher::Ins();

    std::vector<std::vector<int>> arrived(threadCount);
    const auto handOver = [&](int thread) {
        // The lists have no lock. They rely on the dispatcher running its actions on the thread
        // that calls Frame.
        for (int i = 0; i < perThread; ++i)
            MainThreadDispatcher::Enqueue([&, thread, i] { arrived[thread].push_back(i); });
    };
    RunBeside(handOver, [&] { application.Frame(); });
    // A thread may enqueue after the loop's last frame and then end, so one more frame runs what
    // is left.
    application.Frame();

    std::vector<int> expected(perThread);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_THAT(arrived, testing::Each(expected));
}

TEST(Threads, ListenersComeAndGoWhileAnEventIsRaised) {
    AnyThreadEvent<> event;
    int calls = 0;
    const auto listen = [&](int) {
        // The counter is a plain int, which holds only because listeners run inside Raise, and
        // Raise is called on the main thread alone.
        for (int i = 0; i < perThread; ++i) event.Remove(event.Add(NoOwner, [&] { ++calls; }));
        event.Add(NoOwner, [&] { ++calls; });
    };
    RunBeside(listen, [&] { event.Raise(); });
    // How many listeners the raises above met depends on timing, so the count starts anew. Of the
    // 501 listeners each thread added, 500 were removed again, which leaves eight in all.
    calls = 0;
    event.Raise();
    EXPECT_EQ(calls, threadCount);
}

TEST(Threads, AWorkerDoesItsWorkInOrderAndHandsBackWhatItRaises) {
    std::vector<std::future<int>> results;
    std::vector<int> done;
    {
        platform::WorkerThread worker;
        for (int i = 0; i < perThread; ++i) {
            results.push_back(worker.Run([&done, i] {
                done.push_back(i);
                return i * i;
            }));
        }
        // The last result is 499 * 499. The block then ends the worker before the test reads the
        // list that its work fills.
        EXPECT_EQ(results.back().get(), (perThread - 1) * (perThread - 1));
        EXPECT_THROW(worker.Run([]() -> int { throw std::runtime_error("damaged"); }).get(), std::runtime_error);
    }
    std::vector<int> expected(perThread);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(done, expected);
}

TEST(Threads, AWorkersSpareTimeWorkWaitsUntilNoOtherWorkDoes) {
    std::promise<void> release;
    std::vector<std::string> done;
    platform::WorkerThread worker;
    // The gate holds the worker until all three later pieces are queued. Without it "ahead 1"
    // could run before "now" was there to overtake it.
    auto busy = worker.Run([gate = release.get_future().share()] { gate.wait(); });
    std::vector<std::future<void>> results;
    for (const std::string name : {"ahead 1", "ahead 2"})
        results.push_back(worker.RunInSpareTime([&done, name] { done.push_back(name); }));
    results.push_back(worker.Run([&done] { done.push_back("now"); }));
    release.set_value();
    for (auto& result : results) result.get();
    EXPECT_EQ(done, (std::vector<std::string>{"now", "ahead 1", "ahead 2"}));
}

TEST(Threads, APictureDecodedOnAWorkerArrivesInBandsInOrderAndWholeOrNotAtAll) {
    using platform::PictureBands;
    using platform::Pixel;
    constexpr int width = 3;
    // Seven rows more than five bands' worth, so that the picture does not end on a full fifth
    // band.
    constexpr int height = 5 * PictureBands::bandRows + 7;
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails);
        const auto bands = std::make_shared<PictureBands>();
        platform::WorkerThread worker;
        worker.Run([bands, fails] {
            bands->Begin(width, height);
            for (int y = 0; y < height; ++y) {
                // Each row carries its own number modulo 256, which the reader finds again in the
                // green of the middle pixel.
                const std::uint8_t value(y % 256);
                const Pixel row[width] = {{value, 0, 0, 255}, {0, value, 0, 255}, {0, 0, value, 255}};
                bands->Take(row);
                if (fails && y == height / 2) return bands->Fail(std::make_exception_ptr(std::runtime_error("cut")));
            }
            bands->End();
            bands->Finish(true, {0, 0, width, height});
        });
        std::vector<int> rows;
        // Taken while they come, as frames do, however the two threads meet.
        for (bool finished = false; !finished;) {
            // This is read before the bands are taken. The other way round, bands that came
            // between the two calls would be lost when the loop ends.
            finished = bands->IsFinished();
            for (const PictureBands::Band& band : bands->TakeBands()) {
                // A band must begin where the rows taken so far end, which rules out gaps, repeats
                // and swaps.
                EXPECT_EQ(band.top, int(rows.size()));
                EXPECT_LE(band.rows.height, PictureBands::bandRows);
                for (int y = 0; y < band.rows.height; ++y) rows.push_back(band.rows.Row(y)[1].g);
            }
            if (!finished) bands->Wait(std::chrono::milliseconds(1));
        }
        if (fails) {
            // Bands from before the failure may have been taken already. The error comes out here,
            // so their number is not checked.
            EXPECT_THROW(bands->IsOpaque(), std::runtime_error);
            continue;
        }
        ASSERT_EQ(rows.size(), std::size_t(height));
        for (int y = 0; y < height; ++y) EXPECT_EQ(rows[y], y % 256);
        EXPECT_TRUE(bands->IsOpaque());
    }
}

} // namespace
} // namespace kessor
