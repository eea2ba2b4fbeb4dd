#pragma once

#include "_Core/Scripts/Engine.h"

#include <string>

namespace kessor {

/// One piece of start-up work under a BootLoader. `OnStep` does it and calls `Complete`, at once or later; until then
/// the boot waits, without a time-out.
class BootStep : public Component {
public:
    /// Shown while the step runs; may be a localisation key.
    std::string status;
    /// Without a connection the step waits for one.
    bool checkInternet = false;
    /// A restarted boot skips the step if it has finished before.
    bool calledOnce = false;
    SceneEvent<> onStepEvent;
    SceneEvent<> onStepCompleted;

    /// Publishes a status text.
    Handler<const std::string&> onStatusUpdate;
    /// For a game's own use; the loader does not listen to it.
    Handler<float, const std::string&> onProgressUpdate;

    /// The step's place under its loader, from 1.
    int StepOrder() const { return stepOrder_; }
    void SetStepOrder(int order) { stepOrder_ = order; }
    bool CalledOnlyOnce() const { return calledOnce; }
    void SetCalledOnlyOnce(bool once) { calledOnce = once; }
    std::string Status() const;
    virtual std::string ToString() const { return "Boot Step"; }

    /// For the loader: runs the step, which then reports through one of the two.
    void StepIn(Handler<> completed, Handler<> cancelled);
    void UpdateOnStep();

    void Complete();
    /// The loader runs the step again when the connection next returns.
    void Cancel() { onCancel(); }

    void Describe(Fields& fields) override;

protected:
    virtual void OnStep() = 0;

private:
    Task<> StepInWhenOnline();

    Handler<> onCompleted;
    Handler<> onCancel;
    int stepOrder_ = 0;
};

} // namespace kessor
