/*
 * Finds files below the configured folders and shares the resources loaded from them. One Library
 * holds the state: the folders, the registered loaders, what has been loaded and which assets are
 * being read. LoadWith answers from the loaded entries or calls the loader, and an asset's loader
 * comes back here for its text through ReadJson, ReadFile and Locate. The folders must be set
 * before a file can be found.
 */
#include "Platform/Scene/Resources.h"

#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Files.h"

#include <algorithm>
#include <map>
#include <set>

namespace platform {
namespace {

namespace fs = std::filesystem;

struct Library {
    std::vector<fs::path> folders;
    std::vector<Resources::Loader> kinds;
    // Several kinds can share one path, so each entry pairs a resource with its loader, whose
    // address identifies the kind. The transparent comparison lets a string_view be looked up
    // without building a string.
    std::map<std::string, std::vector<std::pair<Resources::Loader, std::shared_ptr<Resource>>>, std::less<>> loaded;
    std::set<std::string> assetsBeingRead;
};

AppStatic<Library> library;

// A leading slash would make the path absolute, and joining it would discard the folder. The test
// for ".." is on the plain text, so a name like "a..b" is refused too.
bool StaysInside(std::string_view path) {
    return !path.starts_with('/') && !Contains(path, "..") && path.find('\0') == std::string_view::npos;
}

} // namespace

std::shared_ptr<Asset> Asset::LoadFrom(const std::string& path) {
    const auto stored = Resources::ReadJson(path);
    if (!stored || !stored->Find("$type")) return nullptr;
    // An asset enters the loaded entries only after it has been read, so one that refers back to
    // itself, directly or through others, would load without end. The set catches that. Both ways
    // out must erase the path, or its next load would be refused.
    if (!library->assetsBeingRead.insert(path).second) throw ContentError(path + ".json: the asset refers to itself");
    try {
        auto asset = FromJson<std::unique_ptr<Asset>>(*stored, Strictness::Authored, path + ".json");
        asset->path_ = path;
        library->assetsBeingRead.erase(path);
        return asset;
    } catch (...) {
        library->assetsBeingRead.erase(path);
        throw;
    }
}

namespace Resources {

void SetFolders(std::vector<fs::path> folders) {
    library->folders = std::move(folders);
}

std::optional<fs::path> Locate(std::string_view path, std::string_view extension) {
    if (!StaysInside(path)) return std::nullopt;
    for (const fs::path& folder : library->folders) {
        fs::path file = folder / std::string(path).append(extension);
        if (std::error_code ignored; fs::is_regular_file(file, ignored)) return file;
    }
    return std::nullopt;
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    if (!StaysInside(folder)) return {};
    // The set sorts the paths and merges those that occur in several folders.
    std::set<std::string> paths;
    for (const fs::path& root : library->folders) {
        // With an error code, a folder that is absent under this root yields an empty range in
        // place of an exception.
        std::error_code absent;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, absent)) {
            if (entry.path().extension() != extension) continue;
            // "sprites/icons/coin.png" below the root becomes "sprites/icons/coin", the form that
            // loading expects.
            paths.insert(entry.path().lexically_relative(root).replace_extension().generic_string());
        }
    }
    return {paths.begin(), paths.end()};
}

std::optional<std::string> ReadFile(std::string_view path, std::string_view extension) {
    const auto file = Resources::Locate(path, extension);
    if (!file) return std::nullopt;
    return ReadWholeFile(*file);
}

std::optional<std::string> ReadText(std::string_view path) {
    // If several of these files exist, the order here decides.
    for (const char* extension : {".txt", ".csv", ".json"}) {
        if (auto text = ReadFile(path, extension)) return text;
    }
    return std::nullopt;
}

std::optional<JsonValue> ReadJson(std::string_view path, std::string_view extension) {
    const auto text = ReadFile(path, extension);
    if (!text) return std::nullopt;
    try {
        return JsonValue::Parse(*text, JsonValue::DuplicateKeys::Refused);
    } catch (const FormatError& error) {
        throw ContentError(std::string(path).append(extension) + ": " + error.what());
    }
}

std::shared_ptr<Resource> LoadWith(Loader loader, std::string_view path) {
    if (const auto entry = library->loaded.find(path); entry != library->loaded.end()) {
        for (const auto& [kind, resource] : entry->second) {
            if (kind == loader) return resource;
        }
    }
    const std::string key(path);
    auto resource = loader(key);
    // The entry is added after the loader returns, since the loader may load other resources and
    // change the map meanwhile. Null is not remembered, so a missing file is looked for again next
    // time.
    if (resource) library->loaded[key].emplace_back(loader, resource);
    return resource;
}

void RegisterKind(Loader loader) {
    if (std::ranges::find(library->kinds, loader) == library->kinds.end()) library->kinds.push_back(loader);
}

std::shared_ptr<Resource> LoadAnyKind(std::string_view path) {
    // Kinds are tried in the order of their registration, and the first that yields a resource
    // wins.
    for (const Loader loader : library->kinds) {
        if (auto resource = LoadWith(loader, path)) return resource;
    }
    return nullptr;
}

void Forget(std::string_view path) {
    library->loaded.erase(std::string(path));
}

} // namespace Resources
} // namespace platform
