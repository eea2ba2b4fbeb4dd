#pragma once

#include "Platform/Net/Url.h"
#include "_Core/Scripts/Engine.h"

namespace UriExt {

/// Splits a query at "&" and ";", without percent-decoding. The values of a repeated key are joined by ",". Raises
/// ArgumentError for none.
OrderedMap<std::string, std::string> DecodeQueryParameters(const std::optional<platform::Url>& uri);

} // namespace UriExt
