#include "Platform/Canvas/Canvas.h"
#include "Platform/Graphics/Screen.h"
#include "Platform/Scene/RectTransform.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Services/CloudFunctions.h"
#include "Platform/Services/Local/LocalAdMediation.h"
#include "Platform/Services/Local/LocalPlugins.h"
#include "Platform/Services/Local/LocalStore.h"
#include "Platform/Services/Local/ServiceScreens.h"
#include "Platform/Services/ServiceError.h"
#include "Platform/Storage/Database.h"
#include "Tests/Platform/Services/ServiceTest.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

class LocalStoreTest : public ServiceTest, public StoreListener {
protected:
    static constexpr const char* gems = "kessor.dragons.gem1";

    static LocalStore& Shop() { return Service<LocalStore>(); }

    void Open(int dialogMode = 1) {
        Shop().Initialize({{{gems, ProductType::Consumable},
                            {"crown", ProductType::NonConsumable},
                            {"silver", ProductType::Subscription},
                            {"gold", ProductType::Subscription}},
                           dialogMode,
                           {NoOwner, [this](const StoreProduct& product) { heard.push_back("held " + product.id); }}},
                          NoOwner, *this);
        RunFrames();
    }

    void Buy(const std::string& productId) {
        Shop().Purchase(productId);
        RunFrames();
    }

    bool Verifies(const StoreProduct& product) {
        const JsonValue::Object request{
            {"product_id", product.id}, {"transaction_id", product.transactionId}, {"receipt", product.receipt}};
        const auto answer = Answer(Service<CloudFunctions>().Call("iap-verify", request));
        return JsonValue::Parse(answer.AsText())["result"].AsBool();
    }

    Lines Heard() { return std::exchange(heard, {}); }

    void OnStoreInitialized() override { heard.emplace_back("open"); }
    void OnStoreInitializeFailed(StoreStartFailure reason, const std::string&) override {
        heard.push_back(EnumName(reason));
    }
    PurchaseProcessing ProcessPurchase(const StoreProduct& product) override {
        heard.push_back(product.id);
        delivered = product;
        return processing;
    }
    void OnPurchaseFailed(const StoreProduct&, const PurchaseFailure& failure) override {
        heard.push_back(EnumName(failure.reason));
    }

    Lines heard;
    StoreProduct delivered;
    PurchaseProcessing processing = PurchaseProcessing::Complete;
};

TEST_F(LocalStoreTest, AnInterruptedPurchaseArrivesAtEveryStartUntilItIsConfirmed) {
    processing = PurchaseProcessing::Pending;
    Open();
    Buy(gems);
    const StoreProduct first = delivered;
    Kill();
    Start();
    Open();
    EXPECT_THAT(Heard(), ElementsAre("open", gems, "open", gems));
    EXPECT_EQ(delivered.transactionId, first.transactionId);
    EXPECT_TRUE(Verifies(delivered));

    // The game grants nothing for a restored consumable, so a restore must not hand this one over.
    EXPECT_TRUE(Answer(Shop().Restore()).success);
    Shop().Confirm(delivered);
    EXPECT_FALSE(Shop().FindProduct(gems)->HasReceipt());
    Restart();
    Open();
    EXPECT_THAT(Heard(), ElementsAre("open"));
}

TEST_F(LocalStoreTest, OnlyReceiptsThatItIssuedPassTheCheck) {
    Open();
    Buy(gems);
    EXPECT_TRUE(Verifies(delivered));
    for (const auto field : {&StoreProduct::id, &StoreProduct::transactionId, &StoreProduct::receipt}) {
        StoreProduct forged = delivered;
        forged.*field += " ";
        EXPECT_FALSE(Verifies(forged));
    }
    Shop().SetFault(Fault::Malformed);
    Buy(gems);
    EXPECT_FALSE(Verifies(delivered));
}

TEST_F(LocalStoreTest, FailuresReachTheListenerAndLeaveNothingBehind) {
    Shop().SetFault(Fault::Offline);
    Open();
    Shop().SetFault(Fault::None);
    Open();
    Buy("unknown");
    Database::Shared().writeFault = [] { return true; };
    Buy(gems);
    Database::Shared().writeFault = nullptr;
    EXPECT_EQ(TakeErrors("The purchase of kessor.dragons.gem1 could not be saved: "), 1);
    Shop().SetFault(Fault::Fail);
    Buy(gems);
    EXPECT_THAT(Heard(),
                ElementsAre("PurchasingUnavailable", "open", "ProductUnavailable", "Unknown", "PaymentDeclined"));
    EXPECT_THAT(LocalStore::Unconfirmed(), IsEmpty());
}

TEST_F(LocalStoreTest, OwnedProductsAreRestoredAndSubscriptionsChangeAndLapse) {
    Open();
    for (const char* id : {gems, "crown", "crown", "silver"}) Buy(id);
    Shop().ChangeSubscription("silver", "gold");
    RunFrames();
    EXPECT_THAT(Heard(), ElementsAre("open", gems, "crown", "DuplicateTransaction", "silver", "gold"));

    Restart(TimeSpan::FromDays(29));
    Open();
    Answer(Shop().Restore());
    EXPECT_THAT(Heard(), ElementsAre("open", "crown", "gold"));
    EXPECT_TRUE(Shop().SubscriptionOf(*Shop().FindProduct("gold")).isSubscribed);
    Restart(TimeSpan::FromDays(2));
    Open();
    EXPECT_FALSE(Shop().FindProduct("gold")->HasReceipt());
    EXPECT_FALSE(Shop().SubscriptionOf(delivered).isSubscribed);
}

TEST_F(LocalStoreTest, PromotedAndDeferredPurchasesWaitForTheirGoAhead) {
    Open();
    Shop().defersPurchases = true;
    Shop().purchaseDeferred.Add(NoOwner, [this] { heard.emplace_back("deferred"); });
    Shop().BeginPromotionalPurchase("crown");
    RunFrames(5);
    EXPECT_THAT(Heard(), ElementsAre("open", "held crown"));
    Shop().ContinuePromotionalPurchases();
    RunFrames(5);
    EXPECT_THAT(Heard(), ElementsAre("deferred"));
    Shop().ApproveDeferredPurchases();
    RunFrames();
    EXPECT_THAT(Heard(), ElementsAre("crown"));
}

TEST_F(LocalStoreTest, TheDialogShowsThePriceAndBuysOrCancels) {
    Open(0);
    Buy(gems);
    EXPECT_TRUE(Sees(Shop().FindProduct(gems)->priceText));
    EXPECT_TRUE(Sees("No money is charged"));
    Buy("crown");
    Press("Cancel");
    Buy(gems);
    Press("Buy");
    EXPECT_THAT(Heard(), ElementsAre("open", "ExistingPurchasePending", "UserCancelled", gems));
    EXPECT_FALSE(Sees("No money is charged"));
}

class LocalAdsTest : public ServiceTest {
protected:
    /// Stands where the framework's bridges do, and takes any of the given messages.
    struct Receiver : Component {
        void Describe(Fields& fields) override {
            for (const std::string& message : messages) {
                fields.Operation(message, [this, message] { heard->push_back(message); });
            }
        }

        Lines messages;
        Lines* heard = nullptr;
    };

    void SetUp() override {
        ServiceTest::SetUp();
        Time::SetScale(0);
        Ads().Start("key", "user");
        RunFrames();
    }

    static LocalAdMediation& Ads() { return Service<LocalAdMediation>(); }

    template <class... Arguments>
    void Hear(Event<Arguments...>& event, const char* name) {
        event.Add(NoOwner, [this, name] { heard.emplace_back(name); });
    }

    void Listen(const std::string& objectName, Lines messages) {
        const auto receiver = SceneObject::Create(objectName)->Add<Receiver>();
        receiver->messages = std::move(messages);
        receiver->heard = &heard;
    }

    JsonValue Plugin(const std::string& method, const JsonValue::Array& arguments = {}) {
        const JsonValue result = Service<PluginBridge>().CallStatic(LocalAdPlugin::className, method, arguments);
        RunFrames(2);
        return result;
    }

    std::shared_ptr<FullScreenAd> LoadedRewardedAd() {
        const auto ad = Ads().CreateRewarded("video");
        Hear(ad->displayed, "displayed");
        Hear(ad->displayFailed, "failed");
        Hear(ad->rewarded, "rewarded");
        Hear(ad->closed, "closed");
        ad->Load();
        EXPECT_FALSE(ad->IsReady());
        RunFrames();
        return ad;
    }

    Lines Heard() { return std::exchange(heard, {}); }

    Lines heard;
};

TEST_F(LocalAdsTest, ARewardComesOnlyAfterTheCountdownAndBeforeTheClose) {
    Hear(Ads().impression, "paid");
    for (const double watched : {2.0, 5.5}) {
        const auto ad = LoadedRewardedAd();
        ad->Show("shop");
        EXPECT_FALSE(ad->IsReady());
        RunSeconds(watched);
        Press("CloseAd");
        RunSeconds(5);
    }
    EXPECT_THAT(Heard(), ElementsAre("displayed", "paid", "closed", "displayed", "paid", "rewarded", "closed"));
}

TEST_F(LocalAdsTest, AnAdThatCannotBeShownSaysSo) {
    const auto first = LoadedRewardedAd();
    const auto second = LoadedRewardedAd();
    first->Show("");
    second->Show("");
    RunFrames();
    AdScreen::Showing()->Close();
    first->Show("");
    RunFrames();
    EXPECT_THAT(Heard(), ElementsAre("displayed", "failed", "closed", "failed"));

    Ads().unfilledUnits.insert("video");
    Hear(first->loadFailed, "no fill");
    first->Load();
    RunFrames();
    EXPECT_THAT(Heard(), ElementsAre("no fill"));
}

TEST_F(LocalAdsTest, ABannerShowsItselfWhenItLoadsUnlessItsHandlerDropsIt) {
    auto banner = Ads().CreateBanner("strip", {});
    banner->Load();
    RunFrames(2);
    const Rect strip = Scene::Find("Banner/Strip")->Rectangle()->WorldRect();
    EXPECT_EQ(strip.Center().y, -590);
    EXPECT_EQ(strip.Size(), Vec2(720, 100));
    banner->Hide();
    RunFrames();
    EXPECT_FALSE(Scene::Find("Banner"));

    banner = Ads().CreateBanner("strip", {});
    banner->loaded.Add(NoOwner, [&] { std::exchange(banner, nullptr)->Destroy(); });
    banner->Load();
    RunFrames();
    EXPECT_FALSE(banner);
    EXPECT_FALSE(Scene::Find("Banner"));
}

TEST_F(LocalAdsTest, AFullScreenAdCoversTheWholeWindowAndTheBannerAtEveryShape) {
    auto banner = Ads().CreateBanner("strip", {});
    banner->Load();
    for (const Resolution window : {Resolution{1280, 720}, Resolution{1080, 2400}}) {
        Screen::SetDisplay({window});
        const auto ad = LoadedRewardedAd();
        ad->Show("");
        RunFrames(2);
        const Vec2 half = Canvas::View().Size() / 2.0f;
        const Rect covered = Scene::Find("RewardedAd/Backdrop")->Rectangle()->WorldRect();
        EXPECT_TRUE(covered.Encloses(-half) && covered.Encloses(half)) << window.width << "x" << window.height;
        const Ref<Canvas> adCanvas = Scene::Find("RewardedAd")->Get<Canvas>();
        EXPECT_GT(adCanvas->Key(), Scene::Find("Banner")->Get<Canvas>()->Key());
        AdScreen::Showing()->Close();
        RunFrames();
    }
}

TEST_F(LocalAdsTest, ThePluginTellsOfEachStepByMessage) {
    const std::string rewarded = "RewardedInterstitial_";
    Listen(LocalAdPlugin::receiver, {"OnInit", "AppOpenAd_onAdLoaded", "AppOpenAd_onAdShowed", "AppOpenAd_onAdClosed",
                                     rewarded + "OnRewarded", rewarded + "OnDismissed", rewarded + "onAdFailedToShow"});
    Plugin("Init", {true, 30});
    Plugin("InitAppOpenAd", {"opening"});
    Plugin("ShowAppOpenAds");
    Press("CloseAd");
    RunFrames(3);
    EXPECT_THAT(Heard(), ElementsAre("OnInit", "AppOpenAd_onAdLoaded", "AppOpenAd_onAdShowed", "AppOpenAd_onAdClosed",
                                     "AppOpenAd_onAdLoaded"));

    Plugin("LoadRewardedInterstitial", {"video"});
    Plugin("ShowRewardedInterstitial");
    RunSeconds(5.5);
    Press("CloseAd");
    Plugin("ShowRewardedInterstitial");
    EXPECT_THAT(Heard(), ElementsAre(rewarded + "OnRewarded", rewarded + "OnDismissed", rewarded + "onAdFailedToShow"));

    EXPECT_THROW(Plugin("InitAppOpenAd"), ServiceError);
    EXPECT_THROW(Plugin("IsNativeAdsReady", {"", 2}), ServiceError);
    EXPECT_THROW(Plugin("Dance"), ServiceError);
}

TEST_F(LocalAdsTest, ANativeAdCoversItsRectangleUntilItIsHidden) {
    EXPECT_EQ(Plugin("IsNativeAdsReady", {"", 1}), false);
    Plugin("InitNativeAds", {JsonValue::Array{"main"}, JsonValue::Array{}});
    EXPECT_EQ(Plugin("IsNativeAdsReady", {"", 1}), true);
    Plugin("ShowNativeAds", {"", 1, 100, 60, 400, 300, "#FFFFFF", "#7ED957"});
    const Rect frame = Scene::Find("NativeAd/Frame")->Rectangle()->WorldRect();
    EXPECT_EQ(frame.Center(), Vec2(-100, 390));
    EXPECT_EQ(frame.Size(), Vec2(400, 300));
    Plugin("HideNativeAds", {1});
    EXPECT_FALSE(Scene::Find("NativeAd"));
}

TEST_F(LocalAdsTest, TheConsentFormAnswersEvenWhenItFails) {
    Listen("ConsentInfoUpdator", {"OnCompleted"});
    for (const Fault fault : {Fault::None, Fault::Fail, Fault::Offline, Fault::Malformed}) {
        Service<LocalPlugins>().SetFault(fault);
        Service<PluginBridge>().CallStatic("com.ruzudir.ConsentInfoUpdator", "UpdateConsentInfo", {});
        EXPECT_THAT(heard, IsEmpty());
        RunFrames(2);
        EXPECT_THAT(Heard(), ElementsAre("OnCompleted"));
    }
}

} // namespace
} // namespace platform
