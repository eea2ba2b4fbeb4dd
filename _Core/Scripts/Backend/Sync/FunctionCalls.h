#pragma once

#include "_Core/Scripts/Engine.h"

#include <string>

namespace kessor {

/// Calls a cloud function that answers with the text of a JSON object, and yields that object. Any other answer fails
/// the task.
Task<JsonValue> CallForObject(std::string function, JsonValue request = {});

/// A member of such an answer, which the server may write as a number or as a text. Raises FormatError for the rest.
double AnsweredDouble(const JsonValue& member);
int AnsweredInt(const JsonValue& member);

} // namespace kessor
