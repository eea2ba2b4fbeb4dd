#pragma once

#include "Platform/Core/OrderedMap.h"

namespace kessor {

/// The parameters of a link, in order. Keys compare without regard to case and keep their first spelling.
class LinkParameters {
public:
    using Pair = std::pair<std::string, std::string>;

    LinkParameters() = default;
    LinkParameters(std::initializer_list<Pair> pairs);

    /// Reads the query of a link, or all of a text without "?", up to any "#". A repeated key keeps its last value.
    static LinkParameters Parse(std::string_view url);

    void Set(std::string key, std::string value);
    /// Null for an unknown key.
    const std::string* Find(std::string_view key) const;
    std::vector<Pair> Pairs() const { return byLowerKey_.Values(); }

private:
    platform::OrderedMap<std::string, Pair> byLowerKey_;
};

} // namespace kessor
