#pragma once

#include "_Core/Scripts/Engine.h"

/// Forgiving reads of one member of a JSON object. A missing member, or one that holds no such value, gives the
/// default. Not to be confused with the framework's kessor::JsonHelper.
struct JsonHelper {
    /// A member that is no text gives its text form.
    static std::string GetString(const JsonValue& node, std::string_view key, std::string defaultVal = "");
    /// The three number reads skip whatever stands before the first digit or minus sign.
    static float GetFloat(const JsonValue& node, std::string_view key, float defaultVal = 0);
    static int GetInt(const JsonValue& node, std::string_view key, int defaultVal = 0);
    static std::int64_t GetLong(const JsonValue& node, std::string_view key, std::int64_t defaultVal = 0);
    /// Raises an error for a member that is neither a boolean, a number, nor the text "true" or "false".
    static bool GetBool(const JsonValue& node, std::string_view key, bool defaultVal = false);
    /// Six hexadecimal digits.
    static Color GetColor(const JsonValue& node, std::string_view key, Color defaultVal);
};
