#pragma once

#include "_Core/Scripts/Engine.h"

namespace kessor {

enum class CompareFunc { None, LessThan, LessOrEqual, Equal, GreaterOrEqual, Greater, NotEqual };
ENUM_NAMES(CompareFunc, None, LessThan, LessOrEqual, Equal, GreaterOrEqual, Greater, NotEqual)

enum class LimitType { Unlimit, ByAmount };
ENUM_NAMES(LimitType, Unlimit, ByAmount)

enum class PeriodType { Second, Day, Week, Month };
ENUM_NAMES(PeriodType, Second, Day, Week, Month)

/// `None` holds for any two numbers.
bool Holds(int left, CompareFunc comparison, int right);

/// A test of the stat or currency `contentId` against a number.
struct ComparableValueInt {
    bool Compare(int statValue) const { return Holds(statValue, compareType, value); }
    void Describe(Fields& fields);

    int contentId = -1;
    CompareFunc compareType = CompareFunc::Equal;
    int value = 0;
};

/// How many things a refresh offers.
struct LimitConfig {
    void Describe(Fields& fields);

    LimitType type = LimitType::Unlimit;
    int value = -1;
};

/// How long it is between two refreshes.
struct PeriodConfig {
    void Describe(Fields& fields);

    PeriodType type = PeriodType::Day;
    int duration = 1;
};

/// When a store shelf or a group of ad offers is restocked, and with how much.
struct RefreshConfig {
    void Describe(Fields& fields);

    bool enabled = false;
    LimitConfig limit;
    PeriodConfig period;
};

} // namespace kessor
