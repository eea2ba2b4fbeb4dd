#pragma once

#include "Platform/Graphics/Texture.h"
#include "_Core/Scripts/Engine.h"

namespace platform {
class RenderTarget;
class Sprite;
} // namespace platform

/// Textures from render targets, files and the web. A file name is appended to its folder as it stands, so it begins
/// with "/". File errors raise IoError.
namespace Texture2DExt {

std::shared_ptr<platform::Texture> ToTexture(const platform::RenderTarget& renderTarget,
                                             platform::TextureFormat format = platform::TextureFormat::Rgba);
platform::Texture& Apply(const platform::RenderTarget& renderTarget, platform::Texture& texture);

/// As PNG, below the player's data folder.
void WriteToFile(const platform::Texture& texture, const std::string& fileName);
/// As PNG, below the application's own resources.
void SaveToAsset(const platform::Texture& texture, const std::string& fileName);
/// From below the player's data folder. A file that is no picture raises DataError.
std::shared_ptr<platform::Texture> CreateFromFile(const std::string& fileName);

/// Null when the download fails or is no picture.
Task<std::shared_ptr<platform::Texture>> CreateFromURL(std::string url);

std::shared_ptr<platform::Sprite> CreateSprite(std::shared_ptr<platform::Texture> texture);

} // namespace Texture2DExt
