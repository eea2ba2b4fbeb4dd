#pragma once

#include <iosfwd>
#include <optional>
#include <string>

class Harness;

struct ScenarioFailure {
    int line = 0;
    std::string problem;
};

/// Plays a script of one step a line, as Docs/Authoring.md lists them, and stops at the first step that fails or logs
/// an error. The first step that needs the program starts it; it is left running. `dump` writes to `output`.
std::optional<ScenarioFailure> PlayScenario(Harness& harness, std::istream& script, std::ostream& output);
