/*
 * Sets up a small, fixed game for player tests in place of the shipped definitions, and gives
 * access to the player's stored document. The constructor writes the definition assets into the
 * harness's temporary folder, so it has to run before Start. The assets refer to one another by
 * id, so a changed id must be changed in all of them. Fetch loads the user data through the remote
 * data manager, Upload pushes changes and returns what was stored, and SetDocument writes the
 * stored document directly.
 */
#include "Tests/Support/PlayerFixture.h"

using kessor::remotedata::RemoteDataManager;

PlayerFixture::PlayerFixture() {
    // The configuration gets a pointer to this fixture's own profile, so changes to the profile
    // stay visible to it and the fixture must outlive the run.
    setup.preparations.emplace_back([this] { kessor::GlobalConfig::Ins()->SelectedProfile = &profile; });
    // Definitions without members hide the shipped ones, so the game's content cannot affect a
    // test.
    for (const char* empty : {"LayerAsset", "QuestAsset", "ShopAsset", "IAPPackageAsset", "OnlineRewardAsset",
                              "ArenaAsset", "GatchaAsset"}) {
        Define(empty);
    }
    // Exp and Trophies are the progress behind Level and Rank in StatProgressAsset. Speed and
    // Secret differ from the rest by their flags.
    Define("UserPropertyAsset", R"("properties": {
        "stats": [{"id": 10, "name": "Level", "initValue": 1}, {"id": 11, "name": "Exp"},
                  {"id": 12, "name": "Speed", "type": "Float", "initValue": 1.5, "sync": false},
                  {"id": 13, "name": "Secret", "safe": true},
                  {"id": 14, "name": "Rank", "initValue": 1}, {"id": 15, "name": "Trophies"}],
        "attributes": [{"id": 1, "name": "UserId"}, {"id": 2, "name": "Name", "initValue": "Guest"}]})");
    // Forge hangs on condition 71, while Guild is locked without one. Gold starts five below its
    // maximum, so a gain of ten would pass it.
    Define("GameDefinitionAsset", R"(
        "features": [{"id": 31, "name": "Forge", "locked": true, "unlockConditionId": 71},
                     {"id": 32, "name": "Guild", "locked": true}],
        "currencies": [{"id": 21, "name": "Gold", "initialValue": 95, "maxValue": 100},
                       {"id": 22, "name": "Energy", "initialValue": 20, "growOverTime": true},
                       {"id": 23, "name": "Token", "maxValue": 1e15, "sync": false}])");
    // Two definitions share the name "Item", so only their ids tell them apart. Potion starts with
    // one of four, which leaves room for three.
    Define("ItemAsset", R"(
        "definitions": [{"id": 1, "name": "Item", "stats": [{"id": 51, "name": "Power", "distinct": true},
                                                            {"id": 52, "name": "Weight", "type": "Float", "savable": true}]},
                        {"id": 2, "name": "Item", "unlockedByProgress": true}],
        "items": [{"id": 41, "name": "Potion", "definitionId": 1, "initAmount": 1, "capacity": 4,
                   "stats": [{"id": 52, "name": "Weight", "value": 2.5}]},
                  {"id": 42, "name": "Sword", "definitionId": 1, "active": false},
                  {"id": 43, "name": "Relic", "definitionId": 2, "unlockContentId": 81}],
        "itemRandoms": [{"id": 91, "name": "Empty"}])");
    Define("ChestAsset",
           R"("chests": [{"id": 61, "name": "Wooden", "content": {"currencies": [{"contentId": 23, "amount": 1}]}}])");
    // Condition 71 asks for 3 in stat 10, Level. Content 81 depends on it and names item 43,
    // Relic, which points back to 81.
    Define("UnlockContentAsset", R"(
        "groups": [{"id": 10, "name": "Level", "statId": 10}],
        "datas": [{"id": 71, "name": "Three", "groupId": 10, "statId": 10, "requireValue": 3}],
        "unlockContents": [{"id": 81, "name": "Relic", "type": "Item", "conditionId": 71, "contentId": 43}])");
    // Level starts at 1, so its rows begin at 2. Rank has a row for its starting value too, with a
    // requirement of 0, and only its row for 2 is marked as not downgradable.
    Define("StatProgressAsset", R"("groups": [
        {"id": 10, "name": "Level", "statId": 10, "progressId": 11, "progresses": [
            {"id": 1, "groupId": 10, "statValue": 2, "requireValue": 100},
            {"id": 2, "groupId": 10, "statValue": 3, "requireValue": 200}]},
        {"id": 14, "name": "Rank", "statId": 14, "progressId": 15, "accumulatable": true, "progresses": [
            {"id": 3, "groupId": 14, "statValue": 1, "requireValue": 0},
            {"id": 4, "groupId": 14, "statValue": 2, "requireValue": 50, "downgradable": false},
            {"id": 5, "groupId": 14, "statValue": 3, "requireValue": 90}]}])");
}

platform::Task<std::shared_ptr<kessor::FirestoreUserData>> PlayerFixture::Fetch() {
    // The factory has to be set before the data is asked for; a new one replaces it on each call.
    RemoteDataManager::SetFactory<kessor::FirestoreUserData>(std::make_shared<kessor::remotedata::Firestore>());
    return RemoteDataManager::GetOrCreate<kessor::FirestoreUserData>(address.collection, address.id);
}

platform::JsonValue PlayerFixture::Upload() {
    RemoteDataManager::Update();
    // The frames give the upload time to reach the store before it is read. With no document
    // stored, the result is a JSON null.
    RunFrames(2);
    return Documents().Stored(address).value_or(nullptr);
}

void PlayerFixture::SetDocument(std::string_view json) {
    Documents().SetStored(address, platform::JsonValue::Parse(json));
}
