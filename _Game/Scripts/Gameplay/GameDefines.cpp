/*
 * Hands out the server's root addresses by reference from the loaded GameSettings asset.
 */
#include "_Game/Scripts/Gameplay/GameDefines.h"

#include "_Game/Scripts/Gameplay/GameSettings.h"

const std::vector<std::string>& GameDefines::ROOT_URLS() {
    return platform::Deref(platform::Resources::Load<GameSettings>("GameAssets/GameSettings")).ROOT_URLS;
}
