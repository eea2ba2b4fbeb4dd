/*
 * Keeps one registry that maps names to factories, and C++ types to names and sizes. Add fills
 * both maps, Create reads the first, and the lookups by type read the second.
 */
#include "Platform/Core/Types.h"

#include "Platform/Core/AppStatic.h"
#include "Platform/Core/OrderedMap.h"

#include <typeindex>
#include <unordered_map>

namespace platform::Types {
namespace {

struct Registered {
    std::string name;
    std::size_t size = 0;
};

struct Registry {
    OrderedMap<std::string, Factory> factories;
    std::unordered_map<std::type_index, Registered> classes;
};

AppStatic<Registry> registry;

} // namespace

void Add(std::string name, const std::type_info& type, Factory factory, std::size_t size) {
    // Adding the same class under the same name again does nothing. IsRegistered is asked first
    // because NameOf throws for an unknown type.
    if (IsRegistered(type) && NameOf(type) == name) return;
    if (registry->factories.Contains(name)) throw DuplicateKeyError("Two classes are registered as " + name);
    // The name is still needed on the next line, which moves it away; swapped, the factory would
    // be filed under a moved-from string.
    registry->factories.Add(name, factory);
    registry->classes.emplace(type, Registered{std::move(name), size});
}

std::unique_ptr<Describable> Create(std::string_view name) {
    const Factory* factory = registry->factories.Find(name);
    return factory ? (*factory)() : nullptr;
}

bool IsRegistered(const std::type_info& type) {
    return registry->classes.contains(type);
}

bool IsRegistered(std::string_view name) {
    return registry->factories.Contains(name);
}

const std::string& NameOf(const std::type_info& type) {
    const auto entry = registry->classes.find(type);
    if (entry == registry->classes.end()) {
        throw InvalidOperationError(std::string("The class ") + type.name() + " is not in the type registry");
    }
    return entry->second.name;
}

std::optional<std::size_t> SizeOf(const std::type_info& type) {
    const auto entry = registry->classes.find(type);
    return entry == registry->classes.end() ? std::nullopt : std::optional(entry->second.size);
}

std::string SimpleNameOf(const std::type_info& type) {
    const std::string& name = NameOf(type);
    // For "a.b.C" the last dot is at 3, so the rest from 4 is "C". Without a dot, npos + 1 wraps
    // to 0 and the whole name is returned.
    return name.substr(name.rfind('.') + 1);
}

std::vector<std::string> AllNames() {
    return registry->factories.Keys();
}

} // namespace platform::Types
