#pragma once

#include "_Core/Scripts/Foundation/SingletonMono.h"

namespace kessor {

/// Asks for a rating with the store's own form, and then opens the game's page in the store. When the store declines,
/// nothing happens.
class GameRating final : public SingletonMono<GameRating> {
public:
    static void Show() { Ins()->Show_Internal(); }
    void Show_Internal() { StartRoutine(Review()); }

private:
    static Routine Review();
};

} // namespace kessor
