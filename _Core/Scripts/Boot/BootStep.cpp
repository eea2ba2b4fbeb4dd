/*
 * Starts a step and passes its outcome to whoever called StepIn. The work runs at once or, with
 * checkInternet, after a successful connection probe; a failed probe cancels the step before
 * onStepEvent and OnStep. Both handlers are stored first, because OnStep may call Complete
 * straight away.
 */
#include "_Core/Scripts/Boot/BootStep.h"

#include "_Core/Scripts/Backend/Http/InternetConnectionWatcher.h"
#include "_Core/Scripts/Foundation/MainThreadDispatcher.h"
#include "_Core/Scripts/Foundation/StringExt.h"

namespace kessor {

std::string BootStep::Status() const {
    return StringExt::ToLocalized(status);
}

void BootStep::StepIn(Handler<> completed, Handler<> cancelled) {
    onCompleted = std::move(completed);
    onCancel = std::move(cancelled);
    if (checkInternet) {
        StepInWhenOnline();
    } else {
        UpdateOnStep();
    }
}

void BootStep::UpdateOnStep() {
    onStepEvent.Raise();
    OnStep();
}

void BootStep::Complete() {
    // Under a BootLoader this already selects the next step, which runs a frame later, so the
    // listeners of onStepCompleted come in between.
    onCompleted();
    onStepCompleted.Raise();
}

void BootStep::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("status", status);
    fields("checkInternet", checkInternet);
    fields("calledOnce", calledOnce);
    fields("onStepEvent", onStepEvent);
    fields("onStepCompleted", onStepCompleted);
    fields.Operation("Complete", this, &BootStep::Complete);
}

Task<> BootStep::StepInWhenOnline() {
    bool online = false;
    try {
        online = co_await InternetConnectionWatcher::CheckInternet();
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): a probe that fails finds no connection
    }
    if (online) {
        // Queued, so that the step's work runs on the main thread wherever the probe resumes this
        // coroutine.
        MainThreadDispatcher::Enqueue(Handler<>(this, &BootStep::UpdateOnStep));
    } else {
        Cancel();
    }
}

} // namespace kessor
