#pragma once

#include "Platform/Graphics/Sprite.h"
#include "_Core/Scripts/Engine.h"

/// The game's sprites by their path below "sprites/". What was asked for once is remembered for the run, a miss too.
class SpriteResourceManager : public Component {
public:
    using SpritePtr = std::shared_ptr<platform::Sprite>;

    static Ref<SpriteResourceManager> Instance();

    static SpritePtr GetSprite(std::string_view spriteName) { return Instance()->IGetSprite(spriteName); }
    static const std::vector<SpritePtr>& GetSprites(std::string_view folder) { return Instance()->IGetSprites(folder); }
    static SpritePtr GetDiceSprite(int val);

private:
    SpritePtr IGetSprite(std::string_view spriteName);
    const std::vector<SpritePtr>& IGetSprites(std::string_view folder);

    static inline AppStatic<Ref<SpriteResourceManager>> s_instance;

    std::unordered_map<std::string, SpritePtr> m_cachedSprites;
    std::unordered_map<std::string, std::vector<SpritePtr>> m_cachedFolferSprites;
};
