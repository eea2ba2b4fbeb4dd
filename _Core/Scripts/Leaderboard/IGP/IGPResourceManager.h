#pragma once

#include "Platform/Graphics/Texture.h"
#include "_Core/Scripts/Leaderboard/IGP/IGPGameInfo.h"

namespace kessor {

/// A picture as it is kept on the device.
struct TextureData {
    std::string base64;
    DateTime expiredTime;
    int width = 0;
    int height = 0;
    platform::TextureFormat format = platform::TextureFormat::Rgba;

    void Describe(Fields& fields);
};

/// Downloads the promoted games' pictures, each once at a time, and keeps them on the device. A picture that cannot be
/// had is null, and a damaged copy counts as missing.
class IGPResourceManager {
public:
    using Picture = Task<std::shared_ptr<platform::Texture>>;

    static constexpr char imageType[] = "img";
    static constexpr char iconType[] = "ic";

    /// Deletes a copy that is older than seven days. Nothing else does: the loads use whatever is stored.
    static bool IsAvailableCached(const IGPGameInfo& game, std::string_view type);
    static Picture LoadTextureAsync(const IGPGameInfo& game, std::string_view type);
    static Picture LoadTextureFromCached(std::string key, std::string url);

    static void SaveToFile(const std::string& key, const platform::Texture& texture);
    static std::shared_ptr<platform::Texture> TryReadFromFile(const std::string& key);
};

} // namespace kessor
