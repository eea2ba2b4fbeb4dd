#include "Platform/Core/Service.h"
#include "Platform/Graphics/Renderer.h"
#include "Platform/Graphics/Screen.h"
#include "Tests/Support/DiscardingBackend.h"
#include "Tests/_Game/GameTest.h"

#include <chrono>
#include <functional>

namespace {

/// The game in the window of a large phone, where each picture takes seven times the pixels that it takes in the
/// tour's window, and the frames wait for no picture.
class LargeWindow : public GameTest {
protected:
    LargeWindow() {
        setup.preparations.emplace_back([this] { renderer = ProvideImpatientRenderer(backend, {1440, 2560}); });
    }

    /// Opens what a player opens, area by area, and closes each as a player would.
    void OpenEverything() {
        const std::vector<std::function<void()>> openers{
            [] { Game().OpenPetShop(); },          [] { Game().OpenUpgradePopup(); },
            [] { Game().OpenMenuPopup(); },        [] { Game().OpenDiamondOfferPopup(); },
            [] { Game().OpenRebornPopup(false); },
        };
        for (const int world : {0, 1, 2, 3}) {
            Game().OnSetWorld(world);
            RunSeconds(1);
            for (const auto& open : openers) {
                open();
                RunSeconds(1);
                for (const char* button : {"Panel/Close", "Back", "Close", "Ok"}) {
                    try {
                        Press(button);
                        break;
                    } catch (const platform::Error&) {
                    }
                }
                RunSeconds(0.5);
            }
        }
    }

    DiscardingBackend backend;
    std::shared_ptr<platform::Renderer> renderer;
};

TEST_F(LargeWindow, OpeningEveryScreenAgainAndAgainKeepsTheAtlasPages) {
    StartWith({{0, 3}, {6, 1}, {12, 1}, {18, 1}});
    OpenEverything();
    const std::size_t warm = renderer->AtlasPagesCleared();
    for (int round = 0; round < 3; ++round) {
        OpenEverything();
        EXPECT_EQ(renderer->AtlasPagesCleared(), warm) << "round " << round;
    }
}

} // namespace
