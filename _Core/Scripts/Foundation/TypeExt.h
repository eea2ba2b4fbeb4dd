#pragma once

#include "Platform/Core/Decimal.h"

#include <concepts>
#include <type_traits>

namespace TypeExt {

/// Integers, floats and decimals, but neither truth values nor characters.
template <class Type>
constexpr bool IsNumericType() {
    using T = std::remove_cvref_t<Type>;
    constexpr bool isCharacter = std::same_as<T, char> || std::same_as<T, wchar_t> || std::same_as<T, char8_t> ||
                                 std::same_as<T, char16_t> || std::same_as<T, char32_t>;
    return std::same_as<T, platform::Decimal> || (std::is_arithmetic_v<T> && !std::same_as<T, bool> && !isCharacter);
}

} // namespace TypeExt
