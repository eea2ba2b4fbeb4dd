#pragma once

#include "Platform/Core/Errors.h"

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace platform {

class Fields;

/// Base of every class that is made by name, or read and written through a pointer to a base class.
class Describable {
public:
    virtual ~Describable() = default;

    /// Lists the stored fields and the operations that data may call. An override calls its base's first.
    virtual void Describe(Fields&) {}
    virtual void AfterRead() {}
    /// Not run for in-memory copies.
    virtual void BeforeWrite() {}
};

/// The classes that data can name. Each folder enters its own in one Register...Types function. A name is the class's
/// full name with dots ("kessor.UICurrency"); the engine's and the game's have no prefix.
namespace Types {

using Factory = std::unique_ptr<Describable> (*)();

/// Raises DuplicateKeyError when another class has the name. `size` is that of an instance.
void Add(std::string name, const std::type_info& type, Factory factory, std::size_t size);

template <std::derived_from<Describable> T>
void Register(std::string name) {
    Add(std::move(name), typeid(T), []() -> std::unique_ptr<Describable> { return std::make_unique<T>(); }, sizeof(T));
}

/// Null for an unknown name.
std::unique_ptr<Describable> Create(std::string_view name);

/// Null for an unknown name or a class that is no T.
template <class T>
std::unique_ptr<T> CreateAs(std::string_view name) {
    auto made = Create(name);
    if (!dynamic_cast<T*>(made.get())) return nullptr;
    return std::unique_ptr<T>(dynamic_cast<T*>(made.release()));
}

bool IsRegistered(const std::type_info& type);
bool IsRegistered(std::string_view name);

/// Both raise InvalidOperationError for a class that was not registered. The simple name has no namespace.
const std::string& NameOf(const std::type_info& type);
std::string SimpleNameOf(const std::type_info& type);
/// The size of an instance of a registered class.
std::optional<std::size_t> SizeOf(const std::type_info& type);

std::vector<std::string> AllNames();

} // namespace Types
} // namespace platform
