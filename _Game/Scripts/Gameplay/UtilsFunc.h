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

/// The save record's time stamp for this moment: local time counted as if it were UTC. A run reads the wall clock once,
/// and a clock that counts the machine's sleep as well counts on from there: a clock set back while the game runs
/// leaves the stamps alone, and one set on moves them only through KeepUpWithWallClock. So the wall clock adds only the
/// absence between two runs, while a sleep with the game open counts as the time that it is.
std::int64_t NowMS();
/// Moves the time stamps on to the wall clock when it reads later than they do, and says by how many milliseconds.
/// While the game runs that leap is a clock set on, not time that passed: stamps of what runs must move by as much.
std::int64_t KeepUpWithWallClock();
/// Moves the time stamps on to one already seen, when they read earlier: the clock was set back while the game was
/// away, and the time up to that stamp has been counted before. Never moves them back.
void CatchUpWith(std::int64_t seenMS);
/// The milliseconds that the machine has slept since the last call, or since this run's first stamp. The stamps count
/// them, but no frame ran meanwhile: to the game they are time away.
std::int64_t TakeTimeAsleepMS();

/// Runs the action after that much game time, or at once for none. It never runs when the component is not live now
/// or its object is deactivated meanwhile.
void WaitToDo(Component& mb, float second, std::function<void()> action);

} // namespace UtilsFunc
