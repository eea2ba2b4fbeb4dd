#pragma once

#include "_Core/Scripts/Foundation/ListExt.h"

/// Operations that leave an array's length alone. They serve lists as well.
namespace ArrayExt {

using ListExt::ElementOf;
using ListExt::Find;
using ListExt::FindAll;
using ListExt::MinBy;

/// -1 when no element is equal.
template <class Array>
int IndexOf(const Array& array, const ElementOf<Array>& t) {
    const auto found = std::find(std::begin(array), std::end(array), t);
    return found == std::end(array) ? -1 : static_cast<int>(found - std::begin(array));
}

template <class Array>
bool Contains(const Array& array, const ElementOf<Array>& t) {
    return IndexOf(array, t) >= 0;
}

template <class Array>
void Fill(Array& array, const ElementOf<Array>& t) {
    std::fill(std::begin(array), std::end(array), t);
}

/// An element other than `except`, unless it is the only one.
template <class Array>
ElementOf<Array> Random(const Array& array, const ElementOf<Array>& except = {}) {
    if (std::size(array) == 1) return *std::begin(array);
    return ListExt::Random(array, std::vector<ElementOf<Array>>{except});
}

} // namespace ArrayExt
