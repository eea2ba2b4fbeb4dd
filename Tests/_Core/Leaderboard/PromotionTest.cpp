/*
 * Drives the game catalogue behind IGP, its stored pictures and the two cards of the MoreGames
 * scene against a fake service on loopback. Outcomes are read from the requests the server
 * recorded, the entries in SaveStore, the textures handed back and the addresses passed to
 * AddressOpener. Failures are made by replacing or holding the server's answers or by failing
 * database writes, and long frames stand in for real waiting. Raising onInitialized after
 * IGP::Init starts the fetch; Game() fetches for itself when no catalogue is loaded.
 */
#include "Platform/Canvas/Image.h"
#include "Platform/Device/AddressOpener.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Storage/Database.h"
#include "Platform/Storage/SaveStore.h"
#include "Tests/_Core/Leaderboard/ServiceFixture.h"
#include "_Core/Scripts/Backend/FirebaseManager.h"
#include "_Core/Scripts/Leaderboard/IGP/IGP.h"
#include "_Core/Scripts/Leaderboard/IGP/UIGameSelection.h"

namespace {

using kessor::IGP;
using kessor::IGPResourceManager;
using testing::ElementsAre;

class Promotion : public ServiceFixture {
protected:
    // Fetches only while no catalogue is loaded, so repeated calls cost no request. An index past
    // the end throws from at().
    std::shared_ptr<kessor::IGPGameInfo> Game(int index) {
        if (!IGP::HaveGameSelection()) Finish(IGP::GetGameSelectionAsync());
        return IGP::GameSelectionInfos().at(index);
    }

    Ref<kessor::UIGameSelection> Open() {
        platform::Scene::Load("MoreGames");
        RunFrames(2);
        return platform::Scene::FindFirst<kessor::UIGameSelection>();
    }
};

TEST_F(Promotion, CardsWaitForTheCatalogueAndShareThePrecachesDownloads) {
    IGP::Init();
    const auto selection = Open();
    // Switching the object off and on before the catalogue exists must neither show a card nor
    // send a request.
    selection->Object().SetActive(false);
    selection->Object().SetActive(true);
    EXPECT_FALSE(selection->game1->Object().IsActive());
    EXPECT_TRUE(server.Requests().empty());

    // The scripted draws put game 1 on the first card and game 0 on the second, which is why Game1
    // opens the brew page and Game2 the isles policy below.
    random->nextInts = {1, 0};
    kessor::FirebaseManager::onInitialized->Raise();
    const auto hasPictures = [](const auto& card) {
        return card->gameImage->GetTexture() && card->gameIcon->GetTexture();
    };
    ASSERT_TRUE(WaitFor([&] { return hasPictures(selection->game1) && hasPictures(selection->game2); }));
    // One request for the catalogue and two pictures for each of two games: 1 + 2 * 2 = 5. A card
    // that downloaded beside the precache would raise the count.
    EXPECT_EQ(server.Requests().size(), 5U);
    EXPECT_TRUE(Sees("Kessor Treasure Isles") && Sees("Kessor Moon Brew"));
    EXPECT_NE(selection->game1->gameImage->GetTexture(), selection->game1->gameIcon->GetTexture());

    std::vector<float> fills;
    for (const auto& star : selection->game1->rankPoint->stars) fills.push_back(star->FillAmount());
    EXPECT_THAT(fills, ElementsAre(1, 1, 1, 0.5f, 0));

    Press("Game1/Open");
    Press("Game2/Policy");
    EXPECT_THAT(platform::AddressOpener::Current().Opened(),
                ElementsAre("market://details?id=com.kessor.brew", "https://kessor.invalid/privacy/isles"));
}

TEST_F(Promotion, AFailedOrShortCatalogueHidesTheCards) {
    // Not JSON, a bare null, a null list, and a list with a null entry beside one that has nothing
    // but a text Id.
    for (const char* body : {"<html>", "null", R"({"data": null})", R"({"data": [null, {"Id": "one"}]})"}) {
        server.Answer("/igp", body);
        IGP::Init();
        kessor::FirebaseManager::onInitialized->Raise();
        ASSERT_TRUE(WaitFor([] { return !IGP::Fetching(); }));
        EXPECT_FALSE(Open()->game1->Object().IsActive()) << body;
    }
    EXPECT_FALSE(TakeAllErrors().empty());
}

TEST_F(Promotion, TheServiceKeepsItsFirstAddressAndIsNotWaitedForForEver) {
    const auto game = Game(0);
    // The first fetch has already fixed the service's address, so a later change of the profile
    // must not reach url().
    profile.leaderboardUrl += "/elsewhere";
    EXPECT_EQ(kessor::GameServiceAPI::url(), server.Url());

    Hold("/");
    const auto request = kessor::GameServiceAPI::Get<kessor::IGPGameInfos>("/igp/game-selections");
    const auto catalogue = IGP::GetGameSelectionAsync();
    // One frame of 61 seconds passes the time limit without waiting for it. The direct request
    // then throws its failure out of Result().
    RunLongFrame(61);
    ASSERT_TRUE(request.IsDone() && catalogue.IsDone());
    EXPECT_THROW(request.Result(), kessor::HttpError);
    EXPECT_EQ(TakeErrors("did not answer"), 1);
    // Compares pointers: the refresh that timed out has left the old list in place, not an equal
    // copy.
    EXPECT_EQ(Game(0), game);
    server.Release();
}

TEST_F(Promotion, StoredPicturesOutliveTheRunAndOnlyBannersExpire) {
    const platform::Bytes pixels = Finish(IGP::GetGameImageAsync(*Game(0)))->RawData();
    Finish(IGP::GetGameIconAsync(*Game(0)));
    // The ages add up: at 6 days the banner still comes from the store, at 6 + 2 = 8 it is
    // downloaded a second time. Reading it on day 6 therefore does not extend its life, and the
    // icon stays at one download throughout.
    for (const auto [days, downloads] : {std::pair(6, 1), std::pair(2, 2)}) {
        Restart(TimeSpan::FromDays(days));
        Connect();
        const auto game = Game(0);
        Finish(IGP::PrecacheResources());
        EXPECT_TRUE(Finish(IGP::GetGameImageAsync(*game))->RawData() == pixels);
        EXPECT_EQ(Asked("/pictures/isles"), downloads);
        EXPECT_EQ(Asked("/pictures/isles-icon"), 1);
    }
}

TEST_F(Promotion, DamagedCopiesAreReplacedAndBadDownloadsGiveNothing) {
    const auto game = Game(0);
    // Text that is no JSON, base64 that cannot be decoded, three bytes for a 9 by 9 picture, and a
    // negative width without data.
    for (const char* entry : {"junk", R"({"base64": "!", "width": 1, "height": 1})",
                              R"({"base64": "AAAA", "width": 9, "height": 9})", R"({"width": -1})"}) {
        platform::SaveStore::Write("igp_ic_isles", entry);
        EXPECT_FALSE(IGPResourceManager::IsAvailableCached(*game, "ic")) << entry;
        // Written again so that TryReadFromFile meets the damaged entry itself, whatever the check
        // before it did with the entry.
        platform::SaveStore::Write("igp_ic_isles", entry);
        EXPECT_EQ(IGPResourceManager::TryReadFromFile("ic_isles"), nullptr) << entry;
        EXPECT_NE(Finish(IGPResourceManager::LoadTextureAsync(*game, "ic")), nullptr);
        EXPECT_NE(IGPResourceManager::TryReadFromFile("ic_isles"), nullptr);
    }

    EXPECT_EQ(IGPResourceManager::LoadTextureFromCached("file", "file:///etc/hosts").Result(), nullptr);
    server.Answer("/pictures", "no picture");
    EXPECT_EQ(Finish(IGP::GetGameImageAsync(*game)), nullptr);
    Hold("/pictures");
    const auto unanswered = IGP::GetGameImageAsync(*game);
    // The held answer runs into the time limit and gives null instead of throwing. The last call
    // of the test shows that such a failure is not remembered.
    RunLongFrame(61);
    EXPECT_EQ(unanswered.Result(), nullptr);
    EXPECT_EQ(TakeErrors("did not answer"), 1);
    server.Release();
    EXPECT_NE(Finish(IGP::GetGameImageAsync(*game)), nullptr);
}

TEST_F(Promotion, AFailedSaveStillHandsThePictureToEveryone) {
    const auto game = Game(0);
    platform::Database::Shared().writeFault = [] { return true; };
    // Both calls are under way together and must end with the same texture object, while the
    // failed save is logged once.
    const auto first = IGP::GetGameIconAsync(*game);
    const auto texture = Finish(IGP::GetGameIconAsync(*game));
    platform::Database::Shared().writeFault = nullptr;
    EXPECT_NE(texture, nullptr);
    EXPECT_EQ(Finish(first), texture);
    EXPECT_EQ(TakeAllErrors().size(), 1U);
    EXPECT_NE(Finish(IGPResourceManager::LoadTextureAsync(*game, "ic")), nullptr);
}

TEST_F(Promotion, APictureIsStoredThoughItsCardIsGone) {
    const auto card = Open()->game1;
    card->SetData(Game(0));
    card->Object().DestroyNow();
    EXPECT_TRUE(WaitFor([] { return platform::SaveStore::Exists("igp_img_isles"); }));
}

TEST_F(Promotion, ACardKeepsToItsGameAndOpensOnlySafeAddresses) {
    const auto card = Open()->game1;
    // Without data neither button opens an address; the single entry expected at the end covers
    // these two calls as well.
    card->OnClick();
    card->OnPolicy();
    // Game 1's picture is stored beforehand, so returning to it shows the picture at once. Game
    // 0's picture arrives after the card has moved on and must not replace it.
    const auto stored = Finish(IGP::GetGameImageAsync(*Game(1)));
    card->SetData(Game(1));
    card->SetData(Game(0));
    EXPECT_EQ(card->gameImage->GetTexture(), nullptr);
    card->SetData(Game(1));
    Finish(IGP::GetGameImageAsync(*Game(0)));
    EXPECT_EQ(card->gameImage->GetTexture(), stored);

    // An empty identifier opens nothing, and the other one is escaped. The policy link is refused
    // both times because it is a market address.
    for (const char* identifier : {"", "a&b c"}) {
        card->SetData(std::make_shared<kessor::IGPGameInfo>(
            kessor::IGPGameInfo{.Identifier = identifier, .PolicyLink = "market://details?id=x"}));
        card->OnClick();
        card->OnPolicy();
    }
    EXPECT_THAT(platform::AddressOpener::Current().Opened(), ElementsAre("market://details?id=a%26b%20c"));
}

} // namespace
