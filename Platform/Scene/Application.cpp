#include "Platform/Scene/Application.h"

#include "Platform/Animation/Tween.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Canvas/Layout.h"
#include "Platform/Canvas/Pointer.h"
#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Codec.h"
#include "Platform/Core/Scheduler.h"
#include "Platform/Core/Task.h"
#include "Platform/Graphics/Renderer.h"
#include "Platform/Graphics/Screen.h"
#include "Platform/Input/Input.h"
#include "Platform/Net/Network.h"
#include "Platform/PlatformTypes.h"
#include "Platform/Scene/Resources.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/Stage.h"
#include "Platform/Storage/Database.h"
#include "Platform/Storage/Preferences.h"

#include <algorithm>

namespace platform {
namespace {

// Not an AppStatic: those are destroyed by the application that this points to, and may still ask for it.
Application* current = nullptr;

} // namespace

Application::Application(ApplicationSetup setup) : setup_(std::move(setup)) {
    if (current) throw InvalidOperationError("An application is already running");
    AppStaticBase::DestroyAll();
    current = this;
    try {
        // The log is made first so that it is destroyed last, and the queue of posted work before any thread that
        // may post to it.
        Log::SetSink(setup_.log);
        Log::SetFailureWatch([this](const std::exception_ptr& failure) { Watch(failure); });
        Scheduler::Clear();
        Time::Start(setup_.clock);
        Random::SetSource(setup_.random);
        Resources::SetFolders(setup_.resourceFolders);
        RegisterPlatformTypes();
        // A start checks the ids that its content names once it has read the content that it starts with, so it
        // hears them from the first read on.
        if (!setup_.firstScene.empty()) NamedRecords::Listen();
        for (const auto& prepare : setup_.preparations) prepare();
        if (!setup_.firstScene.empty()) Scene::Load(setup_.firstScene);
    } catch (...) {
        TearDown();
        throw;
    }
}

Application::~Application() {
    TearDown();
}

void Application::TearDown() {
    quitting_ = true;
    Stage::Current().DestroyEverything();
    detail::TaskFrame::AbandonAll();
    Scheduler::Clear();
    AppStaticBase::DestroyAll();
    current = nullptr;
}

Application& Application::Current() {
    if (!current) throw InvalidOperationError("No application is running");
    return *current;
}

Application* Application::Running() {
    return current;
}

void Application::Frame() {
    if (quitting_) return;
    Stage& stage = Stage::Current();
    Time::BeginFrame();
    Screen::ClearOverlay();

    // Finished requests, service answers and scene loads.
    Network::Poll();
    Scheduler::RunPosted();

    // Input and pointer events.
    Input::BeginFrame();
    Pointer::Dispatch();

    // The components' own steps.
    stage.RunFirstFrames();
    while (Time::TakeFixedStep()) stage.RunFixedStep();
    stage.RunEveryFrame();

    // Routines and tweens.
    Scheduler::RunDue();
    Tweens::Step();

    // Whatever woke during this frame starts before it is first drawn.
    stage.RunFirstFrames();
    stage.RunLateFrame();

    // Layout of what changed.
    Layout::RebuildChanged();

    // Drawing.
    Renderer::DrawFrame();

    // Sound.
    Audio::Step();

    // The end of the frame.
    Scheduler::RunEndOfFrame();
    stage.DestroyDoomed();
    if (framesOfStartLeft_ > 0) --framesOfStartLeft_;
}

void Application::SetPaused(bool paused) {
    if (quitting_ || paused == std::exchange(paused_, paused)) return;
    Stage::Current().TellPaused(paused);
    Audio::Present();
    if (paused) Guarded(Preferences::Save);
}

void Application::SetFocused(bool focused) {
    if (quitting_ || focused == std::exchange(focused_, focused)) return;
    Stage::Current().TellFocused(focused);
}

void Application::Quit() {
    if (std::exchange(quitting_, true)) return;
    Stage::Current().TellQuitting();
    Guarded(Preferences::Save);
    Network::FinishUploads();
}

void Application::ReportStarted() {
    std::ignore = NamedRecords::Heard(); // nobody took them: a start that began in another scene
    if (framesOfStartLeft_ < 0) framesOfStartLeft_ = 2;
}

void Application::Watch(const std::exception_ptr& failure) {
    if (framesOfStartLeft_ == 0) return;
    try {
        std::rethrow_exception(failure);
    } catch (const Error& error) {
        // Content that does not fit, or a store that cannot be opened, leaves nothing to play.
        const bool ends =
            dynamic_cast<const ContentError*>(&error) || dynamic_cast<const StoreUnavailableError*>(&error);
        if (ends && std::ranges::find(startFailures_, error.what()) == startFailures_.end())
            startFailures_.push_back(error.what());
    } catch (...) {
    }
}

bool Application::HasFrameWork() const {
    return Scheduler::HasFrameWork();
}

void Application::ReportInteractive(std::optional<double> since) {
    if (std::exchange(interactive_, true) || !setup_.whenInteractive) return;
    const double now = Time::Real();
    setup_.whenInteractive(std::max(0.0, now - since.value_or(now)));
}

} // namespace platform
