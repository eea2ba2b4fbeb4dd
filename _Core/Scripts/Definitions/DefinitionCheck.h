#pragma once

#include "Platform/Core/Codec.h"

#include <string>
#include <vector>

namespace kessor {

/// The content check's part for the framework's definitions: every currency, item and stat that loaded data names
/// must be defined, and the local store's price list must list the products of the packages and nothing else. Each
/// problem reads "file: place: what was expected, what was found".
std::vector<std::string> CheckDefinitions(const std::vector<platform::NamedRecord>& named);

} // namespace kessor
