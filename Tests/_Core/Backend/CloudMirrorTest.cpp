/*
 * Checks how player data is mirrored to a cloud document and restored from it, how map values are
 * converted, and how server-side times are pushed and read. Bind starts a fetch for the player
 * data classes, Finish drives it to its end and yields the document, and Upload sends pending
 * changes and returns what is stored. Restart and the wiping of local data separate what came from
 * the cloud from what the device still knew. Faults are set per service and stay until they are
 * reset.
 */
#include "Platform/Storage/Database.h"
#include "Tests/Support/PlayerFixture.h"
#include "_Core/Scripts/Backend/RemoteData/MapConverters.h"
#include "_Core/Scripts/Backend/Sync/SyncArena.h"
#include "_Core/Scripts/Backend/Sync/SyncDate.h"
#include "_Core/Scripts/PlayerData/UserCurrency.h"
#include "_Core/Scripts/PlayerData/UserData.h"
#include "_Core/Scripts/PlayerData/UserInventory.h"

#include <limits>

namespace kessor::remotedata {
namespace {

using platform::Fault;

class CloudMirrorTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        UseCloud();
    }
    auto BindAll() { return Bind<UserCurrency, UserData, UserInventory>(); }
};

TEST_F(CloudMirrorTest, AnEmptiedDeviceGetsBackWhatWasMirrored) {
    Finish(UserData::Ins()->UpdateLogin());
    UserData::SetStat(kExp, 7);
    const auto fetch = BindAll();
    // This change falls between the start of the fetch and its end. It must not be lost when the
    // document arrives, and the gold balance checked after the restore still contains it.
    UserCurrency::Get(kGold)->AddValue(-0.1); // while it is being fetched
    // The document can be asked for only after its fetch has finished; until then the call throws.
    EXPECT_EQ(ErrorOf([] { UserData::Ins()->RemoteData(); }), "RemoteData with type FirestoreUserData does not exist!");
    Finish(fetch);

    UserData::SetStat(kSecret, 9);
    UserData::SetStat(kSpeed, 9.f);
    UserData::SetUserName("Ada");
    UserInventory::Find(kPotion)->AddAmount(2);
    UserInventory::FindOrCreateChestKey(kChest)->AddAmount(4);
    UserCurrency::Get(kEnergy)->AddValue(-3);
    clock->Advance(TimeSpan::FromSeconds(601));
    UserCurrency::Get(kEnergy)->UpdateGrow();
    const std::string profileId = UserData::ProfileId();
    // The plain item and the one with a distinct stat share a detail but are stored under their
    // own ids. DetailId is what leads each entry back to kSword.
    UserInventory::FindOrCreate(kSword); // the inactive detail's plain item, made now
    const auto distinct = UserInventory::FindOrCreate(kSword, {DistinctStat(kPower, 1)});
    distinct->AddAmount(2);
    const JsonValue stored = Upload();
    for (const int id : {static_cast<int>(kSword), distinct->Id()}) {
        EXPECT_EQ(stored["Items"][std::to_string(id)]["DetailId"], JsonValue(static_cast<int>(kSword))) << id;
    }
    EXPECT_EQ(stored["Items"][std::to_string(distinct->Id())]["Amount"], JsonValue(2));

    // With the local data gone, whatever the checks below find beyond the starting values has come
    // from the document.
    LocalData::DeleteAll();
    Restart();
    Finish(BindAll());
    EXPECT_EQ(UserData::ProfileId(), profileId);
    EXPECT_EQ(UserData::LoginDay(), 1);
    EXPECT_EQ(UserData::Stat(kExp), 7);
    EXPECT_EQ(UserData::Stat(kSecret), 9);
    // Not the 9 set before the upload: this stat reads 1.5 on the restored device, while kSecret,
    // set the same way, does come back.
    EXPECT_EQ(UserData::Stat(kSpeed), 1.5f);
    EXPECT_EQ(UserData::UserName(), "Ada");
    EXPECT_EQ(UserCurrency::Get(kGold)->Value(), 95 - 0.1);
    EXPECT_EQ(UserCurrency::Get(kEnergy)->Value(), 18);
    EXPECT_EQ(UserInventory::Find(kPotion)->Amount(), 3);
    EXPECT_EQ(UserInventory::Find(kPotion)->GetStat(kWeight), 2.5f);
    EXPECT_EQ(UserInventory::FindChestKey(kChest)->Amount(), 4);
}

TEST_F(CloudMirrorTest, ADamagedDocumentIsSetAsideAndTheDeviceFillsANewOne) {
    // The device holds 7 and the document 3 for the same stat, so the value uploaded later shows
    // which side was used.
    UserData::SetStat(kExp, 7);
    SetDocument(R"({"Stats": {"11": 3}})");
    // Cutting the stored text after nine characters leaves JSON that can not be parsed.
    platform::Database::Shared().Execute(
        "UPDATE service_records SET body = substr(body, 1, 9) WHERE kind = 'document/Users'");
    Finish(BindAll());
    EXPECT_EQ(TakeErrors("The document/Users record \"player\" is damaged"), 1);
    EXPECT_EQ(Upload()["Stats"]["11"], JsonValue(7.0));
    // A second start reads the replacement document, which proves that the damage does not return.
    Restart();
    Finish(BindAll());
    EXPECT_EQ(UserData::Stat(kExp), 7);
}

TEST_F(CloudMirrorTest, SyncSkipsWhatItCanNotUseAndFillsWhatIsMissing) {
    // Keys that are not numbers and the unknown item 5 are passed over without failing the whole
    // sync. Other misfits are adapted: 8.9 becomes 8, cut off and not rounded.
    SetDocument(R"({"Stats": {"x": 1, "11": 8.9}, "Attributes": {"y": "z"}, "Currencies": {"x": 1, "21": 500, "23": 5},
                    "Items": {"41": {"Id": 41, "Amount": 2, "Stats": {"52": 7}}, "5": {"Id": 5}}, "Arena": {}})");
    const auto document = Finish(BindAll());
    EXPECT_EQ(UserData::Stat(kExp), 8);
    EXPECT_EQ(UserCurrency::Get(kGold)->Value(), 100);
    EXPECT_EQ(UserCurrency::Get(kToken)->Value(), 0);
    EXPECT_EQ(UserInventory::Find(kPotion)->GetStat(kWeight), 7.f);
    // An absent field stays empty, while the empty Arena object is created with its defaults, such
    // as -1 for LeagueClaim.
    EXPECT_FALSE(document->TutorialPlayeds);
    EXPECT_EQ(document->Arena->LeagueClaim, -1);

    UserInventory::FindOrCreateChestKey(kChest)->AddAmount(1);
    const JsonValue stored = Upload();
    // The document had neither stat 10 nor attribute 2. They are there now because the sync also
    // fills gaps from the device.
    EXPECT_EQ(stored["Stats"]["10"].AsDouble(), 1);
    EXPECT_EQ(stored["Attributes"]["2"], "Guest");
    EXPECT_EQ(stored["ChestKeys"]["61"]["Amount"], 1);
}

TEST_F(CloudMirrorTest, AFailedReadNeverReplacesTheDocumentAndOneThatDoesNotFitIsSetAsideForTheNextStart) {
    // The first case is a read that fails, where the document may be perfectly good and must stay.
    // The other three are read but do not fit their types, so they would fail again at every start
    // if left in place.
    for (const auto& [json, fault] : {std::pair{R"({"LoginDay": 4})", Fault::Fail},
                                      {R"({"Attributes": {"2": null}})", Fault::None},
                                      {R"({"Arena": {"NextRefreshTime": 5}})", Fault::None},
                                      {R"({"LoginDay": "x"})", Fault::None}}) {
        SetDocument(json);
        Documents().SetFault(fault, "Read");
        EXPECT_THROW(Finish(BindAll()), platform::Error);
        const auto errors = TakeAllErrors();
        EXPECT_EQ(errors.size(), 1u) << json;
        // Gives the device something to send after the failed bind, so that the upload below would
        // show a document overwritten by mistake.
        UserCurrency::Get(kGold)->AddValue(-1);
        if (fault == Fault::Fail) {
            EXPECT_EQ(Upload(), JsonValue::Parse(json));
        } else {
            // Kept in a file of its own, and no longer in the way.
            EXPECT_THAT(errors.at(0), testing::HasSubstr("so it is set aside; its text is kept in")) << json;
            // Null means that nothing is stored under the address any more.
            EXPECT_EQ(Upload(), JsonValue(nullptr)) << json;
        }
    }
    Documents().SetFault(Fault::None, "Read");
    Finish(BindAll());
    EXPECT_TRUE(Upload().IsObject()) << "a new document";
    EXPECT_TRUE(TakeAllErrors().empty());
}

TEST_F(CloudMirrorTest, TheLaterOfAPathAndItsParentWinsAndAFailedUploadIsLogged) {
    const auto document = Finish(Fetch());
    RemoteArena arena;
    arena.NextRefreshTime = DateTime::Now();
    // Three overlapping requests in order: Level 1, the whole arena, then Level 2. The whole arena
    // replaces the first, and the third is applied on top, so Level is 2 and the refresh time is
    // kept.
    document->AddRequest("Arena.Level", 1);
    document->AddRequest("Arena", arena);
    document->AddRequest("Arena", "Level", 2);
    const JsonValue stored = Upload();
    EXPECT_EQ(stored["Arena"]["Level"], 2);
    // The time is stored in UTC and converted back on reading, hence the two comparisons.
    EXPECT_EQ(platform::FromTimestamp(stored["Arena"]["NextRefreshTime"]), arena.NextRefreshTime.ToUtc());
    EXPECT_EQ(platform::FromJson<RemoteArena>(stored["Arena"], platform::Strictness::Stored).NextRefreshTime,
              arena.NextRefreshTime);

    Documents().SetFault(Fault::Fail);
    document->AddRequest("LoginDay", 3);
    Upload();
    // The second upload adds no further error; a failure is logged once.
    Upload();
    EXPECT_EQ(TakeAllErrors().size(), 1u);

    Documents().SetFault(Fault::None);
    Finish(RemoteDataManager::DeleteAll());
    EXPECT_FALSE(Documents().Stored(address));
}

TEST_F(CloudMirrorTest, BalancesOfAnySizeComeBackExactly) {
    // Each value breaks a different shortcut: 0.1 + 0.2 needs 17 digits, 9007199254740994 is 2^53
    // + 2, the two near 1e19 exceed a signed 64-bit integer, and infinity has no JSON number at
    // all.
    const OrderedMap<std::string, double> balances{{"1", 0.1 + 0.2},
                                                   {"2", 9007199254740994.0},
                                                   {"3", 1.2345678901234567e19},
                                                   {"4", -1e19},
                                                   {"5", 1.7976931348623157e308},
                                                   {"6", 1e-300},
                                                   {"7", std::numeric_limits<double>::infinity()}};
    Finish(Fetch())->AddRequests("Currencies", balances);
    Upload();
    Restart();
    const auto document = Finish(Fetch());
    for (const auto& [id, balance] : balances) EXPECT_EQ(document->Currencies->At(id), balance) << id;
}

TEST(MapConverterTest, ReadsThroughTextAndRejectsMisfits) {
    const auto json = [](const char* text) { return JsonValue::Parse(text); };
    // "7" and "07" are the same integer key, so the later entry wins, and its text "2.5" is read
    // as a number.
    EXPECT_EQ(IntDoubleMapConverter().FromFirestore(json(R"({"7": 1, "07": "2.5"})")).At(7), 2.5);
    EXPECT_EQ(StringStringMapConverter().FromFirestore(json(R"({"a": 5.0})")).At("a"), "5");
    EXPECT_EQ(IntStringMapConverter().FromFirestore(json(R"({"1": null})")).At(1), std::nullopt);
    EXPECT_THROW(IntStringMapConverter().FromFirestore(json(R"({"1": 5})")), platform::Error);
    // Not an object, a null, a fraction, and a number above the int limit of 2147483647.
    for (const char* bad : {"[]", R"({"a": null})", R"({"a": 1.5})", R"({"a": 3000000000})"}) {
        EXPECT_THROW(StringIntMapConverter().FromFirestore(json(bad)), platform::Error) << bad;
    }
    const IntMapConverter counts;
    const JsonValue stored = counts.ToFirestore(OrderedMap<int, int>{{12, 3}, {-4, 5}});
    // Entries keep the order of insertion: 12 comes before -4.
    EXPECT_EQ(stored.ToString(), R"({"12":3,"-4":5})");
    EXPECT_EQ(counts.FromFirestore(stored), (OrderedMap<int, int>{{12, 3}, {-4, 5}}));
    // A key that is no number makes the converter throw, unlike the sync above, which skips it.
    EXPECT_THROW(counts.FromFirestore(json(R"({"x": 1})")), platform::Error);
}

using ServerTimeTest = PlayerFixture;

TEST_F(ServerTimeTest, PushesShareOneCallPerPeriodAndKey) {
    // The answer is out of order and has nothing for id 3. Results are therefore matched by id,
    // and the push without an answer ends with 0.
    Functions().fixedAnswers["syncdate-pushseconds"] = R"([{"id": 2, "seconds": 20}, {"id": 1, "seconds": 10}])";
    // None of these is awaited on its own; being pending together with the same period and key is
    // what lets them share a call.
    const std::vector pushes{SyncDate::PushSeconds("key", 1, 5), SyncDate::PushSeconds("key", 2, 6),
                             SyncDate::PushSeconds("key", 3, 7)};
    // One day comes back as about 12 hours instead of 24, so it is not simply counted from the
    // moment of the push.
    EXPECT_NEAR(Finish(SyncDate::PushDays("key", 4, 1)), 12 * 3600, 1);
    EXPECT_EQ(Functions().Calls("syncdate-pushseconds").size(), 1u);
    EXPECT_EQ(pushes[0].Result(), 10);
    EXPECT_EQ(pushes[1].Result(), 20);
    EXPECT_EQ(pushes[2].Result(), 0);

    EXPECT_TRUE(Finish(SyncDate::Gets("key")).Contains(4));
    Finish(SyncDate::Delete("key"));
    EXPECT_EQ(Finish(SyncDate::Get("key", 4)), -1);
}

TEST_F(ServerTimeTest, EveryPushEndsWhateverGoesWrong) {
    // The result is read without driving any frames: an unsupported period fails at once.
    EXPECT_THROW(SyncDate::PushRequest(PeriodType::Week, "key", 1, 1).Result(), platform::ArgumentError);

    Functions().fixedAnswers["syncdate-pushdays"] = 5;
    // An answer of the wrong shape gives 0, while a failed call throws. Either way the waiting
    // task ends.
    EXPECT_EQ(Finish(SyncDate::PushDays("key", 1, 1)), 0);
    Functions().SetFault(Fault::Fail);
    EXPECT_THROW(Finish(SyncDate::PushSeconds("key", 1, 1)), platform::Error);
    EXPECT_TRUE(Finish(SyncDate::Gets("key")).empty());
    EXPECT_EQ(TakeAllErrors().size(), 3u);
}

TEST_F(ServerTimeTest, TheArenaSeasonNeedsACompleteAnswer) {
    const auto answering = [&](const char* text) {
        Functions().fixedAnswers["arena-get"] = text;
        return Finish(SyncArena::GetArena());
    };
    // The season may arrive as text. Both fields are required, though: without seconds the result
    // is empty, and an answer that is no object throws.
    const auto info = answering(R"({"season": "4", "seconds": 3600})");
    EXPECT_EQ(info.value().season, 4);
    EXPECT_EQ(info.value().nextSeasonTime, DateTime::Now().AddHours(1));
    EXPECT_FALSE(answering(R"({"season": 4})"));
    EXPECT_THROW(answering("[]"), platform::FormatError);
}

} // namespace
} // namespace kessor::remotedata
