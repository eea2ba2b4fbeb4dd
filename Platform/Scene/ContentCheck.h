#pragma once

#include "Platform/Core/Codec.h"

#include <string>
#include <vector>

namespace platform {

/// What a content check found, and the records that the loaded data names by id, for the layers above to look for.
struct ContentReport {
    /// Each reads "file: place: what was expected, what was found".
    std::vector<std::string> problems;
    std::vector<NamedRecord> named;
};

/// Loads every scene, template, definition asset and text table with the real loaders, which reject unknown classes
/// and fields, repeated keys, dangling references, missing sprites and sounds, and terms that no text table has. It
/// needs a running application with no scene, and goes on past each problem to find the next.
ContentReport CheckContent();

} // namespace platform
