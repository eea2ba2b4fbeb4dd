/*
 * Reads single members of a JSON object and copes with values stored in another form. The number
 * reads all go through GetString and NumberText, so 12 and "12" give the same result; GetBool
 * looks at the member's type itself.
 */
#include "_Game/Scripts/Helper/JsonHelper.h"

namespace {

// "x12" becomes "12". Without a digit or minus sign the search finds nothing and the whole text is
// erased, so parsing fails and the caller's default applies, as it does for a missing member.
std::string NumberText(const JsonValue& node, std::string_view key) {
    std::string text = JsonHelper::GetString(node, key);
    return text.erase(0, text.find_first_of("-0123456789"));
}

} // namespace

std::string JsonHelper::GetString(const JsonValue& node, std::string_view key, std::string defaultVal) {
    const JsonValue* member = node.Find(key);
    if (!member) return defaultVal;
    if (member->IsText()) return member->AsText();
    if (member->IsBool()) return platform::ToText(member->AsBool());
    // A null gives an empty text and not the default, which is for missing members.
    return member->IsNull() ? "" : member->ToString();
}

float JsonHelper::GetFloat(const JsonValue& node, std::string_view key, float defaultVal) {
    return platform::ParseFloat(NumberText(node, key)).value_or(defaultVal);
}

int JsonHelper::GetInt(const JsonValue& node, std::string_view key, int defaultVal) {
    return platform::ParseInt(NumberText(node, key)).value_or(defaultVal);
}

std::int64_t JsonHelper::GetLong(const JsonValue& node, std::string_view key, std::int64_t defaultVal) {
    return platform::ParseLong(NumberText(node, key)).value_or(defaultVal);
}

bool JsonHelper::GetBool(const JsonValue& node, std::string_view key, bool defaultVal) {
    const JsonValue* member = node.Find(key);
    if (!member) return defaultVal;
    if (member->IsNumber()) return member->AsDouble() != 0;
    // Lower case first, so that "True" reads as true.
    if (member->IsText()) return JsonValue::Parse(platform::ToLower(member->AsText())).AsBool();
    return member->AsBool();
}

Color JsonHelper::GetColor(const JsonValue& node, std::string_view key, Color defaultVal) {
    const std::string text = GetString(node, key);
    // "FF8800" is accepted, while "#FF8800" has seven characters and gives the default.
    return text.size() == 6 ? Color::Parse('#' + text).value_or(defaultVal) : defaultVal;
}
