#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

/// The names of an enumeration's members, for data files, logs and error texts.
class EnumTable {
public:
    struct Member {
        std::string_view name;
        std::int64_t value;
    };

    template <class Enum>
    EnumTable(std::string_view commaSeparatedNames, std::initializer_list<Enum> values) {
        for (const Enum value : values) Append(commaSeparatedNames, static_cast<std::int64_t>(value));
    }

    /// A value without a name gives its number.
    std::string NameOf(std::int64_t value) const;
    std::optional<std::int64_t> ValueOf(std::string_view name) const;
    const std::vector<Member>& Members() const { return members_; }

private:
    void Append(std::string_view& remainingNames, std::int64_t value);

    std::vector<Member> members_;
};

/// Gives an enumeration its name table. Write it after the enumeration, in the same namespace; inside a class, put
/// `friend` before it. A trailing underscore is not part of a member's name.
///
///     enum class Shape { Round, Square = 4 };
///     ENUM_NAMES(Shape, Round, Square)
#define ENUM_NAMES(Enum, ...)                                                                                          \
    inline const ::platform::EnumTable& EnumTableOf [[maybe_unused]] (Enum) {                                          \
        using enum Enum;                                                                                               \
        static const ::platform::EnumTable table(#__VA_ARGS__, {__VA_ARGS__});                                         \
        return table;                                                                                                  \
    }

template <class Enum>
concept NamedEnum = std::is_enum_v<Enum> && requires(Enum value) { EnumTableOf(value); };

template <NamedEnum Enum>
std::string EnumName(Enum value) {
    return EnumTableOf(value).NameOf(static_cast<std::int64_t>(value));
}

template <NamedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const auto value = EnumTableOf(Enum{}).ValueOf(name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

template <NamedEnum Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (const auto& member : EnumTableOf(Enum{}).Members()) values.push_back(static_cast<Enum>(member.value));
    return values;
}

} // namespace platform
