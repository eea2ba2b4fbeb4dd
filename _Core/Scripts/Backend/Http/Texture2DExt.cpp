/*
 * Moves pictures between render targets, PNG files, downloads and sprites. Both writers share
 * WritePng and differ only in the folder. The two loaders treat undecodable data differently:
 * CreateFromFile throws, while CreateFromURL passes on the null.
 */
#include "_Core/Scripts/Backend/Http/Texture2DExt.h"

#include "Platform/Core/Files.h"
#include "Platform/Graphics/RenderTarget.h"
#include "Platform/Graphics/Sprite.h"
#include "Platform/Net/WebRequest.h"
#include "Platform/Scene/Application.h"

namespace Texture2DExt {
namespace {

using platform::Application;
using platform::Texture;

void WritePng(const Texture& texture, const std::filesystem::path& folder, const std::string& fileName) {
    // Joined as text, not with the path operator "/", which would drop the folder when the name
    // itself begins with "/".
    platform::WriteWholeFile(folder.string() + fileName, platform::FromBytes(texture.EncodePng()));
}

} // namespace

std::shared_ptr<Texture> ToTexture(const platform::RenderTarget& renderTarget, platform::TextureFormat format) {
    auto texture = std::make_shared<Texture>(renderTarget.Width(), renderTarget.Height(), format);
    Apply(renderTarget, *texture);
    return texture;
}

Texture& Apply(const platform::RenderTarget& renderTarget, Texture& texture) {
    texture.SetPixels(renderTarget.ReadPixels());
    return texture;
}

void WriteToFile(const Texture& texture, const std::string& fileName) {
    WritePng(texture, Application::Setup().dataFolder, fileName);
}

void SaveToAsset(const Texture& texture, const std::string& fileName) {
    // Just the first resource folder is written to, so the list must hold at least one.
    WritePng(texture, Application::Setup().resourceFolders.at(0), fileName);
}

std::shared_ptr<Texture> CreateFromFile(const std::string& fileName) {
    const std::string file = Application::Setup().dataFolder.string() + fileName;
    auto texture = Texture::Decode(platform::ToBytes(platform::ReadWholeFile(file)));
    if (!texture) throw platform::DataError(file + " is no PNG or JPEG picture");
    return texture;
}

// The address is taken by value and moved into the request, so nothing of the caller's has to
// outlive the await.
Task<std::shared_ptr<Texture>> CreateFromURL(std::string url) {
    const auto request = platform::WebRequest::Get(std::move(url));
    co_await request->Send();
    // Callers can't tell a failed download from a picture that won't decode.
    if (request->Result() != platform::WebResult::Success) co_return nullptr;
    co_return Texture::Decode(platform::ToBytes(request->Body()));
}

std::shared_ptr<platform::Sprite> CreateSprite(std::shared_ptr<Texture> texture) {
    return platform::Sprite::FromTexture(std::move(texture));
}

} // namespace Texture2DExt
