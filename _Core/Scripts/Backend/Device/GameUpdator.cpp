/*
 * Asks the store for a newer version, filters the answer by the configured staleness, and runs a
 * flexible or an immediate update as a routine. The flexible one polls its request once a frame
 * and reports through static events, which the progress bar component also listens to. At the end
 * it either installs at once or leaves the manager in s_appUpdateManager until InstallUpdate takes
 * it.
 */
#include "_Core/Scripts/Backend/Device/GameUpdator.h"

#include "Platform/Navigation/ProgressBar.h"
#include "Platform/Services/ServiceError.h"
#include "_Core/Scripts/Foundation/GlobalConfig.h"

namespace kessor {

using platform::AppUpdates;
using platform::Service;
using platform::UpdateFlow;
using platform::UpdateInfo;
using platform::UpdateStatus;

namespace {

// The value of GlobalConfig::updateType that asks for the store's full-screen update; any other is flexible.
constexpr int kImmediate = 1;

} // namespace

// Reaching 1 ends the request, and a lower value afterwards does not reopen it. The status is left
// alone and has to be set separately.
void GameUpdator::SimulateAppRequest::UpdateProgress(float progress) {
    downloadProgress = progress;
    if (progress >= 1) done = true;
}

void GameUpdator::CheckForUpdate() {
    if (GlobalConfig::Ins()->autoUpdate) StartRoutine(Check());
}

void GameUpdator::InstallUpdate() {
    // The exchange empties the slot before installing, so a second call finds null and does
    // nothing.
    if (AppUpdates* manager = std::exchange(*s_appUpdateManager, nullptr)) manager->Install();
}

Routine GameUpdator::Check() {
    UpdateInfo info;
    try {
        info = co_await Service<AppUpdates>().Check();
    } catch (const platform::ServiceError&) {
        co_return; // the next start asks again
    }
    const auto config = GlobalConfig::Ins();
    if (!info.available) co_return;
    // With a configured minimum of 3 days, an update that has been out for 2 is left for a later
    // check, and so is one of unknown age, which counts as 0. A minimum of 0 switches the test
    // off.
    if (config->stalenessDays > 0 && info.stalenessDays.value_or(0) < config->stalenessDays) co_return;
    co_await (config->updateType == kImmediate ? StartImmediateUpdate(info) : StartFlexibleUpdate(info));
}

Routine GameUpdator::StartFlexibleUpdate(UpdateInfo info) {
    AppUpdates& manager = Service<AppUpdates>();
    const auto request = manager.Start(UpdateFlow::Flexible, info.flexibleAllowed);
    OnUpdateStarted->Raise(*request);
    // A request that is already done skips the loop, so listeners can get the start and the
    // completion with no progress in between.
    while (!request->done) {
        OnUpdateProgress->Raise(*request);
        co_await NextFrame();
    }
    OnUpdateCompleted->Raise(*request);
    // Completion has been raised by now, so listeners such as the progress bar have already tidied
    // up; only the installation is skipped.
    if (request->status == UpdateStatus::Failed || request->status == UpdateStatus::Canceled) co_return;

    if (OnAskForInstallUpdate->HasHandlers()) {
        *s_appUpdateManager = &manager;
        // The manager is stored before this, so a handler may call InstallUpdate straight from the
        // event.
        OnAskForInstallUpdate->Raise(*request);
    } else {
        co_await manager.Install();
    }
}

Routine GameUpdator::StartImmediateUpdate(UpdateInfo info) {
    const auto request = Service<AppUpdates>().Start(UpdateFlow::Immediate, info.flexibleAllowed);
    while (!request->done) co_await NextFrame();
    // An update that went through would have restarted the game.
    Log::Error("StartImmediateUpdate should not be reach");
}

void UIGameUpdateProgressor::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("progressor", progressor);
}

// Hidden from the start, because no event comes at all when there is no update.
void UIGameUpdateProgressor::FirstFrame() {
    ShowTargets(false);
    GameUpdator::OnUpdateProgress->Add(this, &UIGameUpdateProgressor::OnUpdateProgress);
    GameUpdator::OnUpdateCompleted->Add(this, [this] { ShowTargets(false); });
}

void UIGameUpdateProgressor::OnUpdateProgress(const platform::UpdateRequest& request) {
    // Any other status, such as one before the download begins, keeps the bar hidden even though
    // progress events are arriving.
    ShowTargets(request.status == UpdateStatus::Downloading);
    // This comes every frame, so an animation would only ever be restarted.
    progressor->SetProgress(request.downloadProgress, true);
}

void UIGameUpdateProgressor::ShowTargets(bool shown) {
    for (const Ref<SceneObject>& target : progressor->targets) target->SetActive(shown);
}

} // namespace kessor
