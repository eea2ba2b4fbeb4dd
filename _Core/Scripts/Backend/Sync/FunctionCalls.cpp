/*
 * Calls cloud functions whose answer is JSON packed in a text, and reads numbers out of it,
 * turning any unexpected shape into a FormatError.
 */
#include "_Core/Scripts/Backend/Sync/FunctionCalls.h"

#include "Platform/Services/CloudFunctions.h"

namespace kessor {
namespace {

template <class Number>
Number Parsed(const JsonValue& member, std::optional<Number> (*parse)(std::string_view)) {
    // Both spellings reduce to the same text: 12 and "12" each parse as 12.
    const std::string text = member.IsText() ? member.AsText() : member.ToString();
    if (const auto number = parse(text)) return *number;
    throw platform::FormatError(fmt::format("The server answered \"{}\" where a number belongs", text));
}

} // namespace

Task<JsonValue> CallForObject(std::string function, JsonValue request) {
    // The name is passed without a move because the error below still needs it.
    const JsonValue answer = co_await platform::Service<platform::CloudFunctions>().Call(function, std::move(request));
    JsonValue object = JsonValue::Parse(answer.AsText());
    if (!object.IsObject()) throw platform::FormatError(function + " did not answer with an object");
    co_return object;
}

double AnsweredDouble(const JsonValue& member) {
    return Parsed(member, &platform::ParseDouble);
}

int AnsweredInt(const JsonValue& member) {
    return Parsed(member, &platform::ParseInt);
}

} // namespace kessor
