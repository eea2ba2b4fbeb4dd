/*
 * Pairs the member list that ENUM_NAMES turns into text with the values, in order, and searches
 * the pairs from the front.
 */
#include "Platform/Core/EnumNames.h"

#include "Platform/Core/Strings.h"

namespace platform {

void EnumTable::Append(std::string_view& remainingNames, std::int64_t value) {
    const std::size_t comma = remainingNames.find(',');
    std::string_view name = Trim(remainingNames.substr(0, comma));
    remainingNames.remove_prefix(comma == std::string_view::npos ? remainingNames.size() : comma + 1);
    if (name.ends_with('_')) name.remove_suffix(1);
    // The name is a view into the caller's text, which must outlive the table; the macro passes a
    // literal.
    members_.push_back({name, value});
}

std::string EnumTable::NameOf(std::int64_t value) const {
    for (const Member& member : members_) {
        // Of members sharing a value, the first listed wins.
        if (member.value == value) return std::string(member.name);
    }
    return std::to_string(value);
}

std::optional<std::int64_t> EnumTable::ValueOf(std::string_view name) const {
    for (const Member& member : members_) {
        if (member.name == name) return member.value;
    }
    return std::nullopt;
}

} // namespace platform
