#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

class Harness;

struct ScenarioFailure {
    int line = 0;
    std::string problem;
};

/// Plays a script of one step a line, as Docs/Authoring.md lists them, and stops at the first step that fails or logs
/// an error. The first step that needs the program starts it; it is left running. `dump` writes to `output`.
std::optional<ScenarioFailure> PlayScenario(Harness& harness, std::istream& script, std::ostream& output);

/// A cell of a game table, read as the game reads it, as `{{TABLE ROW COLUMN}}` names it: the words are the table, the
/// row counted from 0 below the header with blank lines left out, as the game leaves them out, and the column.
std::string TableCell(const std::vector<std::string>& words);

/// The words that an object of a scene or template shows as the content gives them, as `{{text FILE PATH}}` names it
/// (`{{text scenes/Title Canvas/Tap}}`): its LocalizedText's term in the current language, or else its Text. A test
/// that waits for a label reads it here, so that a designer may reword it. Needs the running program.
std::string AuthoredText(const std::string& file, const std::string& path);

/// The words of the OK button of the game's messages, as the content gives them.
inline std::string MessageOk() {
    return AuthoredText("prefabs/CommonPopup", "Panel/Content/Buttons/Ok/Label");
}
