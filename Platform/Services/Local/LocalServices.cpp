/*
 * Creates the device's own versions of the platform's services and publishes them, so that the
 * game finds them through the interfaces it asks for. RegisterServiceTypes separately makes the
 * screens and dialogs known to the type registry by name.
 */
#include "Platform/Services/Local/LocalServices.h"

#include "Platform/Services/Local/LocalAdMediation.h"
#include "Platform/Services/Local/LocalCloud.h"
#include "Platform/Services/Local/LocalCloudFunctions.h"
#include "Platform/Services/Local/LocalDevice.h"
#include "Platform/Services/Local/LocalDocumentStore.h"
#include "Platform/Services/Local/LocalIdentities.h"
#include "Platform/Services/Local/LocalPlugins.h"
#include "Platform/Services/Local/LocalSignIn.h"
#include "Platform/Services/Local/LocalStore.h"
#include "Platform/Services/Local/LocalTracking.h"
#include "Platform/Services/Local/ServiceScreens.h"
#include "Platform/Services/Local/StorePrices.h"

namespace platform {
namespace {

template <class Local, class... Interfaces>
void ProvideAs() {
    // One instance serves all its types, so a fault set on LocalDocumentStore also reaches a
    // caller that asks for DocumentStore.
    const auto service = std::make_shared<Local>();
    Provide<Local>(service);
    (Provide<Interfaces>(service), ...);
}

} // namespace

void ProvideLocalServices() {
    ProvideAs<LocalCloudRuntime, CloudRuntime>();
    ProvideAs<LocalMessaging, Messaging>();
    ProvideAs<LocalRemoteSettings, RemoteSettings>();
    ProvideAs<LocalDocumentStore, DocumentStore>();
    ProvideAs<LocalCloudFunctions, CloudFunctions>();

    ProvideAs<LocalSignIn, SignIn>();
    // It has no interface. The Google, player and Apple accounts look it up by its own type when
    // they answer, so it has to be provided before the first sign-in.
    ProvideAs<LocalIdentities>();
    ProvideAs<LocalGoogleAccount, GoogleAccount>();
    ProvideAs<LocalPlayerAccount, PlayerAccount>();
    ProvideAs<LocalAppleAccount, AppleAccount>();

    ProvideAs<LocalAnalytics, Analytics>();
    ProvideAs<LocalAttribution, Attribution>();
    ProvideAs<LocalAdMediation, AdMediation>();
    ProvideAs<LocalStore, Store>();

    ProvideAs<LocalPlugins, PluginBridge>();
    // LocalPlugins looks this one up by its own type to pass ad calls on, so providing
    // PluginBridge alone isn't enough for ads.
    ProvideAs<LocalAdPlugin>();
    ProvideAs<LocalVibrator, Vibrator>();
    ProvideAs<LocalNotifications, Notifications>();
    ProvideAs<LocalAppUpdates, AppUpdates>();
    ProvideAs<LocalAppReview, AppReview>();
    ProvideAs<LocalWebHost, WebHost>();
}

void RegisterServiceTypes() {
    Types::Register<AdScreen>("AdScreen");
    Types::Register<MailDialog>("MailDialog");
    Types::Register<NativeAdView>("NativeAdView");
    Types::Register<StoreDialog>("StoreDialog");
    Types::Register<StorePrices>("StorePrices");
}

} // namespace platform
