/*
 * Evaluates configured integer comparisons and lists the config structs' members under their text
 * keys. RefreshConfig hands over its nested limit and period as whole fields.
 */
#include "_Core/Scripts/Definitions/ValueConfigs.h"

namespace kessor {

// Order matters: Compare passes the current stat as left and the configured number as right, so
// LessThan holds for a stat of 3 and a value of 5.
bool Holds(int left, CompareFunc comparison, int right) {
    switch (comparison) {
    case CompareFunc::LessThan: return left < right;
    case CompareFunc::LessOrEqual: return left <= right;
    case CompareFunc::Equal: return left == right;
    case CompareFunc::GreaterOrEqual: return left >= right;
    case CompareFunc::Greater: return left > right;
    case CompareFunc::NotEqual: return left != right;
    default: return true;
    }
}

void ComparableValueInt::Describe(Fields& fields) {
    fields("contentId", contentId);
    fields("compareType", compareType);
    fields("value", value);
}

void LimitConfig::Describe(Fields& fields) {
    fields("type", type);
    fields("value", value);
}

void PeriodConfig::Describe(Fields& fields) {
    fields("type", type);
    fields("duration", duration);
}

void RefreshConfig::Describe(Fields& fields) {
    fields("enabled", enabled);
    fields("limit", limit);
    fields("period", period);
}

} // namespace kessor
