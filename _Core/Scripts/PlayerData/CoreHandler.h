#pragma once

#include "_Core/Scripts/Definitions/Ids.h"
#include "_Core/Scripts/Engine.h"
#include "_Core/Scripts/Foundation/SingletonMono.h"
#include "_Core/Scripts/PlayerData/ActionData.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace kessor {

class Currency;
class Shop;

/// Ties the player-data modules together while the game runs. It carries every game action to those who count them,
/// runs a login update at start-up and whenever a new day begins, counts the play time, and twice a second renews what
/// is due and sends the queued cloud updates.
class CoreHandler final : public SingletonMono<CoreHandler> {
public:
    static inline AppStatic<Event<ActionData>> OnGameActionEvent;
    /// At the end of every login update; the argument says whether it was the first of a day.
    static inline AppStatic<Event<bool>> OnLoginEvent;

    /// How much the boot loader found that the interface must be scaled; 1 until then.
    static float ScaleFactor();
    static void SetScaleFactor(float factor);

    /// Starts following the modules. Call it once, before the first DoLogin.
    void Init();
    /// One login update, after which the next day's is scheduled.
    Task<> DoLogin();

    /// The one way in for game actions.
    static void DoAction(ActionData action, std::int64_t value = 1);
    /// Lets the purchase offers that wait for this location fire.
    static void EnterLocation(LocationId location);
    static void ExitLocation(LocationId /*location*/) {}

private:
    static constexpr double kGapLoginTime = 0.5;
    static constexpr float kTickSeconds = 0.5f;

    void WhenCreated() override;
    void WhenPaused(bool paused) override;
    void EveryFrame() override;
    void OnTick();

    void UpdateLogin(bool newDay);
    void PrepareForNextDayLogin();

    std::vector<std::shared_ptr<Shop>> refreshableShops;
    std::vector<std::shared_ptr<Currency>> growableCurrencies;
    platform::ScheduledCall nextDayLoginDT;
    bool initialized = false;
};

} // namespace kessor
