/*
 * Gets a picture from the first source that has it: a download already under way, the stored copy,
 * and last the network. The first caller for a key registers its download, and later callers wait
 * for that same result. What arrives is stored as base64 pixels with size, format and expiry, and
 * is rebuilt from these on a later load.
 */
#include "_Core/Scripts/Leaderboard/IGP/IGPResourceManager.h"

#include "Platform/Crypto/Base64.h"
#include "Platform/Net/Url.h"
#include "Platform/Storage/SaveStore.h"
#include "_Core/Scripts/Backend/Http/Texture2DExt.h"
#include "_Core/Scripts/Leaderboard/Patience.h"

namespace kessor {
namespace {

using platform::Texture;

constexpr int keptDays = 7;

/// The downloads under way, by key.
AppStatic<OrderedMap<std::string, TaskSource<std::shared_ptr<Texture>>>> textureCachings;

// Game 42 has the keys img_42 and ic_42, so its banner and its icon share neither a download nor
// an entry.
std::string KeyOf(const IGPGameInfo& game, std::string_view type) {
    return fmt::format("{}_{}", type, game.Id);
}

std::string EntryName(const std::string& key) {
    return "igp_" + key;
}

// An unreadable entry counts as absent, so that a load goes on to a fresh download.
std::optional<TextureData> ReadEntry(const std::string& key) {
    try {
        if (platform::SaveStore::Exists(EntryName(key))) return platform::SaveStore::Load<TextureData>(EntryName(key));
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("The stored picture {} is unreadable: {}", key, error.what()));
    }
    return std::nullopt;
}

} // namespace

void TextureData::Describe(Fields& fields) {
    fields("base64", base64);
    fields("expiredTime", expiredTime);
    fields("width", width);
    fields("height", height);
    fields("format", format);
}

bool IGPResourceManager::IsAvailableCached(const IGPGameInfo& game, std::string_view type) {
    const std::string key = KeyOf(game, type);
    const auto entry = ReadEntry(key);
    if (!entry) return false;
    if (entry->expiredTime > DateTime::UtcNow()) return true;
    platform::Guarded([&] { platform::SaveStore::Delete(EntryName(key)); });
    return false;
}

IGPResourceManager::Picture IGPResourceManager::LoadTextureAsync(const IGPGameInfo& game, std::string_view type) {
    return LoadTextureFromCached(KeyOf(game, type), type == iconType ? game.IconUrl : game.ImageUrl);
}

// Both strings are taken by value, since they are used again after the waits.
IGPResourceManager::Picture IGPResourceManager::LoadTextureFromCached(std::string key, std::string url) {
    if (const auto* running = textureCachings->Find(key)) co_return co_await running->AsTask();
    // Looked up before the address is checked, so a stored picture is shown even when the game has
    // no usable link.
    if (auto stored = TryReadFromFile(key)) co_return stored;
    const auto address = platform::Url::Parse(url);
    if (!address || !address->IsWeb()) co_return nullptr;

    // A copy that shares its result with the one in the map, so it can still be completed after
    // the removal below. It is registered before the download is awaited, so a second caller finds
    // it.
    const auto download = (*textureCachings)[key];
    std::shared_ptr<Texture> texture;
    // A failed download must not skip the completion below, or the waiters would hang. If only the
    // storing fails, the texture is already set and is still returned.
    try {
        texture = co_await WithinPatience(Texture2DExt::CreateFromURL(url));
        if (texture) SaveToFile(key, *texture);
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
    // Removed first, since a waiter may ask again as it resumes.
    textureCachings->Remove(key);
    download.SetResult(texture);
    co_return texture;
}

void IGPResourceManager::SaveToFile(const std::string& key, const Texture& texture) {
    const TextureData entry{platform::ToBase64(texture.RawData()), DateTime::UtcNow() + TimeSpan::FromDays(keptDays),
                            texture.Width(), texture.Height(), texture.Format()};
    platform::SaveStore::Save(EntryName(key), entry);
}

std::shared_ptr<Texture> IGPResourceManager::TryReadFromFile(const std::string& key) {
    const auto entry = ReadEntry(key);
    const auto pixels = entry ? platform::ParseBase64(entry->base64) : std::nullopt;
    if (!pixels) return nullptr;
    // Pixels that do not fit the stored size or format raise ArgumentError. The null that follows
    // leads LoadTextureFromCached to a new download, which replaces the entry.
    try {
        auto texture = std::make_shared<Texture>(entry->width, entry->height, entry->format);
        texture->LoadRawData(*pixels);
        return texture;
    } catch (const platform::ArgumentError& error) {
        Log::Warning(fmt::format("The stored picture {} is damaged: {}", key, error.what()));
        return nullptr;
    }
}

} // namespace kessor
