/*
 * Credits gems for a completed purchase, choosing the pack by the characters in the product id.
 */
#include "_Game/Scripts/IAPPurchaseHandler.h"

#include "_Game/Scripts/Gameplay/Gameplay.h"
#include "_Game/Scripts/_gen/Currencies/Gem.h"

namespace kessor {

namespace {
constexpr int SmallPackGems = 60;
constexpr int LargePackGems = 200;
} // namespace

void IAPPurchaseHandler::OnPurchaseCompleted(const platform::StoreProduct& product) {
    if (product.id.find("gem") == std::string::npos) return;
    // An id with "gem" and a 1 in it gives 60 gems; one with "gem" but no 1 gives 200.
    const bool small = product.id.find('1') != std::string::npos;
    Gem::AddValue(small ? SmallPackGems : LargePackGems, true);
    if (const auto game = Gameplay::Instance(); game && game->IsStarted()) game->RefreshInfo();
}

} // namespace kessor
