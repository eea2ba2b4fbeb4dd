#pragma once

#include "_Core/Scripts/Engine.h"
#include "_Core/Scripts/Foundation/Executer.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {
class SceneLoader;
}

namespace kessor {

class BootStep;

/// Starts the program: applies the launch profile, runs the BootSteps on and below its object one at a time and a frame
/// apart, publishes their status and the progress, and then loads the next scene. A step that finds no connection is
/// run again when the connection returns.
class BootLoader final : public Component {
public:
    /// Boots on the first frame, and again whenever the loader is enabled after that.
    bool bootOnStart = false;
    std::string bootStatusEvent = "bootStatus";
    std::string progressEvent = "progressUpdate";
    /// The game event that ends a boot; empty for none.
    std::string bootCompletedEvent = "GoToMain";
    bool logStep = false;
    /// Used by the first boot only, which then completes once that scene stands.
    Ref<platform::SceneLoader> sceneLoader;
    SceneEvent<> startBootEvent;
    SceneEvent<> endBootEvent;
    /// Runs after the current step, in place of the next in the list.
    Ref<BootStep> ForceNextStep;

    /// Empty before the loader's first frame, and after its scene is gone.
    static Ref<BootLoader> Ins();

    /// From the first remaining step, also when a boot is under way.
    void StartBoot();
    void OnStatusUpdate(const std::string& status);

    void Describe(Fields& fields) override;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void FirstFrame() override;
    void WhenDisabled() override;

    void UpdateBootStep();
    void PerformBootStep();
    void PerformNextFrame();
    void LoadNextScene();
    static Task<> OnSceneLoad(Task<> load, Ref<BootLoader> loader, SceneEvent<> ended, std::string gameEvent);
    void BootCompleted();
    bool LogsSteps() const;
    void OnHaveConnection();
    void OnNoConnection();

    std::vector<Ref<BootStep>> bootSteps;
    Ref<BootStep> currentBootStep;
    DelayedCalls::Executer executer{this};
    std::optional<DelayedCalls::InvokeId> pendingCall_;
    bool stepCancel = false;
    bool initialized = false;
    bool firstBoot = true;
    int maxStep = 0;
    int stepCount = 0;
    int bootNumber_ = 0;
};

} // namespace kessor
