#pragma once

#include "Platform/Scene/Resources.h"
#include "_Core/Scripts/Engine.h"

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Sprite;
}

// Authored records belong to their asset and keep their address for the whole run. Look-ups give a `const T*`, null
// when nothing matches, and -1 means "none" in every field that holds another record's id.
namespace kessor {

/// From 0 to 2147483646. Nothing checks it for collisions.
int DrawId();

/// A record with an id and a name. Made with a name it draws its id; made without one, as for reading, it draws
/// nothing, so that loading an asset never disturbs the random sequence.
class BaseData : public platform::Describable {
public:
    static constexpr bool neverAuthoredAsNull = true;

    BaseData() = default;
    explicit BaseData(std::string recordName) : id(DrawId()), name(std::move(recordName)) {}

    virtual std::string ToString() const { return name; }
    void Describe(Fields& fields) override;

    int id = 0;
    std::string name;
};

/// A record that describes a kind of thing, as opposed to one thing or a setting.
class BaseDefinition : public BaseData {
public:
    using BaseData::BaseData;
};

/// An authored instance of a definition, such as an item of an item kind.
template <std::derived_from<BaseDefinition> T>
class BaseDetail : public BaseData {
public:
    BaseDetail() = default;
    explicit BaseDetail(const T& definition) : BaseData(definition.name), definitionId(definition.id) {}

    const T* Definition() const { return GetDefinition(definitionId); }
    virtual const T* GetDefinition(int wantedId) const = 0;

    void Describe(Fields& fields) override {
        BaseData::Describe(fields);
        fields("definitionId", definitionId);
    }

    int definitionId = 0;
};

/// An authored part that has no id and is copied as a whole.
class Cloneable : public platform::Describable {
public:
    static constexpr bool neverAuthoredAsNull = true;
};

/// A base for a game's own settings assets.
class BaseAssetObject : public platform::Asset {};

/// A deep copy of the same run-time class, with empty caches; sprites and templates stay shared. A BaseData gets a new
/// id, but the records nested in it keep theirs.
template <class T>
    requires std::derived_from<T, BaseData> || std::derived_from<T, Cloneable>
std::shared_ptr<T> Clone(const T& original) {
    std::shared_ptr<T> copy = platform::DeepCopy(original);
    if constexpr (std::derived_from<T, BaseData>) copy->id = DrawId();
    return copy;
}

/// Records at stable addresses, in authored order.
template <class T>
using Records = std::vector<std::shared_ptr<T>>;

template <class T>
Records<T> CloneEach(const Records<T>& records) {
    Records<T> copies;
    copies.reserve(records.size());
    for (const auto& record : records) copies.push_back(Clone(*record));
    return copies;
}

/// The first record whose member has the value.
template <class T, class Member, class Value>
const T* FindBy(const Records<T>& records, Member member, const Value& value) {
    const auto found = std::ranges::find(records, value, member);
    return found == records.end() ? nullptr : found->get();
}

template <class T>
const T* FindById(const Records<T>& records, int id) {
    return FindBy(records, &T::id, id);
}

template <class T>
const T* FindByName(const Records<T>& records, std::string_view name) {
    return FindBy(records, &T::name, name);
}

/// The records that satisfy a predicate, in order.
template <class T, std::predicate<const T&> Predicate>
std::vector<const T*> RecordsWhere(const Records<T>& records, Predicate predicate) {
    std::vector<const T*> found;
    for (const auto& record : records) {
        if (predicate(*record)) found.push_back(record.get());
    }
    return found;
}

template <class T>
std::vector<const T*> AllRecords(const Records<T>& records) {
    return RecordsWhere(records, [](const T&) { return true; });
}

/// Removes that very record; null removes nothing.
template <class T>
void EraseRecord(Records<T>& records, const T* record) {
    const auto found = std::ranges::find(records, record, &std::shared_ptr<T>::get);
    if (found != records.end()) records.erase(found);
}

} // namespace kessor
