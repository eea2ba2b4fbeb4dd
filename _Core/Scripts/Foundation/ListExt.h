#pragma once

#include "Platform/Core/OrderedMap.h"
#include "Platform/Core/Random.h"
#include "_Core/Scripts/Foundation/DictionaryExt.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <type_traits>
#include <vector>

/// Operations on sequences (anything that a range-for walks) and lists. Elements are returned by value, and finding
/// nothing gives the element type's empty value. A getter may be a pointer to a member.
namespace ListExt {

template <class Sequence>
using ElementOf = std::remove_cvref_t<decltype(*std::begin(std::declval<const Sequence&>()))>;

template <class Sequence, class Getter>
using ResultOf = std::remove_cvref_t<std::invoke_result_t<Getter&, const ElementOf<Sequence>&>>;

namespace detail {

template <class Function, class T>
decltype(auto) CallWithIndex(Function& function, T& element, int index) {
    if constexpr (std::is_invocable_v<Function&, T&>) {
        return std::invoke(function, element);
    } else {
        return function(element, index);
    }
}

template <class T>
bool Holds(const std::vector<T>& list, const T& element) {
    return std::find(list.begin(), list.end(), element) != list.end();
}

template <class T>
int PlaceOf(const std::vector<T>& list, const T& element) {
    const auto found = std::find(list.begin(), list.end(), element);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

template <class T>
T At(const std::vector<T>& list, std::ptrdiff_t index) {
    if (index < 0 || index >= std::ssize(list)) throw platform::OutOfRangeError("The index is outside the list");
    return list[static_cast<std::size_t>(index)];
}

template <class T>
T TakeFirstEqual(std::vector<T>& list, std::ptrdiff_t index) {
    if (list.empty()) throw platform::OutOfRangeError("List is empty!");
    T element = At(list, index);
    if (const int place = PlaceOf(list, element); place >= 0) list.erase(list.begin() + place);
    return element;
}

template <class T>
int DrawIndex(const std::vector<T>& list) {
    return platform::Random::Int(0, static_cast<int>(list.size()));
}

template <class Sequence, class Getter, class Key, class Better>
ElementOf<Sequence> Best(const Sequence& sequence, Getter& getter, Key bestKey, Better isBetter) {
    ElementOf<Sequence> best{};
    for (const auto& element : sequence) {
        Key key = std::invoke(getter, element);
        if (!isBetter(key, bestKey)) continue;
        bestKey = std::move(key);
        best = element;
    }
    return best;
}

/// A strict order also for floats: not-a-number comes before everything else.
template <class Key>
bool SortsBefore(Key a, Key b) {
    if constexpr (std::is_floating_point_v<Key>) {
        if (std::isnan(a)) return !std::isnan(b);
    }
    return a < b;
}

} // namespace detail

// Walking and building. An action or a getter may take the index as a second argument.

template <class Sequence, class Action>
void ForEach(Sequence&& sequence, Action action) {
    int index = 0;
    for (auto&& element : sequence) detail::CallWithIndex(action, element, index++);
}

template <class Sequence, class Getter>
auto Map(const Sequence& sequence, Getter getter) {
    std::vector<std::remove_cvref_t<decltype(detail::CallWithIndex(getter, *std::begin(sequence), 0))>> results;
    int index = 0;
    for (const auto& element : sequence) results.push_back(detail::CallWithIndex(getter, element, index++));
    return results;
}

template <class T, class Getter>
auto ToArray(const std::vector<T>& list, Getter getter) {
    return Map(list, std::move(getter));
}

/// Replaces the content by copies of a value, or by what a creator gives each time it is called.
template <class T, class Source>
void Fill(std::vector<T>& list, int amount, Source valueOrCreator) {
    list.clear();
    for (int i = 0; i < amount; ++i) {
        if constexpr (std::is_invocable_r_v<T, Source&>) {
            list.push_back(valueOrCreator());
        } else {
            list.push_back(valueOrCreator);
        }
    }
}

// Searching

template <class Sequence, class Predicate>
ElementOf<Sequence> Find(const Sequence& sequence, Predicate predict) {
    for (const auto& element : sequence) {
        if (std::invoke(predict, element)) return element;
    }
    return {};
}

template <class Sequence, class Predicate>
std::vector<ElementOf<Sequence>> FindAll(const Sequence& sequence, Predicate predict,
                                         int maxAmount = std::numeric_limits<int>::max()) {
    std::vector<ElementOf<Sequence>> found;
    for (const auto& element : sequence) {
        if (std::invoke(predict, element)) found.push_back(element);
        if (std::ssize(found) == maxAmount) break;
    }
    return found;
}

template <class Sequence, class Predicate>
bool HaveAny(const Sequence& list, Predicate predict) {
    return std::any_of(std::begin(list), std::end(list), std::ref(predict));
}

/// The place of the first element equal to the first match, or -1.
template <class T, class Predicate>
int IndexOf(const std::vector<T>& list, Predicate predicate) {
    const auto match = std::find_if(list.begin(), list.end(), std::ref(predicate));
    return match == list.end() ? -1 : detail::PlaceOf<T>(list, *match);
}

// Extremes. Only a key strictly better than the seed counts, and the first of equal keys wins.

template <class Sequence, class Getter, class Key = ResultOf<Sequence, Getter>>
ElementOf<Sequence> Min(const Sequence& sequence, Getter valueGetter, std::type_identity_t<Key> initValue) {
    return detail::Best(sequence, valueGetter, std::move(initValue), std::less());
}

template <class Sequence, class Getter, class Key = ResultOf<Sequence, Getter>>
ElementOf<Sequence> Max(const Sequence& sequence, Getter valueGetter, std::type_identity_t<Key> initValue) {
    return detail::Best(sequence, valueGetter, std::move(initValue), std::greater());
}

template <class Sequence, class Getter, class Key = ResultOf<Sequence, Getter>>
ElementOf<Sequence> MinBy(const Sequence& sequence, Getter valueGetter,
                          std::type_identity_t<Key> minValue = std::numeric_limits<Key>::max()) {
    return Min(sequence, std::move(valueGetter), minValue);
}

template <class Sequence, class Getter, class Key = ResultOf<Sequence, Getter>>
ElementOf<Sequence> MaxBy(const Sequence& sequence, Getter valueGetter,
                          std::type_identity_t<Key> maxValue = std::numeric_limits<Key>::lowest()) {
    return Max(sequence, std::move(valueGetter), maxValue);
}

// Neighbours

/// An element that is not in the list is followed by the first. Looping in an empty list raises OutOfRangeError.
template <class T>
T Next(const std::vector<T>& list, const std::type_identity_t<T>& from, bool loop = false) {
    const int index = detail::PlaceOf(list, from) + 1;
    if (index < std::ssize(list)) return detail::At(list, index);
    return loop ? detail::At(list, 0) : T{};
}

/// The key of the element after the one whose key is `from`. Without looping it stays on the last.
template <class T, class Key, std::invocable<const T&> Getter>
ResultOf<std::vector<T>, Getter> Next(const std::vector<T>& list, const Key& from, Getter getter, bool loop = true) {
    int index = IndexOf(list, [&](const T& element) { return std::invoke(getter, element) == from; }) + 1;
    if (index == std::ssize(list)) index = loop ? 0 : index - 1;
    return std::invoke(getter, detail::At(list, index));
}

/// Raises OutOfRangeError for an element that is not in the list.
template <class T>
T Prev(const std::vector<T>& list, const std::type_identity_t<T>& from, bool loop = false) {
    const int index = detail::PlaceOf(list, from);
    if (index != 0) return detail::At(list, index - 1);
    return loop ? list.back() : T{};
}

// Stack and queue moves. Each removes the first element equal to the one that it returns; the first three raise
// OutOfRangeError for an empty list.

template <class T>
T Pop(std::vector<T>& list) {
    return detail::TakeFirstEqual(list, std::ssize(list) - 1);
}

template <class T>
T Shift(std::vector<T>& list) {
    return detail::TakeFirstEqual(list, 0);
}

template <class T>
T PopRandom(std::vector<T>& list) {
    return list.size() > 1 ? detail::TakeFirstEqual(list, detail::DrawIndex(list)) : Pop(list);
}

template <class T>
T RemoveLast(std::vector<T>& list) {
    return list.empty() ? T{} : Pop(list);
}

template <class T, class Predicate>
T Remove(std::vector<T>& list, Predicate predicate) {
    const int index = IndexOf(list, std::move(predicate));
    return index < 0 ? T{} : detail::TakeFirstEqual(list, index);
}

/// Gives the number removed.
template <class T>
int RemoveAll(std::vector<T>& list, std::type_identity_t<std::vector<T>> subList) {
    return static_cast<int>(std::erase_if(list, [&](const T& element) { return detail::Holds(subList, element); }));
}

/// Gives the matches.
template <class T, std::predicate<const T&> Predicate>
std::vector<T> RemoveAll(std::vector<T>& list, Predicate predicate) {
    std::vector<T> matches = FindAll(list, std::move(predicate));
    RemoveAll(list, matches);
    return matches;
}

template <class T>
std::vector<T>& Unshift(std::vector<T>& list, std::type_identity_t<T> t) {
    list.insert(list.begin(), std::move(t));
    return list;
}

/// An index outside the list changes nothing.
template <class T>
void Replace(std::vector<T>& list, std::type_identity_t<T> t, int index) {
    if (index >= 0 && index < std::ssize(list)) list[static_cast<std::size_t>(index)] = std::move(t);
}

// Random picks and order

/// One element that is not excluded: `Random(ids)`, `Random(ids, {current})`.
template <class Sequence, class T = ElementOf<Sequence>>
T Random(const Sequence& sequence, const std::type_identity_t<std::vector<T>>& excepts = {}) {
    const std::vector<T> all(std::begin(sequence), std::end(sequence));
    const auto isAllowed = [&](const T& element) { return !detail::Holds(excepts, element); };
    if (!HaveAny(all, isAllowed)) return {};
    if (all.size() == 1) return all.front();
    for (;;) {
        T pick = detail::At(all, detail::DrawIndex(all));
        if (isAllowed(pick)) return pick;
    }
}

/// Up to `amount` different picks; when that is all there are, they come in their own order. The exclusions must be
/// given, if only as `{}`, so that an amount is never taken for one.
template <class Sequence, class T = ElementOf<Sequence>>
std::vector<T> Random(const Sequence& sequence, int amount, const std::type_identity_t<std::vector<T>>& excepts) {
    std::vector<T> pool = FindAll(sequence, [&](const T& element) { return !detail::Holds(excepts, element); });
    if (amount >= std::ssize(pool)) return pool;
    std::vector<T> picks;
    Fill(picks, amount, [&] { return detail::TakeFirstEqual(pool, detail::DrawIndex(pool)); });
    return picks;
}

template <class T>
void Shuffle(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int k = 0; k < count - 1; ++k)
        std::iter_swap(list.begin() + k, list.begin() + platform::Random::Int(k, count));
}

template <class T, class Getter>
void SortAsc(std::vector<T>& list, Getter getter) {
    std::sort(list.begin(), list.end(), [&](const T& a, const T& b) {
        return detail::SortsBefore(std::invoke(getter, a), std::invoke(getter, b));
    });
}

template <class T, class Getter>
void SortDesc(std::vector<T>& list, Getter getter) {
    std::sort(list.begin(), list.end(), [&](const T& a, const T& b) {
        return detail::SortsBefore(std::invoke(getter, b), std::invoke(getter, a));
    });
}

// Slices

/// With `allowLoop` it goes on from the list's start, but never takes an element twice.
template <class T>
std::vector<T> SubList(const std::vector<T>& list, int fromIdx, int amount = std::numeric_limits<int>::max(),
                       bool allowLoop = false) {
    if (fromIdx < 0) throw platform::OutOfRangeError("The index is outside the list");
    const auto count = std::ssize(list);
    std::vector<T> slice;
    if (fromIdx >= count) return slice;
    const auto length = std::min<std::ptrdiff_t>(amount, allowLoop ? count : count - fromIdx);
    for (std::ptrdiff_t i = 0; i < length; ++i) slice.push_back(detail::At(list, (fromIdx + i) % count));
    return slice;
}

// Maps. Keys stand in the order of their first appearance, and a null key raises ArgumentError.

/// Of two elements with one key, the later wins.
template <class Sequence, class KeyGetter, class ValueGetter = std::identity>
auto ToMap(const Sequence& sequence, KeyGetter keyGetter, ValueGetter valueGetter = {}) {
    platform::OrderedMap<ResultOf<Sequence, KeyGetter>, ResultOf<Sequence, ValueGetter>> map;
    for (const auto& element : sequence) {
        map.Set(DictionaryExt::CheckedKey(std::invoke(keyGetter, element)), std::invoke(valueGetter, element));
    }
    return map;
}

template <class Sequence, class KeyGetter, class ValueGetter = std::identity>
auto ToListMap(const Sequence& sequence, KeyGetter keyGetter, ValueGetter valueGetter = {}) {
    platform::OrderedMap<ResultOf<Sequence, KeyGetter>, std::vector<ResultOf<Sequence, ValueGetter>>> map;
    for (const auto& element : sequence) {
        map[DictionaryExt::CheckedKey(std::invoke(keyGetter, element))].push_back(std::invoke(valueGetter, element));
    }
    return map;
}

template <class Sequence, class KeyGetter>
auto ToMapCount(const Sequence& sequence, KeyGetter keyGetter) {
    platform::OrderedMap<ResultOf<Sequence, KeyGetter>, int> map;
    for (const auto& element : sequence) ++map[DictionaryExt::CheckedKey(std::invoke(keyGetter, element))];
    return map;
}

} // namespace ListExt
