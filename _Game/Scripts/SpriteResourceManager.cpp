/*
 * Loads sprites on first request and answers repeats from two maps, one for single sprites and one
 * for folders. The static getters reach the maps through Instance, which makes the service on its
 * first use. The maps do not share: a sprite that came with its folder is loaded anew when asked
 * for by name.
 */
#include "_Game/Scripts/SpriteResourceManager.h"

#include "_Game/Scripts/Helper/LastingService.h"

Ref<SpriteResourceManager> SpriteResourceManager::Instance() {
    if (!*s_instance) *s_instance = CreateLastingService<SpriteResourceManager>("SpriteResourceManager");
    return *s_instance;
}

SpriteResourceManager::SpritePtr SpriteResourceManager::GetDiceSprite(int val) {
    // A value of 3 asks for "play-screen/dice/3", which is loaded from
    // "sprites/play-screen/dice/3".
    return GetSprite(fmt::format("play-screen/dice/{0}", val));
}

SpriteResourceManager::SpritePtr SpriteResourceManager::IGetSprite(std::string_view spriteName) {
    // try_emplace puts a null in first. isNew, not the pointer, decides on loading, so a miss is
    // not tried twice.
    const auto [entry, isNew] = m_cachedSprites.try_emplace(std::string(spriteName));
    if (isNew) entry->second = platform::Resources::Load<platform::Sprite>("sprites/" + entry->first);
    return entry->second;
}

const std::vector<SpriteResourceManager::SpritePtr>& SpriteResourceManager::IGetSprites(std::string_view folder) {
    const auto [entry, isNew] = m_cachedFolferSprites.try_emplace(std::string(folder));
    if (isNew) entry->second = platform::Sprite::LoadAll("sprites/" + entry->first);
    // The reference stays valid as the map grows, since unordered_map does not move its elements.
    return entry->second;
}
