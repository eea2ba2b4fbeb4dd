/*
 * Turns the query of a link into an ordered set of parameters and looks them up by their
 * lower-case keys, beside which the first spelling is kept.
 */
#include "_Core/Scripts/Tracking/LinkParameters.h"

#include "Platform/Core/Strings.h"
#include "Platform/Net/Url.h"

namespace kessor {

LinkParameters::LinkParameters(std::initializer_list<Pair> pairs) {
    for (const auto& [key, value] : pairs) Set(key, value);
}

LinkParameters LinkParameters::Parse(std::string_view url) {
    // The plus is replaced before decoding, so that an encoded one survives: "1%2B2+3" gives "1+2
    // 3".
    const auto decode = [](std::string_view text) {
        return platform::PercentDecode(platform::ReplaceAll(text, "+", " "));
    };
    if (const std::size_t mark = url.find('?'); mark != std::string_view::npos) url.remove_prefix(mark + 1);

    LinkParameters parameters;
    for (const std::string& part : platform::Split(url.substr(0, url.find('#')), '&')) {
        if (part.empty()) continue;
        const std::size_t equals = part.find('=');
        parameters.Set(decode(part.substr(0, equals)),
                       equals == std::string::npos ? "" : decode(part.substr(equals + 1)));
    }
    return parameters;
}

void LinkParameters::Set(std::string key, std::string value) {
    Pair& pair = byLowerKey_[platform::ToLower(key)];
    // An empty spelling marks a new entry; a later Set under another spelling changes the value
    // alone.
    if (pair.first.empty()) pair.first = std::move(key);
    pair.second = std::move(value);
}

const std::string* LinkParameters::Find(std::string_view key) const {
    const Pair* pair = byLowerKey_.Find(platform::ToLower(key));
    return pair ? &pair->second : nullptr;
}

} // namespace kessor
