#pragma once

#include "Platform/Core/Codec.h"
#include "Platform/Core/Fields.h"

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
/// needs a running application with no scene, and goes on past each problem to find the next, within a file too.
ContentReport CheckContent();

/// Loads every asset and template of the build as its first use would, and raises the ContentError of the first that
/// does not fit, or that names a term that no text table has. Most are first used long after the start, by a screen
/// that opens or a sound that plays; a start that reads them all stops on a broken one, where a player never meets it.
/// An asset is read again at its first use, so its loading there stays as it was; a template is kept.
void ReadAllAhead();

/// Builds the scene at `path` ("scenes/NAME") apart, on the shelf, and gives what only the whole of it shows: terms
/// that no text table has and places of its texts that nothing fills. Each mistake of the file is given, the readers
/// going on past one that they can; a file that cannot be read at all raises. The records that it names are heard as
/// by any authored read.
std::vector<std::string> CheckScene(const std::string& path);

/// While reading our own content: fails at the field `name` when a "{0}" place of its pattern has no value, for a
/// pattern that is filled with `values` values.
void RequireValuesFor(Fields& fields, std::string_view name, std::string_view pattern, int values);

} // namespace platform
