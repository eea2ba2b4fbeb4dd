#pragma once

#include "_Core/Scripts/Definitions/StatValue.h"
#include "_Core/Scripts/Foundation/SafeValue.h"

/// One stat of the player's profile. Only the value is stored; the profile fills in the rest from the definition.
struct StatData {
    StatData() = default;
    explicit StatData(kessor::StatValue initial) : value(initial) {}
    void Describe(Fields& fields) { fields("value", value); }

    int id = 0;
    std::string name;
    bool sync = false;
    kessor::StatValue value;
};

/// The same for a stat that is masked in memory.
struct SafeStatData {
    SafeStatData() = default;
    /// Raises InvalidCastError for a Float.
    explicit SafeStatData(kessor::StatValue initial) : value(static_cast<int>(initial)) {}
    void Describe(Fields& fields) { fields("value", value); }

    int id = 0;
    std::string name;
    bool sync = false;
    kessor::SafeInt value;
};
