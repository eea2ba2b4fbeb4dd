/*
 * Runs the in-app purchase manager inside a booted game, against a local store and local server
 * functions, and judges it by the coins gained, by what listeners and analytics heard, and by what
 * stays unconfirmed. A typical test calls OpenStore, then Buy, then compares Gain and Heard; both
 * reset as they are read, so a skipped read carries over into the next check. Crash tests call
 * Kill and open the store again on the same data folder, where unconfirmed purchases are delivered
 * anew. Faults set on the store, the server or the database's writes choose the point at which a
 * purchase breaks.
 */
#include "_Core/Scripts/Monetization/InappPurchase/IAPManager.h"

#include "Platform/Core/Files.h"
#include "Platform/Core/Notices.h"
#include "Platform/Services/Local/LocalCloudFunctions.h"
#include "Platform/Services/Local/LocalStore.h"
#include "Platform/Services/Local/ServiceRecords.h"
#include "Platform/Storage/Database.h"
#include "Platform/Storage/SaveStore.h"
#include "Tests/_Core/PlayerData/LiveGameFixture.h"
#include "_Core/Scripts/Monetization/InappPurchase/BaseIAPPurchaseHandler.h"
#include "_Core/Scripts/Monetization/InappPurchase/IAPPackageProcess.h"
#include "_Core/Scripts/PlayerData/UserStore.h"
#include "_Core/Scripts/Tracking/TrackingManager.h"
#include "_Core/Scripts/Tracking/TrackingVendor.h"

namespace kessor {
namespace {

using platform::Fault;
using platform::LocalStore;
using testing::ElementsAre;
using testing::IsEmpty;

/// What the listeners and the analytics heard, in order.
AppStatic<std::vector<std::string>> heard;

// Turns two tracking events into words in the shared list and ignores the rest, so their order
// relative to the listeners' entries can be checked.
struct PurchaseVendor final : tracking::TrackingVendor {
    void Init() override {}
    void OnEvent(const std::shared_ptr<const tracking::TrackingEvent>& event) override {
        if (event->Name == "in_app_purchase_1") heard->emplace_back("first");
        if (event->Name == "iap_sdk") heard->emplace_back("revenue");
    }
};

// Writes a completed purchase as its product id and a failed one as the name of its reason, so one
// list tells both apart.
struct PurchaseWatcher final : BaseIAPPurchaseHandler {
    void OnPurchaseBegin() override {}
    void OnPurchaseCompleted(const platform::StoreProduct& product) override { heard->push_back(product.id); }
    void OnPurchaseFailed(const platform::StoreProduct&, platform::PurchaseFailureReason reason) override {
        heard->push_back(platform::EnumName(reason));
    }
    void OnRestorePurchaseSuccess(int count) override { heard->push_back(fmt::format("restored {}", count)); }
    void OnRestorePurchaseFailed() override { heard->emplace_back("not restored"); }
};

/// Another game's listener, whose mistake must not cost the player a purchase nor pay it twice.
struct BrokenListener final : BaseIAPPurchaseHandler {
    void OnPurchaseBegin() override {}
    void OnPurchaseCompleted(const platform::StoreProduct&) override {
        throw platform::ArgumentError("the listener broke");
    }
    void OnPurchaseFailed(const platform::StoreProduct&, platform::PurchaseFailureReason) override {}
};

/// One that grants a gift of its own in a write of its own, and then breaks.
struct GivingListener final : BaseIAPPurchaseHandler {
    void OnPurchaseBegin() override {}
    void OnPurchaseCompleted(const platform::StoreProduct&) override {
        LocalData::SaveTogether([] {
            // The gems are added before the throw, so the exception leaves a write that has
            // already changed the balance.
            UserCurrency::Get(gallery::Gem)->AddValue(5);
            throw platform::ArgumentError("the listener broke");
        });
    }
    void OnPurchaseFailed(const platform::StoreProduct&, platform::PurchaseFailureReason) override {}
};

/// One after which no write goes through, as if the game died at once: the grant is the last thing written.
struct DyingListener final : BaseIAPPurchaseHandler {
    void OnPurchaseBegin() override {}
    void OnPurchaseCompleted(const platform::StoreProduct&) override {
        // Armed inside the completion callback: what was written before the listeners were told
        // stands, while the confirmation that follows fails.
        platform::Database::Shared().writeFault = [] { return true; };
    }
    void OnPurchaseFailed(const platform::StoreProduct&, platform::PurchaseFailureReason) override {}
};

/// A store whose packages each pay as many coins as their id says.
class IAPManagerTest : public LiveGameFixture {
protected:
    // Each id is also the coin reward, and each uses its own decimal place, so a sum shows its
    // parts: 43010 is Monthly, Forever and Plain, and 400 is Doubled paid twice over.
    static constexpr int Plain = 10, Doubled = 200, Forever = 3000, Monthly = 40000;

    IAPManagerTest() {
        // The config on the next line names this vendor by its class name, so the type has to be
        // registered under the matching name.
        setup.preparations.emplace_back([] { platform::Types::Register<PurchaseVendor>("kessor.tracking.Purchases"); });
        Define("ThirdPartyConfig", R"("trackingConfig": {"vendors": [{"id": 1, "className": "Purchases"}]})");
        // Doubled braces are literal braces to fmt. The id is used twice, as id and as amount, and
        // the product id also serves as name: package(Plain, "plain", ...) gives id 10, product
        // "plain" and 10 coins.
        const auto package = [](int id, std::string_view productId, std::string_view fields) {
            return fmt::format(R"({{"id": {0}, "name": "{1}", "productId": "{1}", {2},
                                   "rewards": [{{"currencies": [{{"contentId": {3}, "amount": {0}}}]}}]}})",
                               id, productId, fields, gallery::Coin);
        };
        // Only group 2 doubles a first purchase, so Doubled pays 400 coins once and 200 after
        // that. Plain can also be sold as "sale", a product id that belongs to no other package.
        Define("IAPPackageAsset",
               fmt::format(R"("groups": [{{"id": 1, "name": "A"}}, {{"id": 2, "name": "B", "x2FirstBuy": true}}],
                              "datas": [{}, {}, {}, {}])",
                           package(Plain, "plain", R"("groupId": 1, "promotionProductId": "sale")"),
                           package(Doubled, "doubled", R"("groupId": 2)"),
                           package(Forever, "forever", R"("groupId": 1, "type": "NonConsumable")"),
                           package(Monthly, "monthly", R"("groupId": 1, "type": "Subscription")")));
    }

    void OpenStore() {
        Boot();
        tracking::TrackingManager::Init();
        SceneObject::Create("Watcher")->Add<PurchaseWatcher>();
        // The baseline is taken before the manager starts, so coins from a purchase that the store
        // delivers again during Init show up in Gain.
        coins_ = Balance(gallery::Coin);
        // Without this a purchase would wait for an answer to the store's dialog.
        Shop().skipsDialog = true;
        IAPManager::Ins()->Init();
        // The store answers over later frames; a check made straight after Init would come too
        // early.
        RunFrames(5);
    }
    // Takes the package from the player's own store data, where purchase counts are kept, and then
    // gives the delivery five frames. A deferred or stalled purchase is still open on return.
    void Buy(int packageId) {
        IAPManager::Ins()->DoPurchase(UserStore::Ins()->Find(packageId));
        RunFrames(5);
    }
    /// The coins gained since the last call.
    double Gain() { return Balance(gallery::Coin) - std::exchange(coins_, Balance(gallery::Coin)); }

    // Empties the list while reading it, so a bare call discards what was heard.
    static std::vector<std::string> Heard() { return std::exchange(*heard, {}); }
    static LocalStore& Shop() { return platform::Service<LocalStore>(); }
    static platform::LocalCloudFunctions& Server() { return platform::Service<platform::LocalCloudFunctions>(); }
    static void CheckReceipts() { GlobalConfig::Ins()->verifyPurchasingOnline = true; }

private:
    double coins_ = 0;
};

// "first" belongs to the player's first purchase of all, not to the first of a package: Plain is
// bought for the first time in the last step and brings only "revenue".
TEST_F(IAPManagerTest, APurchaseIsReportedGrantedAndConfirmedAndOnlyTheFirstIsDoubled) {
    OpenStore();
    Buy(Doubled);
    EXPECT_EQ(Gain(), 2 * Doubled);
    EXPECT_THAT(Heard(), ElementsAre("revenue", "first", "doubled"));

    // From here the server's answer decides what is reported. It calls purchases sandbox ones
    // until told otherwise, so the coins are granted but no revenue is tracked.
    CheckReceipts();
    Buy(Doubled);
    EXPECT_EQ(Gain(), Doubled);
    EXPECT_THAT(Heard(), ElementsAre("doubled")) << "a test purchase brings no revenue";

    Server().purchasesAreSandbox = false;
    Buy(Plain);
    EXPECT_EQ(Gain(), Plain);
    EXPECT_THAT(Heard(), ElementsAre("revenue", "plain"));
    // A granted purchase must also be confirmed to the store, and the manager must no longer hold
    // a package as being bought.
    EXPECT_THAT(LocalStore::Unconfirmed(), IsEmpty());
    EXPECT_FALSE(IAPManager::Ins()->PurchasedPackage());
}

TEST_F(IAPManagerTest, DeclinedForgedAndUncheckablePurchasesGrantNothing) {
    OpenStore();
    CheckReceipts();
    Shop().SetFault(Fault::Fail);
    Buy(Plain);
    Shop().SetFault(Fault::Malformed);
    Buy(Plain);
    EXPECT_THAT(Heard(), ElementsAre("PaymentDeclined", "PurchasingUnavailable"));

    // The store works again, so the server's answer alone decides the outcome. The answers range
    // from broken JSON to well-formed objects that lack a usable result; none may count as
    // approval.
    Shop().SetFault(Fault::None);
    for (const char* answer : {"", "{", "null", "true", "[true]", "{}", R"({"result": {}})", R"({"sandbox": true})"}) {
        Server().fixedAnswers.Set("iap-verify", answer);
        Buy(Plain);
        // Exactly one failure is heard for each answer, with either reason accepted.
        EXPECT_THAT(Heard(), ElementsAre(testing::AnyOf("Unknown", "PurchasingUnavailable"))) << answer;
    }
    TakeAllErrors();
    EXPECT_EQ(Gain(), 0);
    EXPECT_EQ(UserStore::Ins()->TotalBuy(), 0);
    // Ten purchases were tried and nine still await confirmation: the eight with a bad server
    // answer and one of the two store faults. Confirming them would tell the store that they had
    // been delivered.
    EXPECT_EQ(LocalStore::Unconfirmed().size(), 9U);
}

TEST_F(IAPManagerTest, APurchaseThatFailsTellsThePlayerWhyUnlessThePlayerCancelledIt) {
    OpenStore();
    Shop().SetFault(Fault::Fail);
    Buy(Plain);
    Shop().SetFault(Fault::None);
    // Each database write now fails, so the purchase cannot be saved and ends as "Unknown". The
    // fault must be lifted before the next attempt.
    platform::Database::Shared().writeFault = [] { return true; };
    Buy(Plain);
    platform::Database::Shared().writeFault = nullptr;
    EXPECT_EQ(TakeErrors("The purchase of plain could not be saved"), 1);
    // The dialog has to appear here, since a cancellation comes from pressing its button.
    Shop().skipsDialog = false;
    Buy(Plain);
    Press("Cancel");
    EXPECT_THAT(Heard(), ElementsAre("PaymentDeclined", "Unknown", "UserCancelled"));
    // Three failures were heard but only two notices are expected: the player who cancelled needs
    // no explanation.
    std::vector<std::string> told;
    while (const auto notice = platform::Notices::Take()) told.push_back(notice->title + ": " + notice->text);
    EXPECT_THAT(
        told,
        ElementsAre(
            "Purchase not completed: The payment was declined.",
            "Purchase not completed: The purchase could not be completed (storage.db: database or disk is full)."));
}

TEST_F(IAPManagerTest, ACrashDuringTheCheckOrAfterTheGrantLosesNothing) {
    OpenStore();
    CheckReceipts();
    // The server does not answer, so the kill finds the purchase begun but not yet checked or
    // granted.
    Server().SetFault(Fault::Stall);
    Buy(Plain);
    EXPECT_EQ(Gain(), 0);
    Kill();
    OpenStore();
    // The store delivers the unconfirmed purchase again while OpenStore runs, and it is granted
    // then.
    EXPECT_EQ(Gain(), Plain);

    // Compares whole balances across the kill, because OpenStore moves Gain's baseline and coins
    // lost in the restart would not show there.
    const double coins = Balance(gallery::Coin);
    Kill();
    OpenStore();
    EXPECT_EQ(Balance(gallery::Coin), coins);
    EXPECT_EQ(UserStore::Ins()->TotalBuy(), 1);
}

TEST_F(IAPManagerTest, AListenerThatRaisesIsLoggedAndThePurchaseIsConfirmedAndPaidOnce) {
    // Both rounds share one data folder, so the second round's purchase adds to the first: the
    // count below is 1, then 2.
    for (const bool checked : {false, true}) {
        OpenStore();
        SceneObject::Create("Broken")->Add<BrokenListener>();
        if (checked) CheckReceipts();
        Buy(Plain);
        EXPECT_EQ(Gain(), Plain);
        EXPECT_EQ(TakeErrors("the listener broke"), 1);
        EXPECT_THAT(Heard(), testing::Contains("plain")) << "the other listeners hear of it";
        EXPECT_THAT(LocalStore::Unconfirmed(), IsEmpty());

        const double coins = Balance(gallery::Coin);
        Kill();
        OpenStore();
        EXPECT_EQ(Balance(gallery::Coin), coins) << (checked ? "checked online" : "granted at once");
        EXPECT_EQ(UserStore::Ins()->Find(Plain)->PurchaseCount(), checked ? 2 : 1);
        // Drops leftovers, since an old "plain" would satisfy the next round's Contains check.
        Heard();
    }
}

// The listener's exception must undo neither its own 5 gems nor the 10 coins of the purchase, in
// the running game or after a restart.
TEST_F(IAPManagerTest, WhatABrokenListenerGaveIsSavedAsThePlayerSawIt) {
    OpenStore();
    SceneObject::Create("Giving")->Add<GivingListener>();
    const double gems = Balance(gallery::Gem);
    Buy(Plain);
    EXPECT_EQ(TakeErrors("the listener broke"), 1);
    EXPECT_EQ(Gain(), Plain);
    EXPECT_EQ(Balance(gallery::Gem), gems + 5);

    // Unlike in the crash tests, the game is paused before it is killed.
    App().SetPaused(true);
    Kill();
    OpenStore();
    EXPECT_EQ(Balance(gallery::Gem), gems + 5);
    // The purchase was not granted a second time because of the listener's error.
    EXPECT_EQ(UserStore::Ins()->TotalBuy(), 1);
}

TEST_F(IAPManagerTest, AKillAtAnyWriteOfAPurchaseLeavesItPaidOnceOrNotAtAll) {
    // Each round lets one more write through: with failing at 2, the first write succeeds and the
    // second and later ones fail. The loop ends with the first round in which the purchase needs
    // no write that fails.
    for (int failing = 1;; ++failing) {
        if (IsRunning()) Kill();
        // Each round needs an empty data folder, or earlier purchases would use up the doubling.
        // The game is killed first so that it no longer works on these files.
        std::filesystem::remove_all(setup.dataFolder);
        OpenStore();
        const double coins = Balance(gallery::Coin);
        // The process dies at that write: it fails, and so does every write after it.
        int writes = 0;
        // Set after OpenStore, so that start-up writes are not counted as part of the purchase.
        platform::Database::Shared().writeFault = [&] { return ++writes >= failing; };
        Buy(Doubled);
        // Read before the kill, so that only the purchase's own writes count.
        const bool whole = writes < failing;
        Kill();

        OpenStore();
        const std::string run = fmt::format("killed at write {}", failing);
        // The store's surviving record decides what is owed: with a record the player must have
        // 400 coins and one purchase, without one neither.
        const bool paid = !platform::ServiceRecords::All("transaction").empty();
        EXPECT_EQ(Balance(gallery::Coin) - coins, paid ? 2 * Doubled : 0) << run;
        EXPECT_EQ(UserStore::Ins()->TotalBuy(), paid ? 1 : 0) << run;
        EXPECT_THAT(LocalStore::Unconfirmed(), IsEmpty()) << run;
        TakeAllErrors();
        Heard();
        if (whole) {
            EXPECT_TRUE(paid);
            // A purchase of three writes is first whole in round four, as 3 < 4; ending sooner
            // would mean that one of the three was missing.
            EXPECT_GT(failing, 3) << "the store's record, the grant and the confirmation";
            break;
        }
    }
}

// Once the journal is lost, only what reached storage.db itself survives, so both the grant and
// its confirmation must be there.
TEST_F(IAPManagerTest, APurchaseOutlastsTheLossOfTheJournalAndIsPaidOnce) {
    OpenStore();
    const double coins = Balance(gallery::Coin);
    Buy(Plain);
    KillDamagingJournal();
    OpenStore();
    EXPECT_EQ(TakeErrors("The journal beside storage.db was missing"), 1);
    EXPECT_EQ(Balance(gallery::Coin) - coins, Plain);
    EXPECT_EQ(UserStore::Ins()->TotalBuy(), 1);
    EXPECT_THAT(LocalStore::Unconfirmed(), IsEmpty());
    Heard();
}

// A run killed after the grant was written but before the file took it; the next run confirms the delivery again,
// and is killed in turn with its journal lost. A store that keeps its confirmations never delivers it again, so the
// grant must have reached the file itself before that confirmation.
TEST_F(IAPManagerTest, APurchaseConfirmedAgainAtTheStartIsInTheFileFirst) {
    OpenStore();
    const double coins = Balance(gallery::Coin);
    const std::filesystem::path file = setup.dataFolder / platform::Database::fileName;
    std::string content, journal;
    {
        // Another reader of the file holds the journal back, so that nothing of the purchase reaches the file.
        platform::Database reader(file);
        // In SQLite a reader inside a transaction holds a snapshot, and the write-ahead log cannot
        // be folded into the file past it. The purchase therefore stays in the "-wal" file.
        reader.Transaction([&] {
            reader.Query("SELECT * FROM runs");
            SceneObject::Create("Dying")->Add<DyingListener>();
            Buy(Plain);
            // Both copies are taken while the reader still holds its snapshot; afterwards the
            // journal could be merged into the file and the state under test would be gone.
            content = platform::ReadWholeFile(file);
            journal = platform::ReadWholeFile(file.string() + "-wal");
        });
    }
    EXPECT_THAT(Heard(), ElementsAre("revenue", "first", "plain"));
    // The grant was written and heard, but the confirmation failed on the dying listener's fault.
    EXPECT_EQ(LocalStore::Unconfirmed().size(), 1U);
    TakeAllErrors();
    Kill();
    // Puts the disk back to the moment of the copies, whatever the kill left there. The "-shm"
    // file is only an index of the log, which SQLite rebuilds, and an old one would not match the
    // restored journal.
    platform::WriteWholeFile(file, content);
    platform::WriteWholeFile(file.string() + "-wal", journal);
    std::filesystem::remove(file.string() + "-shm");

    // The store hands the purchase over again as soon as it starts, long before the first batch save.
    Start();
    // A time far ahead keeps the batch save from falling due in these frames, so it cannot be what
    // brings the grant into the file.
    LocalData::Ins()->LastSaveTime = 1e9F;
    Shop().skipsDialog = true;
    IAPManager::Ins()->Init();
    RunFrames(5);
    EXPECT_THAT(LocalStore::Unconfirmed(), IsEmpty());
    EXPECT_EQ(Balance(gallery::Coin) - coins, Plain);
    // The purchase is now confirmed and will not be delivered again; a grant held only in the
    // journal would be lost here.
    KillDamagingJournal();
    OpenStore();
    TakeErrors("The journal beside storage.db was missing");
    EXPECT_EQ(Balance(gallery::Coin) - coins, Plain);
    EXPECT_EQ(UserStore::Ins()->TotalBuy(), 1);
    EXPECT_THAT(LocalStore::Unconfirmed(), IsEmpty());
    // Nothing has emptied the list since the purchase itself, so this covers both restarts.
    EXPECT_THAT(Heard(), IsEmpty()) << "a grant that was confirmed is not granted again";
}

TEST_F(IAPManagerTest, ADamagedRecordOfTheStoreIsSetAsideAndTheShopSellsOn) {
    OpenStore();
    Buy(Plain);
    Buy(Doubled);
    Heard();
    Kill();
    {
        // The inner block closes this second connection before the game opens the file again.
        platform::Database file(setup.dataFolder / platform::Database::fileName);
        // Cutting the body to 50 characters leaves a record that no longer parses; only the
        // transaction with the lowest rowid is hit.
        file.Execute("UPDATE service_records SET body = substr(body, 1, 50) WHERE kind = 'transaction' AND rowid = "
                     "(SELECT min(rowid) FROM service_records WHERE kind = 'transaction')");
    }
    OpenStore();
    EXPECT_TRUE(IAPManager::Ins()->InitializationComplete());
    EXPECT_EQ(TakeErrors("The transaction record \""), 1);
    // The damaged record is out of the way and the other one remains.
    EXPECT_EQ(platform::ServiceRecords::All("transaction").size(), 1U);
    Buy(Plain);
    EXPECT_EQ(Gain(), Plain);
    EXPECT_THAT(Heard(), ElementsAre("revenue", "plain"));

    Kill();
    OpenStore(); // with nothing more to set aside
    // The intact record and the new purchase make two, and the damaged one is not reported again.
    EXPECT_EQ(platform::ServiceRecords::All("transaction").size(), 2U);
}

TEST_F(IAPManagerTest, AStoreSavedWithoutNotesOfGrantsStillLoads) {
    OpenStore();
    Buy(Plain);
    const std::string entry = LocalData::EncodeString("UserStore");
    const std::string password = LocalData::Ins()->password;
    platform::JsonValue saved = platform::JsonValue::Parse(platform::SaveStore::Read(entry, password));
    // The assertion makes sure that the saved data had this member; otherwise the test would pass
    // without testing anything.
    ASSERT_TRUE(saved.AsObject().Remove("grantedTransactions"));
    platform::SaveStore::Write(entry, saved.ToString(), password);
    // The kill follows the edit at once, so that no later save puts the member back.
    Kill();
    OpenStore();
    EXPECT_FALSE(Logged("LocalData failed to"));
    EXPECT_EQ(UserStore::Ins()->TotalBuy(), 1);
    Buy(Plain);
    EXPECT_EQ(Gain(), Plain);
    // Only the new purchase is noted; the one whose note was removed still counts in TotalBuy but
    // gets no new note.
    EXPECT_EQ(UserStore::Ins()->grantedTransactions.size(), 1U);
}

TEST_F(IAPManagerTest, ADeliveryGetsOnlyItsOwnPackage) {
    OpenStore();
    // The purchase of Doubled stays pending, and while it does, a second purchase is refused with
    // a log line.
    Shop().defersPurchases = true;
    Buy(Doubled);
    Shop().defersPurchases = false;
    Buy(Forever);
    EXPECT_TRUE(Logged("Please wait, purchase in progress"));
    EXPECT_EQ(Gain(), 0);

    // "sale" is Plain's promotion product, so it pays 10 coins although the manager is still
    // waiting for Doubled.
    Shop().BeginPromotionalPurchase("sale");
    RunFrames(5);
    EXPECT_EQ(Gain(), Plain);
    Shop().ApproveDeferredPurchases();
    RunFrames(5);
    // The pending purchase kept its package and its first-buy doubling: 400 coins.
    EXPECT_EQ(Gain(), 2 * Doubled);
}

TEST_F(IAPManagerTest, AFailedPurchaseForgetsItsPackage) {
    OpenStore();
    Shop().SetFault(Fault::Fail);
    // This package is a separate object, not the one in UserStore. Were it kept after the failure,
    // the later purchase by product id would be counted on it and UserStore's count would stay 0.
    IAPManager::Ins()->DoPurchase(std::make_shared<InStorePackage>(*IAPPackageAsset::Ins()->Find(Plain)));
    RunFrames(5);
    Shop().SetFault(Fault::None);
    IAPManager::Ins()->DoPurchase("plain");
    RunFrames(5);
    EXPECT_EQ(UserStore::Ins()->Find(Plain)->PurchaseCount(), 1);
}

// Products are known only once the manager has started. The refused attempt must not block the
// purchase made afterwards.
TEST_F(IAPManagerTest, NothingIsSoldBeforeTheStoreHasStarted) {
    Boot();
    Buy(Plain);
    EXPECT_EQ(TakeErrors("No product has id plain"), 1);
    OpenStore();
    Buy(Doubled);
    EXPECT_EQ(Gain(), 2 * Doubled);
}

TEST_F(IAPManagerTest, AStoreThatCannotStartSaysWhyAndSellsNothing) {
    for (const auto& [fault, reason] :
         {std::pair(Fault::Fail, "PurchasingUnavailable - "), std::pair(Fault::Malformed, "NoProductsAvailable")}) {
        // The local store has to exist before a fault can be set on it, hence a started game ahead
        // of OpenStore.
        if (!IsRunning()) Start();
        // The fault is limited to the Initialize call.
        Shop().SetFault(fault, "Initialize");
        OpenStore();
        EXPECT_EQ(TakeErrors(std::string("Purchasing failed to initialize. Reason: ") + reason), 1);
        EXPECT_FALSE(IAPManager::Ins()->InitializationComplete());
        Buy(Plain);
        EXPECT_EQ(TakeErrors("No product has id plain"), 1);
        EXPECT_EQ(Gain(), 0);
        // The next fault needs a game whose store has not been started yet.
        Restart();
    }
}

TEST_F(IAPManagerTest, APromotionPagePurchaseGoesOnAfterFiveSeconds) {
    Start();
    // Set before OpenStore, because the manager reads the setting while it starts.
    GlobalConfig::Ins()->appStorePromotionPurchase = true;
    OpenStore();
    // Four package products and "sale" make five.
    EXPECT_EQ(Shop().Calls("SetPromotionVisible").size(), 5U);
    Shop().BeginPromotionalPurchase("plain");
    // The purchase is held back at 4.8 seconds and granted by 5.3, which brackets the five-second
    // wait.
    RunSeconds(4.8);
    EXPECT_EQ(Gain(), 0);
    RunSeconds(0.5);
    EXPECT_EQ(Gain(), Plain);
}

TEST_F(IAPManagerTest, ARestoreCountsAllThatIsOwnedAndGrantsOnlyNonConsumables) {
    setup.platform = platform::PlatformKind::IOS;
    OpenStore();
    for (const int package : {Plain, Forever, Monthly}) Buy(package);
    // 10 + 3000 + 40000 = 43010 coins.
    EXPECT_EQ(Gain(), Plain + Forever + Monthly);
    Heard();
    for (const Fault fault : {Fault::Fail, Fault::None}) {
        Shop().SetFault(fault);
        IAPManager::Ins()->RestoreTransaction();
        RunFrames(5);
    }
    // The failed restore grants nothing. The second finds Forever and Monthly owned, hence
    // "restored 2", but pays only Forever's 3000 coins again; Plain can be used up and does not
    // count as owned.
    EXPECT_EQ(Gain(), Forever);
    EXPECT_THAT(Heard(), ElementsAre("not restored", "revenue", "forever", "restored 2"));
}

TEST_F(IAPManagerTest, ASubscriptionIsKnownOnlyByAReadableReceipt) {
    OpenStore();
    const auto manager = IAPManager::Ins();
    EXPECT_FALSE(manager->GetSubscriptionInfo("monthly"));
    Buy(Monthly);
    EXPECT_TRUE(manager->GetSubscriptionInfo("monthly").value().isSubscribed);

    // Cut-off JSON, values of the wrong type, a missing or unusable payload and an unknown store
    // must each give an empty list, not an exception.
    for (const char* receipt :
         {"{", "7", "[]", R"({"Store": "GooglePlay"})", R"({"Store": 1, "Payload": null})",
          R"({"Store": "GooglePlay", "Payload": "[1]"})", R"({"Store": "Other", "Payload": "{}"})"}) {
        // The manager hands out its products as const, so the cast is how the test swaps the
        // receipt in place.
        const_cast<platform::StoreProduct*>(manager->GetProduct("monthly"))->receipt = receipt;
        EXPECT_THAT(manager->GetSubscriptionInfos(), IsEmpty()) << receipt;
    }
}

// The kill comes straight after the additions, so AddProduct must bring the list to storage
// without waiting for a later save.
TEST_F(IAPManagerTest, TheListOfPurchasedProductsOutlivesACrash) {
    Start();
    EXPECT_FALSE(PurchasedProducts::ExistProduct("plain"));
    for (const char* id : {"plain", "forever"}) PurchasedProducts::AddProduct(id);
    Kill();
    Start();
    EXPECT_TRUE(PurchasedProducts::ExistProduct("plain"));
    EXPECT_FALSE(PurchasedProducts::ExistProduct("monthly"));
}

} // namespace
} // namespace kessor
