#pragma once

#include "Tests/Support/Fixtures.h"
#include "_Game/Scripts/Gameplay/Gameplay.h"

#include <map>

/// The game scene without the boot, on a saved game of the test's choosing.
class GameTest : public ProgramTest {
protected:
    GameTest();

    /// Starts, or starts again, with that text as the stored record; the empty text is a new player.
    void StartOn(const std::string& record);
    /// The same for a player past the tutorial who owns that many dragons by level and has no crates. `members` are
    /// further members of the record, such as `"coin": 5`.
    void StartWith(const std::map<int, int>& owned, const std::string& members = {});
    /// Quits, moves the device's date either way, and starts as a player does: through the boot and the title.
    void RestartThroughTheTitle(TimeSpan dateShift = {});

    static Gameplay& Game() { return *Gameplay::Instance(); }
    static GameData& Data() { return Game().gameData(); }
    /// The active dragon objects of a level.
    static std::vector<Ref<PetObject>> Pets(int level);
    /// Puts the first two dragons of a level side by side, away from the others, and taps one.
    void MergePair(int level);
};
