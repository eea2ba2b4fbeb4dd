#pragma once

#include "_Core/Scripts/Boot/BootStep.h"

#include <string>

// The two boot steps of the player's data. They follow the cloud sync, in this order. Both subscribe for the rest of
// the run, so a scene marks them `calledOnce`.
namespace kessor {

/// Starts the core hub and waits for the first login update. If that fails, the error is logged and the game starts
/// all the same; the hub tries again when the application resumes.
class UpdateUserLogin final : public BootStep {
public:
    std::string ToString() const override { return "Update User Login"; }

private:
    void OnStep() override;
    Task<> LogIn();
};

/// Applies the player's settings, and starts the services that need a logged-in player.
class UpdatePostLogin final : public BootStep {
public:
    std::string ToString() const override { return "Update Post Login"; }

private:
    void OnStep() override;
};

} // namespace kessor
