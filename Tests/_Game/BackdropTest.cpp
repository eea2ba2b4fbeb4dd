#include "Platform/Canvas/Image.h"
#include "Platform/Core/Service.h"
#include "Platform/Graphics/Renderer.h"
#include "Platform/Graphics/Screen.h"
#include "Platform/Scene/Resources.h"
#include "Platform/Scene/Scene.h"
#include "Tests/Support/DiscardingBackend.h"
#include "Tests/_Game/GameTest.h"

#include <chrono>

namespace {

/// The game in a window of another shape than the field, which shows each area's surround beside or above it. The
/// frames wait for no picture, so one that was not read ahead shows late, and the frame says so.
class Backdrop : public GameTest, public testing::WithParamInterface<platform::Resolution> {
protected:
    Backdrop() {
        setup.preparations.emplace_back([this] { renderer = ProvideImpatientRenderer(backend, GetParam()); });
    }

    DiscardingBackend backend;
    std::shared_ptr<platform::Renderer> renderer;
};

TEST_P(Backdrop, EachAreaComesWithItsSurroundAtHand) {
    StartWith({{0, 3}, {6, 1}, {12, 1}, {18, 1}});
    RunSeconds(3);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    ASSERT_TRUE(RunUntilInRealTime(
        [&] { return std::chrono::steady_clock::now() > until && !renderer->IsReadingAhead(); }, readAheadPatience));
    for (const int world : {1, 2, 3, 0}) {
        Game().OnSetWorld(world);
        for (int frame = 0; frame < 30; ++frame) {
            RunFrames();
            EXPECT_TRUE(renderer->IsComplete()) << "area " << world << ", frame " << frame;
        }
        // Until what has been shown long enough to be read finer is, and the surrounds are asked for again.
        RunSeconds(1.5);
        ASSERT_TRUE(RunUntilInRealTime([&] { return renderer->IsComplete() && !renderer->IsReadingAhead(); },
                                       readAheadPatience));
    }
}

TEST_P(Backdrop, TheFieldSoftensTheEdgesThatTheWindowShowsBeyond) {
    StartWith({{0, 1}, {6, 1}});
    const bool tall = GetParam().height * 720 > GetParam().width * 1280;
    const auto expectSoftened = [](int world, bool topAndBottom, bool sides) {
        const auto softened = [world](std::string_view edge) {
            return platform::Scene::Find(fmt::format("View{}/Edges/{}", world + 1, edge))
                ->Get<platform::Image>()
                ->IsEnabled();
        };
        SCOPED_TRACE(world);
        EXPECT_EQ(softened("Top"), topAndBottom);
        EXPECT_EQ(softened("Bottom"), topAndBottom);
        EXPECT_EQ(softened("Left"), sides);
        EXPECT_EQ(softened("Right"), sides);
    };
    // Out to the second area, and back in.
    for (const int world : {1, 0}) {
        const int old = Game().curWorld();
        Game().OnSetWorld(world);
        // The area shows once its pictures are at hand.
        ASSERT_TRUE(RunUntilInRealTime(
            [&] { return static_cast<bool>(platform::Scene::Find(fmt::format("View{}", world + 1))); },
            readAheadPatience));
        // While they zoom, the smaller area lies in front, shown smaller than at rest, and softens each of its edges;
        // the one behind it grows, and keeps those of its rest.
        RunSeconds(0.1);
        expectSoftened(std::min(old, world), true, true);
        expectSoftened(std::max(old, world), tall, !tall);
        RunSeconds(2);
        expectSoftened(world, tall, !tall);
    }
}

/// In a window of the field's own shape the areas cover it whole, even while a change of area zooms one of them down
/// to nothing: no surround shows, and none is read ahead.
class BackdropAtTheFieldsShape : public Backdrop {};

TEST_P(BackdropAtTheFieldsShape, ReadsNoSurroundAheadThroughTheZooms) {
    StartWith({{0, 3}, {6, 1}, {12, 1}, {18, 1}});
    // Back and forth, so that the surrounds' turn to be asked for falls within a zoom.
    for (int change = 0; change < 12; ++change) {
        Game().OnSetWorld(change % 2 == 0 ? 1 + change % 3 : 0);
        RunSeconds(0.25);
    }
    ASSERT_TRUE(RunUntilInRealTime([&] { return !renderer->IsReadingAhead(); }, readAheadPatience));
    for (const char* surround : {"sprites/field/surround_2", "sprites/field/surround_3", "sprites/field/surround_4"})
        EXPECT_FALSE(renderer->HasAtHand({platform::Resources::Load<platform::Sprite>(surround)})) << surround;
}

INSTANTIATE_TEST_SUITE_P(NineBySixteen, BackdropAtTheFieldsShape, testing::Values(platform::Resolution{1080, 1920}));

INSTANTIATE_TEST_SUITE_P(Shapes, Backdrop,
                         testing::Values(platform::Resolution{1280, 720}, platform::Resolution{1080, 2400}),
                         [](const testing::TestParamInfo<platform::Resolution>& size) {
                             return std::to_string(size.param.width) + "x" + std::to_string(size.param.height);
                         });

} // namespace
