// Eight hours of steady play on the virtual clock, on the harness's screen of 720 x 1280. The drawing goes to a backend
// that keeps no pixels, so that the caches of the draw list and of the text count, and textures do not.

#include "Benchmarks/SystemBench.h"
#include "Platform/Core/Service.h"
#include "Platform/Graphics/Renderer.h"
#include "Platform/Services/Local/LocalService.h"
#include "Tests/Support/Bot.h"
#include "Tests/Support/DiscardingBackend.h"
#include "Tests/Support/Harness.h"

#include <malloc.h>

namespace systembench {
namespace {

constexpr double hour = 3600;

double HeapMebibytes() {
    return static_cast<double>(mallinfo2().uordblks) / (1 << 20);
}

} // namespace

int RunLongPlay() {
    DiscardingBackend backend;
    Harness harness;
    std::shared_ptr<platform::Renderer> renderer;
    harness.setup.preparations.emplace_back([&] {
        // As in the game itself: what the services were asked is kept only for the tests that read it.
        platform::LocalService::KeepJournals(false);
        renderer = std::make_shared<platform::Renderer>(backend);
        platform::Provide<platform::Renderer>(renderer);
    });
    harness.Start();
    Bot bot(harness);
    const auto never = [] { return false; };
    bot.PlayUntil(never, hour);
    Report("heap-1h-mib", HeapMebibytes());
    Report("pages-cleared-1h", static_cast<double>(renderer->AtlasPagesCleared()));
    bot.PlayUntil(never, 8 * hour);
    Report("heap-8h-mib", HeapMebibytes());
    Report("pages-cleared-8h", static_cast<double>(renderer->AtlasPagesCleared()));
    harness.Quit();
    return 0;
}

} // namespace systembench
