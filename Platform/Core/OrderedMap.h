#pragma once

#include "Platform/Core/Errors.h"

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

/// A map that is walked in the order its keys were first added. Like a vector, it moves its values when it grows or
/// shrinks: keep a key or a shared_ptr, not an address, and walk `Values()` when the walk may change the map.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;
    using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, const Key&>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) Set(entry.first, entry.second);
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    bool Contains(KeyView key) const { return IndexOf(key) != absent; }

    /// The value under a key, or null.
    Value* Find(KeyView key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(KeyView key) const {
        const std::size_t index = IndexOf(key);
        return index == absent ? nullptr : &entries_[index].second;
    }

    Value GetOr(KeyView key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : std::move(fallback);
    }

    /// Raises MissingKeyError for an unknown key.
    Value& At(KeyView key) { return const_cast<Value&>(std::as_const(*this).At(key)); }
    const Value& At(KeyView key) const {
        const Value* value = Find(key);
        if (!value) throw MissingKeyError("The given key was not present in the map");
        return *value;
    }

    /// Adds an empty value for an unknown key.
    Value& operator[](KeyView key) {
        Value* value = Find(key);
        return value ? *value : Append(Key(key), Value{});
    }

    /// Replaces the value in its place, or appends.
    Value& Set(Key key, Value value) {
        if (Value* present = Find(key)) return *present = std::move(value);
        return Append(std::move(key), std::move(value));
    }

    /// Raises DuplicateKeyError for a key that is present.
    Value& Add(Key key, Value value) {
        if (Contains(key)) throw DuplicateKeyError("An item with the same key has already been added");
        return Append(std::move(key), std::move(value));
    }

    bool Remove(KeyView key) {
        const std::size_t index = IndexOf(key);
        if (index == absent) return false;
        // The value dies last, when the map is whole again, in case its destructor looks at the map.
        [[maybe_unused]] const Entry removed = std::move(entries_[index]);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
        Reindex();
        return true;
    }

    void Clear() {
        index_.clear();
        std::exchange(entries_, {});
    }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        keys.reserve(size());
        for (const Entry& entry : entries_) keys.push_back(entry.first);
        return keys;
    }

    std::vector<Value> Values() const {
        std::vector<Value> values;
        values.reserve(size());
        for (const Entry& entry : entries_) values.push_back(entry.second);
        return values;
    }

    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    static constexpr std::size_t absent = static_cast<std::size_t>(-1);
    static constexpr std::size_t scanLimit = 16; // smaller maps are scanned and carry no index

    static std::size_t Hash(KeyView key) { return std::hash<std::remove_cvref_t<KeyView>>()(key); }

    std::size_t IndexOf(KeyView key) const {
        if (index_.empty()) {
            for (std::size_t i = 0; i < entries_.size(); ++i) {
                if (entries_[i].first == key) return i;
            }
            return absent;
        }
        for (auto [at, last] = index_.equal_range(Hash(key)); at != last; ++at) {
            if (entries_[at->second].first == key) return at->second;
        }
        return absent;
    }

    Value& Append(Key key, Value value) {
        entries_.emplace_back(std::move(key), std::move(value));
        if (index_.empty()) {
            Reindex();
        } else {
            index_.emplace(Hash(entries_.back().first), entries_.size() - 1);
        }
        return entries_.back().second;
    }

    void Reindex() {
        index_.clear();
        if (entries_.size() <= scanLimit) return;
        for (std::size_t i = 0; i < entries_.size(); ++i) index_.emplace(Hash(entries_[i].first), i);
    }

    std::vector<Entry> entries_;
    std::unordered_multimap<std::size_t, std::size_t> index_;
};

} // namespace platform
