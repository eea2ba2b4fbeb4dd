/*
 * Runs a boot as a chain of calls spread over frames. StartBoot resets the counters and, a frame
 * later, UpdateBootStep picks a step and PerformBootStep runs it; the step's completion picks the
 * next one, and PerformNextFrame continues the chain. When no step is left, a first boot with a
 * scene loader loads the next scene, and then the end is announced. bootNumber_ ties each answer
 * to its boot, and pendingCall_ holds the scheduled continuation so that a restart can stop it.
 */
#include "_Core/Scripts/Boot/BootLoader.h"

#include "Platform/Graphics/Screen.h"
#include "Platform/Navigation/GameEvents.h"
#include "Platform/Navigation/SceneLoader.h"
#include "_Core/Scripts/Backend/Http/InternetConnectionWatcher.h"
#include "_Core/Scripts/Boot/BootNodes.h"
#include "_Core/Scripts/Boot/BootStep.h"
#include "_Core/Scripts/Foundation/AndroidUtil.h"
#include "_Core/Scripts/Foundation/GlobalConfig.h"
#include "_Core/Scripts/Foundation/ListExt.h"
#include "_Core/Scripts/Foundation/Scene/SceneUtilities.h"
#include "_Core/Scripts/PlayerData/CoreHandler.h"
#include "_Core/Scripts/Screens/Quest/QuestProgressDrawer.h"
#include "_Core/Scripts/Tracking/TrackingManager.h"

namespace kessor {
namespace {

namespace Screen = platform::Screen;

AppStatic<Ref<BootLoader>> instance;

void LogResolution() {
    const platform::Resolution display = Screen::CurrentResolution();
    Log::Info("{0} - {1} - {2} - {3}", Screen::Width(), Screen::Height(), display.width, display.height);
}

void ApplyLaunchProfile() {
    GlobalConfig::SelectProfile();
    if (GlobalConfig::DebugLog()) SceneObject::Create("FPS Display")->Add<FPSDisplay>()->Object().KeepAcrossScenes();
    Screen::SetTargetFrameRate(60);
    Screen::SetSleepTimeout(GlobalConfig::Ins()->screenSleepMode);
    Log::SetEnabled(GlobalConfig::VerboseLog() || GlobalConfig::DebugLog());
}

/// The end of a boot. It needs no loader, because the scene that it loads takes the loader away.
void AnnounceCompletion(const SceneEvent<>& endBootEvent, const std::string& gameEvent) {
    endBootEvent.Raise();
    tracking::TrackingManager::OnBootCompleted();
    QuestProgressDrawer::Open();
    if (!gameEvent.empty()) platform::GameEventMessage::Send(gameEvent);
}

} // namespace

Ref<BootLoader> BootLoader::Ins() {
    return *instance;
}

void BootLoader::StartBoot() {
    // Stops a continuation that the previous boot has already scheduled; answers that come later
    // are turned away by the new boot number.
    executer.StopExecute(pendingCall_);
    ++bootNumber_;
    currentBootStep = nullptr;
    stepCancel = false;
    // Counts the steps still listed: if one of 5 was calledOnce and has finished, a restart counts
    // 4.
    maxStep = static_cast<int>(bootSteps.size());
    stepCount = 0;
    startBootEvent.Raise();
    // The boot nodes subscribe in their FirstFrame, so the delay leaves them a frame to do it
    // before the first status goes out.
    pendingCall_ = executer.DelayExecuteByFrame(1, [this] {
        UpdateBootStep();
        PerformBootStep();
    });
}

void BootLoader::OnStatusUpdate(const std::string& status) {
    EventMessage::SendEvent(bootStatusEvent, status);
}

void BootLoader::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("bootOnStart", bootOnStart);
    fields("bootStatusEvent", bootStatusEvent);
    fields("progressEvent", progressEvent);
    fields("bootCompletedEvent", bootCompletedEvent);
    fields("logStep", logStep);
    fields("sceneLoader", sceneLoader);
    fields("startBootEvent", startBootEvent);
    fields("endBootEvent", endBootEvent);
    fields.Operation("StartBoot", this, &BootLoader::StartBoot);
}

void BootLoader::WhenCreated() {
    const GlobalConfig& config = *GlobalConfig::Ins();
    if (!config.resolutionScaling) return;
    LogResolution();
    // The factor never enlarges: a target of 300 on a 400 dpi screen gives 0.75, so 1080 x 1920
    // becomes 810 x 1440, while a 200 dpi screen gives 1.5, held at 1. A screen that reports no
    // density keeps its size.
    const float factor = Screen::Dpi() > 0 ? std::min(static_cast<float>(config.targetDPI) / Screen::Dpi(), 1.0f) : 1;
    CoreHandler::SetScaleFactor(factor);
    const Vec2 size = Screen::Size() * factor;
    Screen::SetResolution(platform::Saturate<int>(size.x), platform::Saturate<int>(size.y));
    executer.DelayExecuteByFrame(1, LogResolution);
}

void BootLoader::WhenEnabled() {
    InternetConnectionWatcher::OnHaveConnection->Add(this, &BootLoader::OnHaveConnection);
    InternetConnectionWatcher::OnNoConnection->Add(this, &BootLoader::OnNoConnection);
    // On the first enabling the steps are not gathered yet, and FirstFrame starts the boot
    // instead.
    if (initialized && bootOnStart) StartBoot();
}

void BootLoader::FirstFrame() {
    *instance = this;
    ApplyLaunchProfile();
    initialized = true;
    bootSteps = Object().FindAllInChildren<BootStep>();
    // Numbered once, before any step is erased, so a step reports the same order to tracking in
    // each boot.
    ListExt::ForEach(bootSteps, [](const Ref<BootStep>& step, int index) { step->SetStepOrder(index + 1); });
    if (bootOnStart) StartBoot();
    CallAfter(EndOfFrame(), this,
              [] { AndroidUtil::CallJavaStaticMethod("com.ruzudir.GameWithAdsActivity", "OnGameFirstFrame"); });
}

void BootLoader::WhenDisabled() {
    InternetConnectionWatcher::OnHaveConnection->RemoveAllOf(this);
    InternetConnectionWatcher::OnNoConnection->RemoveAllOf(this);
}

void BootLoader::UpdateBootStep() {
    ++stepCount;
    const Ref<BootStep> from = currentBootStep;
    if (!from) {
        currentBootStep = bootSteps.empty() ? nullptr : bootSteps.front();
    } else {
        // A forced step is used once, and the list goes on from its place: with A, B, C, D and C
        // forced during A, the run is A, C, D.
        currentBootStep = ForceNextStep ? std::exchange(ForceNextStep, nullptr) : ListExt::Next(bootSteps, from);
        // Erased only after Next has used its place in the list. A step interrupted by a restart
        // does not get here and stays listed.
        if (from->calledOnce) std::erase(bootSteps, from);
    }
    if (currentBootStep) currentBootStep->onStatusUpdate = {this, &BootLoader::OnStatusUpdate};
}

void BootLoader::PerformBootStep() {
    if (!currentBootStep) {
        if (sceneLoader && LogsSteps()) Log::Info("Boot - Completed");
        return sceneLoader && firstBoot ? LoadNextScene() : BootCompleted();
    }

    BootStep& step = *currentBootStep;
    if (LogsSteps()) Log::Info("Boot - Step [{0}]", step.ToString());
    if (const std::string status = step.Status(); !status.empty()) OnStatusUpdate(status);
    // The fraction includes the step now starting: with 4 steps the first reports 0.25, and the
    // last reports 1 before its work is done.
    ProgressMessage::SendEvent(progressEvent, static_cast<float>(stepCount) / static_cast<float>(maxStep), {});
    tracking::TrackingManager::OnBootStep(step.StepOrder());

    // A restart leaves the interrupted step's work running. Its late answer must not move the new boot on, nor, when
    // the step is answered for both attempts, skip the step after it.
    const auto completed = [this, boot = bootNumber_, running = currentBootStep] {
        if (boot != bootNumber_ || running != currentBootStep) return;
        UpdateBootStep();
        PerformNextFrame();
    };
    // The step stays current, so OnHaveConnection can run it again without counting it twice.
    const auto cancelled = [this, boot = bootNumber_] {
        if (boot == bootNumber_) stepCancel = true;
    };
    step.StepIn({this, completed}, {this, cancelled});
}

void BootLoader::PerformNextFrame() {
    pendingCall_ = executer.DelayExecuteByFrame(1, [this] { PerformBootStep(); });
}

void BootLoader::LoadNextScene() {
    OnSceneLoad(sceneLoader->LoadSceneAsync(), this, endBootEvent, bootCompletedEvent);
}

// Static, with its arguments by value, because the loader may be destroyed during the load: the
// coroutine keeps its own copies of the event and the name. Afterwards the reference tells whether
// the loader is still there; if so, BootCompleted also marks the first boot as over.
Task<> BootLoader::OnSceneLoad(Task<> load, Ref<BootLoader> loader, SceneEvent<> ended, std::string gameEvent) {
    co_await load;
    if (loader) {
        loader->BootCompleted();
    } else {
        AnnounceCompletion(ended, gameEvent);
    }
}

void BootLoader::BootCompleted() {
    firstBoot = false;
    AnnounceCompletion(endBootEvent, bootCompletedEvent);
}

bool BootLoader::LogsSteps() const {
    return logStep && GlobalConfig::VerboseLog();
}

void BootLoader::OnHaveConnection() {
    // The flag is cleared as it is read, so a cancelled step gets one new run, however often the
    // connection returns.
    if (std::exchange(stepCancel, false)) PerformNextFrame();
}

void BootLoader::OnNoConnection() {
    // No step is stopped here: one with checkInternet finds the missing connection by its own
    // probe and reports it through Cancel.
    Log::Info("BootLoader - OnNoConnection");
}

} // namespace kessor
