/*
 * Turns a URL's query into an ordered map of keys and values: "?a=1;a=2&b=x=y" gives a as "1,2"
 * and b as "x=y".
 */
#include "_Core/Scripts/Backend/Http/UriExt.h"

namespace UriExt {

OrderedMap<std::string, std::string> DecodeQueryParameters(const std::optional<platform::Url>& uri) {
    if (!uri) throw platform::ArgumentError("The argument \"uri\" is missing");
    std::string query = platform::ReplaceAll(uri->query, ";", "&");
    // With nothing but question marks the search yields npos, and the erase clears the whole text.
    query.erase(0, query.find_first_not_of('?'));

    OrderedMap<std::string, std::string> parameters;
    for (const std::string& part : platform::Split(query, '&')) {
        std::vector<std::string> pieces = platform::Split(part, '=');
        // Makes "a==b" read as a with the value "b".
        std::erase(pieces, "");
        if (pieces.empty()) continue;
        const std::string value = platform::Join({pieces.begin() + 1, pieces.end()}, "=");
        if (std::string* earlier = parameters.Find(pieces.front())) {
            *earlier += ',' + value;
        } else {
            parameters.Add(pieces.front(), value);
        }
    }
    return parameters;
}

} // namespace UriExt
