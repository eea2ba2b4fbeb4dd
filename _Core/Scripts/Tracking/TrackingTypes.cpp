/*
 * Binds the tracking classes to the text names by which they are looked up at run time.
 */
#include "_Core/Scripts/Tracking/TrackingTypes.h"

#include "_Core/Scripts/Tracking/AppsFlyerTracking.h"
#include "_Core/Scripts/Tracking/ConsentInfoUpdator.h"
#include "_Core/Scripts/Tracking/KessorVendor.h"
#include "_Core/Scripts/Tracking/Offers/BrindleOffer.h"
#include "_Core/Scripts/Tracking/Offers/BrindleOfferInit.h"
#include "_Core/Scripts/Tracking/TrackingManager.h"
#include "_Core/Scripts/Tracking/Vendors.h"

namespace kessor::tracking {

// Must run before anything is made by one of these names. The names are plain strings that the
// compiler does not check against the classes.
void RegisterTrackingTypes() {
    using platform::Types::Register;
    Register<TrackingManager>("kessor.tracking.TrackingManager");
    // The hub joins "kessor.tracking." and the class name from its configuration, so a vendor's
    // string must keep that prefix and the exact spelling, such as "AppFlyer" without an s.
    // Renaming a vendor means changing both.
    Register<FirebaseTrackingVendor>("kessor.tracking.FirebaseTrackingVendor");
    Register<AppFlyerTrackingVendor>("kessor.tracking.AppFlyerTrackingVendor");
    Register<KessorVendor>("kessor.tracking.KessorVendor");
    Register<AdjustTrackingVendor>("kessor.tracking.AdjustTrackingVendor");
    Register<FBTrackingVendor>("kessor.tracking.FBTrackingVendor");
    Register<GATrackingVendor>("kessor.tracking.GATrackingVendor");
    Register<SilentTrackingVendor>("kessor.tracking.SilentTrackingVendor");
    Register<AppsFlyerTracking>("kessor.AppsFlyerTracking");
    Register<AppsFlyerHandler>("kessor.AppsFlyerHandler");
    Register<AdjustTracking>("kessor.AdjustTracking");
    Register<ConsentInfoUpdator>("kessor.ConsentInfoUpdator");
    Register<brindle_offer::BrindleOffer>("brindle_offer.BrindleOffer");
    Register<brindle_offer::BrindleOfferInit>("brindle_offer.BrindleOfferInit");
}

} // namespace kessor::tracking
