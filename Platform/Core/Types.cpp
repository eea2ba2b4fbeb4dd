#include "Platform/Core/Types.h"

#include "Platform/Core/AppStatic.h"
#include "Platform/Core/OrderedMap.h"

#include <typeindex>
#include <unordered_map>

namespace platform::Types {
namespace {

struct Registry {
    OrderedMap<std::string, Factory> factories;
    std::unordered_map<std::type_index, std::string> names;
};

AppStatic<Registry> registry;

} // namespace

void Add(std::string name, const std::type_info& type, Factory factory) {
    if (IsRegistered(type) && NameOf(type) == name) return;
    if (registry->factories.Contains(name)) throw DuplicateKeyError("Two classes are registered as " + name);
    registry->factories.Add(name, factory);
    registry->names.emplace(type, std::move(name));
}

std::unique_ptr<Describable> Create(std::string_view name) {
    const Factory* factory = registry->factories.Find(name);
    return factory ? (*factory)() : nullptr;
}

bool IsRegistered(const std::type_info& type) {
    return registry->names.contains(type);
}

bool IsRegistered(std::string_view name) {
    return registry->factories.Contains(name);
}

const std::string& NameOf(const std::type_info& type) {
    const auto entry = registry->names.find(type);
    if (entry == registry->names.end()) {
        throw InvalidOperationError(std::string("The class ") + type.name() + " is not in the type registry");
    }
    return entry->second;
}

std::string SimpleNameOf(const std::type_info& type) {
    const std::string& name = NameOf(type);
    return name.substr(name.rfind('.') + 1);
}

std::vector<std::string> AllNames() {
    return registry->factories.Keys();
}

} // namespace platform::Types
