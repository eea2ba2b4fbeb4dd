#pragma once

#include "_Core/Scripts/Engine.h"

/// The game's small helpers.
namespace UtilsFunc {

/// "12,345.5" below a million, then "1.2Mi" and "1.2Bi" with the decimal cut. There is no larger unit.
std::string FormatCurrency(float val, bool isInterger = false);
/// The letters that FormatCurrency writes after large amounts.
inline constexpr std::string_view currencyUnits = "MiBi";

/// Takes the date as it reads, without converting it to UTC.
std::int64_t ToUnixTimeMS(DateTime date);
DateTime FromUnixTimeMS(std::int64_t unixTime);

/// The save record's time stamp for this moment: local wall-clock time counted as if it were UTC.
std::int64_t NowMS();

/// Runs the action after that much game time, or at once for none. It never runs when the component is not live now
/// or its object is deactivated meanwhile.
void WaitToDo(Component& mb, float second, std::function<void()> action);

} // namespace UtilsFunc
