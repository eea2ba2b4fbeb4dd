/*
 * Loads the catalogue of promoted games once Firebase is ready, and holds it together with the
 * pictures shown so far. Init leads to Fetch, at once or through the event, and Fetch loads the
 * catalogue, starts the picture downloads and then reports the end. The picture getters look in
 * memory first and leave storage and downloads to IGPResourceManager.
 */
#include "_Core/Scripts/Leaderboard/IGP/IGP.h"

#include "Platform/Device/AddressOpener.h"
#include "Platform/Net/Url.h"
#include "_Core/Scripts/Backend/FirebaseManager.h"

namespace kessor {
namespace {

using Pictures = OrderedMap<std::string, std::shared_ptr<platform::Texture>>;

struct State {
    IGPGames games;
    bool fetching = false;
    Pictures imageCacheds;
    Pictures iconCacheds;
};

AppStatic<State> state;

Task<> Fetch() {
    co_await IGP::GetGameSelectionAsync();
    // Not awaited, so listeners can show the games without waiting for the pictures.
    IGP::PrecacheResources();
    // Cleared before the event, since a listener may ask Fetching as it runs.
    state->fetching = false;
    IGP::OnFetchDone->Raise();
}

void OnFirebaseInitialized() {
    FirebaseManager::onInitialized->Remove(&OnFirebaseInitialized);
    Fetch();
}

// The game is taken by value because the caller's reference may not outlive the wait. A null
// picture is not kept, so the next request tries again.
IGPResourceManager::Picture Remembered(Pictures* cache, IGPGameInfo game, const char* type) {
    if (auto kept = cache->GetOr(game.Id)) co_return kept;
    const auto texture = co_await IGPResourceManager::LoadTextureAsync(game, type);
    if (texture) (*cache)[game.Id] = texture;
    co_return texture;
}

} // namespace

void IGP::Init() {
    // Set before the wait for Firebase, so that a view enabled meanwhile listens for the event
    // instead of taking the empty catalogue as final.
    state->fetching = true;
    if (FirebaseManager::Initialized()) {
        Fetch();
    } else {
        FirebaseManager::onInitialized->Add(&OnFirebaseInitialized);
    }
}

bool IGP::Fetching() {
    return state->fetching;
}

const IGPGames& IGP::GameSelectionInfos() {
    return state->games;
}

Task<> IGP::GetGameSelectionAsync() {
    // A failure ends here, so Fetch still clears its flag and raises the event.
    try {
        IGPGameInfos answer = co_await Get<IGPGameInfos>("game-selections");
        state->games = std::move(answer.data);
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
}

Task<> IGP::PrecacheResources() {
    // A copy, because a new catalogue may replace the list during the waits.
    const IGPGames games = state->games;
    for (const auto& game : games) {
        if (IGPResourceManager::IsAvailableCached(*game, IGPResourceManager::imageType)) continue;
        const auto image = IGPResourceManager::LoadTextureAsync(*game, IGPResourceManager::imageType);
        const auto icon = IGPResourceManager::LoadTextureAsync(*game, IGPResourceManager::iconType);
        co_await image;
        co_await icon;
    }
}

IGPResourceManager::Picture IGP::GetGameImageAsync(const IGPGameInfo& game) {
    return Remembered(&state->imageCacheds, game, IGPResourceManager::imageType);
}

IGPResourceManager::Picture IGP::GetGameIconAsync(const IGPGameInfo& game) {
    return Remembered(&state->iconCacheds, game, IGPResourceManager::iconType);
}

void IGP::OpenStore(const IGPGameInfo& game) {
    if (game.Identifier.empty()) return;
    platform::OpenAddress(fmt::format("market://details?id={0}", platform::PercentEncode(game.Identifier)));
}

} // namespace kessor
