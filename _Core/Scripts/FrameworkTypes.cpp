/*
 * Gathers the type registration of the framework's modules into one call. RegisterFrameworkTypes
 * runs the modules' own functions in turn, so a module that gains types extends its own function,
 * while a new module needs both its header and its call here. The ads and tracking functions live
 * in namespaces of their own.
 */
#include "_Core/Scripts/FrameworkTypes.h"

#include "_Core/Scripts/Backend/BackendTypes.h"
#include "_Core/Scripts/Boot/BootTypes.h"
#include "_Core/Scripts/Definitions/DefinitionTypes.h"
#include "_Core/Scripts/Foundation/FoundationTypes.h"
#include "_Core/Scripts/Leaderboard/LeaderboardTypes.h"
#include "_Core/Scripts/Monetization/Ads/AdsTypes.h"
#include "_Core/Scripts/Monetization/InappPurchase/PurchaseTypes.h"
#include "_Core/Scripts/PlayerData/PlayerDataTypes.h"
#include "_Core/Scripts/Screens/FeatureScreenTypes.h"
#include "_Core/Scripts/Tracking/TrackingTypes.h"
#include "_Core/Scripts/UI/Helper/LayoutHelpers.h"
#include "_Core/Scripts/UI/UITypes.h"

namespace kessor {

void RegisterFrameworkTypes() {
    RegisterFoundationTypes();
    RegisterBootTypes();
    RegisterDefinitionTypes();
    RegisterPlayerDataTypes();
    RegisterBackendTypes();
    RegisterLeaderboardTypes();
    RegisterPurchaseTypes();
    RegisterUITypes();
    RegisterLayoutHelperTypes();
    RegisterFeatureScreenTypes();
    ads::RegisterAdsTypes();
    tracking::RegisterTrackingTypes();
}

} // namespace kessor
