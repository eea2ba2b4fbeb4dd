#pragma once

#include "Platform/Core/OrderedMap.h"

#include <functional>
#include <memory>
#include <type_traits>

/// Operations on ordered maps.
namespace DictionaryExt {

/// Pointers and references may be null; a text or a number never is.
template <class Key>
concept NullableKey = std::is_constructible_v<bool, const Key&> && std::is_convertible_v<std::nullptr_t, Key>;

template <class Key>
Key CheckedKey(Key key) {
    if constexpr (NullableKey<Key>) {
        if (!key) throw platform::ArgumentError("A map's key cannot be null");
    }
    return key;
}

namespace detail {

template <class Value>
struct Fresh {
    Value operator()() const { return Value(); }
};

template <class T>
struct Fresh<std::shared_ptr<T>> {
    std::shared_ptr<T> operator()() const { return std::make_shared<T>(); }
};

template <class Key, class Value, class Creator>
Value& FindOrCreate(platform::OrderedMap<Key, Value>& map, const Key& k, Creator& creator) {
    if (Value* present = map.Find(k)) return *present;
    if constexpr (std::is_invocable_v<Creator&, const Key&>) {
        return map.Set(k, creator(k));
    } else {
        return map.Set(k, creator());
    }
}

} // namespace detail

/// The value under a key, made first if there is none: by the creator, which may take the key, or else as a fresh
/// instance. The reference holds until the map changes. Where keys can be null the result is a copy instead, and an
/// empty one for the null key, which is not stored.
template <class Key, class Value, class Creator = detail::Fresh<Value>>
std::conditional_t<NullableKey<Key>, Value, Value&>
GetOrCreate(platform::OrderedMap<Key, Value>& map, const std::type_identity_t<Key>& k, Creator creator = {}) {
    if constexpr (NullableKey<Key>) {
        if (!k) return Value();
    }
    return detail::FindOrCreate(map, k, creator);
}

/// The entries whose key passes.
template <class Key, class Value, class Selector>
platform::OrderedMap<Key, Value> Filter(const platform::OrderedMap<Key, Value>& map, Selector selector) {
    platform::OrderedMap<Key, Value> passed;
    for (const auto& [key, value] : map) {
        if (std::invoke(selector, key)) passed.Set(key, value);
    }
    return passed;
}

/// When two keys become one, the later value wins.
template <class Key, class Value, class KeyConverter, class ValueConverter>
auto Convert(const platform::OrderedMap<Key, Value>& map, KeyConverter keyConverter, ValueConverter valueConverter) {
    platform::OrderedMap<std::remove_cvref_t<std::invoke_result_t<KeyConverter&, const Key&>>,
                         std::remove_cvref_t<std::invoke_result_t<ValueConverter&, const Value&>>>
        converted;
    for (const auto& [key, value] : map) {
        converted.Set(std::invoke(keyConverter, key), std::invoke(valueConverter, value));
    }
    return converted;
}

template <class Key, class Value, class Converter>
auto ConvertValue(const platform::OrderedMap<Key, Value>& map, Converter converter) {
    return Convert(map, std::identity(), std::move(converter));
}

} // namespace DictionaryExt
