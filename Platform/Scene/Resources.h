#pragma once

#include "Platform/Core/Fields.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace platform {

/// Something that ships with the build and is shared by all who use it: a sprite, a sound, a template, an asset. A
/// field of type shared_ptr<SomeResource> is stored as the resource's path. Each kind has
///
///     static std::shared_ptr<Kind> LoadFrom(const std::string& path); // null when there is no such file
class Resource {
public:
    virtual ~Resource() = default;

    /// Below the resource folders and without an extension: "sprites/icons/coin". Empty if made at run time.
    const std::string& Path() const { return path_; }
    /// The last segment of the path.
    std::string ResourceName() const { return path_.substr(path_.rfind('/') + 1); }

protected:
    explicit Resource(std::string path = {}) : path_(std::move(path)) {}

private:
    friend class Asset;
    std::string path_;
};

/// Authored data in a JSON file of its own, whose "$type" names its registered class.
class Asset : public Resource, public Describable {
public:
    static std::shared_ptr<Asset> LoadFrom(const std::string& path);
};

namespace Resources {

/// Folders are searched in order, so an earlier one can stand in for a file of a later one.
void SetFolders(std::vector<std::filesystem::path> folders);

/// The file of a resource. A path that would leave the resource folders finds nothing.
std::optional<std::filesystem::path> Locate(std::string_view path, std::string_view extension);

/// The paths of the resources with that extension in a folder and below it, sorted. The empty folder means all.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

std::optional<std::string> ReadFile(std::string_view path, std::string_view extension);

/// A ".txt", ".csv" or ".json" file.
std::optional<std::string> ReadText(std::string_view path);

/// Raises a DataError that names the file when it is malformed or an object in it holds a key twice.
std::optional<JsonValue> ReadJson(std::string_view path, std::string_view extension = ".json");

using Loader = std::shared_ptr<Resource> (*)(const std::string& path);
std::shared_ptr<Resource> LoadWith(Loader loader, std::string_view path);

template <class Kind>
std::shared_ptr<Resource> LoaderOf(const std::string& path) {
    return Kind::LoadFrom(path);
}

/// Loads once and then shares. Null when the resource is missing or no T; a DataError when it is malformed.
template <std::derived_from<Resource> T>
std::shared_ptr<T> Load(std::string_view path);

/// Enters a kind for loads that do not say which kind they want.
void RegisterKind(Loader loader);
std::shared_ptr<Resource> LoadAnyKind(std::string_view path);

/// Drops the shared instance, so that the next load reads the file again. Holders keep the old one.
void Forget(std::string_view path);

template <std::derived_from<Resource> T>
std::shared_ptr<T> Load(std::string_view path) {
    if constexpr (std::same_as<T, Resource>) {
        return LoadAnyKind(path);
    } else {
        using Kind = typename decltype(T::LoadFrom({}))::element_type;
        return std::dynamic_pointer_cast<T>(LoadWith(&LoaderOf<Kind>, path));
    }
}

} // namespace Resources

template <class T>
    requires std::is_base_of_v<Resource, T>
struct Codec<std::shared_ptr<T>> {
    static void Read(const JsonValue& stored, std::shared_ptr<T>& resource, DataContext& context) {
        if (const auto* carried = stored.CarriedAs<std::shared_ptr<T>>()) {
            resource = *carried;
            return;
        }
        std::string path;
        Codec<std::string>::Read(stored, path, context);
        resource = path.empty() ? nullptr : Resources::Load<T>(path);
        // A save may name something that a later version no longer ships; that must not cost the whole save.
        if (!resource && !path.empty() && context.IsAuthored()) {
            std::string problem = "no such resource: \"" + path + '"';
            // A kind may say what its files are, for a designer who made one of another sort.
            if constexpr (requires { T::WhatIsMissing(path); }) problem += T::WhatIsMissing(path);
            context.Fail(problem);
        }
    }

    static JsonValue Write(const std::shared_ptr<T>& resource, DataContext& context) {
        if (resource && context.IsCopy()) return JsonValue(JsonValue::Carried{resource});
        return resource && !resource->Path().empty() ? JsonValue(resource->Path()) : JsonValue();
    }

    static void Copy(const std::shared_ptr<T>& original, std::shared_ptr<T>& copy, DataContext&) { copy = original; }
};

} // namespace platform
