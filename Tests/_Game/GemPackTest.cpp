/*
 * Hands store products straight to the purchase handler while the title scene is up, and compares
 * the gem balance before and after each one.
 */
#include "Platform/Scene/Scene.h"
#include "Tests/Support/Fixtures.h"
#include "_Game/Scripts/IAPPurchaseHandler.h"
#include "_Game/Scripts/_gen/Currencies/Gem.h"

namespace {

using GemPacks = ProgramTest;

TEST_F(GemPacks, AreGrantedByProductIdEvenBeforeTheGameSceneIsThere) {
    Start();
    ASSERT_TRUE(RunUntil([] { return platform::Scene::Name() == "Title"; }));
    const auto handler = platform::Scene::FindFirst<kessor::IAPPurchaseHandler>();
    // Ids match by exact case: "a.gem1" pays 60, while "a.Gem1" pays nothing.
    for (const auto& [id, gems] : {std::pair("a.gem1", 60), {"a.gem2", 200}, {"gems100", 60}, {"a.Gem1", 0}}) {
        platform::StoreProduct product;
        product.id = id;
        const double before = Gem::Value();
        handler->OnPurchaseCompleted(product);
        EXPECT_EQ(Gem::Value() - before, gems) << id;
    }
}

} // namespace
