/*
 * Checks how long components, tasks, routines and delayed calls live and in which order their
 * hooks run. The probes write short lines into a shared trace, and each test compares the lines
 * gathered since it last took them. Destruction is the common thread: Destroy waits for the end of
 * the frame, DestroyNow does not, and what belongs to a dead component must not run on.
 */
#include "Platform/Core/AppStatic.h"
#include "Platform/Scene/Scene.h"
#include "Tests/Support/Fixtures.h"

namespace platform {
namespace {

using testing::ElementsAre;

// Being an AppStatic, the trace is emptied by a restart, which the last test relies on.
AppStatic<std::vector<std::string>> trace;

std::vector<std::string> TakeTrace() {
    // Leaves an empty list behind, so the next check sees new lines alone.
    return std::exchange(*trace, {});
}

class Probe : public Component {
public:
    bool hideWhenCreated = false;

    void Note(const std::string& what) { trace->push_back(Object().Name() + ' ' + what); }

    Task<int> Double(Task<int> source) {
        const int value = co_await source;
        // Reached only if the component still exists when the source has its result.
        Note("resumed");
        co_return value * 2;
    }

    Routine Count(int steps) {
        for (int i = 0; i < steps; ++i) {
            // Comes before the first wait, so StartRoutine has already written step 0 when it
            // returns.
            Note(std::to_string(i));
            co_await Seconds(1);
        }
    }

    Routine CountThenHide() {
        co_await Count(1);
        // Hiding the object ends the routine at its next wait and not here: "hidden" is still
        // written, "too late" is not.
        Object().SetActive(false);
        Note("hidden");
        co_await NextFrame();
        Note("too late");
    }

    Routine Fail() {
        co_await NextFrame();
        throw Error("routine failed");
    }

protected:
    void WhenCreated() override {
        if (hideWhenCreated) Object().SetActive(false);
    }
};

class HookProbe : public Probe {
    void WhenCreated() override {
        Note("created");
        // Called after the note, so that a probe which hides itself has already written "created".
        Probe::WhenCreated();
    }
    void WhenEnabled() override { Note("enabled"); }
    void FirstFrame() override { Note("first"); }
    void EveryFrame() override { Note("frame"); }
    void WhenDisabled() override { Note("disabled"); }
    void WhenDestroyed() override { Note("destroyed"); }
};

using Lifetimes = EngineTest;

TEST_F(Lifetimes, HooksRunInOrderAndDestructionWaitsForTheFrameEnd) {
    const auto parent = SceneObject::Create("a");
    parent->SetActive(false);
    parent->Add<HookProbe>();
    const auto child = SceneObject::Create("b", parent)->Add<HookProbe>();
    // The flag can still be set after Add because the parent is inactive, which holds back
    // WhenCreated until the parent is switched on.
    SceneObject::Create("shy", parent)->Add<HookProbe>()->hideWhenCreated = true;
    parent->SetActive(true);
    // Creation runs through the whole tree before the first object is enabled. The shy one hides
    // itself during creation and gets no "enabled", and later no "disabled" either.
    EXPECT_THAT(TakeTrace(), ElementsAre("a created", "b created", "shy created", "a enabled", "b enabled"));

    child->SetEnabled(false);
    child->SetEnabled(true);
    parent->Destroy();
    // Destroy has been called, yet the child lives on and still runs its first frame below.
    EXPECT_TRUE(child);
    RunFrames();
    EXPECT_THAT(TakeTrace(), ElementsAre("b disabled", "b enabled", "a first", "b first", "a frame", "b frame",
                                         "a disabled", "b disabled", "a destroyed", "b destroyed", "shy destroyed"));
    // A new object may take over the place of the dead one. The old reference must fail and not
    // lead to the newcomer.
    SceneObject::Create("takes the freed slot")->Add<Probe>();
    EXPECT_THROW(child->Note("gone"), NullReferenceError);
}

TEST_F(Lifetimes, AComponentMayDestroyItselfInsideItsOwnCallback) {
    const auto probe = SceneObject::Create("a")->Add<Probe>();
    // Captures a plain pointer because a Ref would be empty after DestroyNow. The component itself
    // has to last until the callback returns.
    CallAfter(NextFrame(), probe, [self = probe.Get()] {
        self->Object().DestroyNow();
        self->Note("still usable");
    });
    // Due in the same frame, but dropped because the first callback has destroyed its owner.
    CallAfter(NextFrame(), probe, [] { FAIL() << "its owner is gone"; });
    RunFrames();
    EXPECT_THAT(TakeTrace(), ElementsAre("a still usable"));
}

// Before the player can touch anything, a host runs frames back to back only while this says so: a boot step waiting
// for a time, or a panel waiting for the player, would otherwise keep a processor busy for nothing.
TEST_F(Lifetimes, OnlyWhatWaitsForFramesOrWasPostedIsWorkForTheNextFrame) {
    const auto probe = SceneObject::Create("a")->Add<Probe>();
    RunFrames();
    EXPECT_FALSE(App().HasFrameWork());
    CallAfter(RealSeconds(1), probe, [] {});
    CallAfter(Seconds(1), probe, [] {});
    // Waits for a time or a condition do not count as work, unlike the wait for frames below.
    CallAfter(Until([] { return false; }), probe, [] {});
    EXPECT_FALSE(App().HasFrameWork());

    const ScheduledCall step = CallAfter(Frames(2), probe, [] {});
    EXPECT_TRUE(App().HasFrameWork());
    step.Cancel();
    EXPECT_FALSE(App().HasFrameWork());
    CallAfter(NextFrame(), probe, [] {});
    probe->Object().Destroy();
    RunFrames();
    EXPECT_FALSE(App().HasFrameWork()) << "its owner is gone";

    PostToMainThread([] {});
    EXPECT_TRUE(App().HasFrameWork());
    RunFrames();
    EXPECT_FALSE(App().HasFrameWork());
}

TEST_F(Lifetimes, ATaskEndsQuietlyWhenItsComponentDiesDuringAnAwait) {
    const TaskSource<int> answer;
    const auto doomed = SceneObject::Create("doomed")->Add<Probe>();
    const auto hidden = SceneObject::Create("hidden")->Add<Probe>();
    const Task<int> cut = doomed->Double(answer.AsTask());
    const Task<int> finished = hidden->Double(answer.AsTask());
    // Waits for a task that will be cancelled, and must therefore end without writing a line.
    hidden->Double(cut);
    doomed->Object().Destroy();
    hidden->Object().SetActive(false);
    RunFrames();
    // Resumes the waiting tasks within this call. The hidden component goes on and doubles 21 to
    // 42, since hiding stops routines but not tasks; the destroyed one does not.
    answer.SetResult(21);

    EXPECT_THAT(TakeTrace(), ElementsAre("hidden resumed"));
    EXPECT_THROW(cut.Result(), Cancelled);
    EXPECT_EQ(finished.Result(), 42);
}

struct Shared : std::enable_shared_from_this<Shared> {
    Task<> Work(bool fail) {
        co_await RealSeconds(1);
        if (fail) throw Error("nobody waits");
    }
};

TEST_F(Lifetimes, ATaskKeepsItsSharedObjectAndLogsAnUnseenFailure) {
    auto object = std::make_shared<Shared>();
    const std::weak_ptr<Shared> watch = object;
    object->Work(true);
    // Drops the last reference held by the test. The running task alone keeps the object alive
    // now.
    object.reset();
    Time::SetScale(0);
    // The wait of one real second ends in the 60th frame, unaffected by the game time standing
    // still. After 59 frames the object must still be there.
    RunFrames(59);
    EXPECT_FALSE(watch.expired());
    RunFrames();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(TakeErrors("nobody waits"), 1);
}

TEST_F(Lifetimes, RoutinesNestFollowGameTimeAndStopWithTheirObject) {
    const auto probe = SceneObject::Create("a")->Add<Probe>();
    const RoutineHandle stopped = probe->StartRoutine(probe->Count(5));
    // Stopped after its first step, so of its five steps just the 0 appears in the trace.
    stopped.Stop();
    const RoutineHandle hiding = probe->StartRoutine(probe->CountThenHide());
    probe->StartRoutine(probe->Fail());
    EXPECT_THAT(TakeTrace(), ElementsAre("a 0", "a 0"));

    Time::SetScale(0.5f);
    // At half speed one second of game time takes two real ones: after 1.9 the routine still
    // waits, after 2.9 it is over.
    RunSeconds(1.9);
    EXPECT_TRUE(hiding.IsRunning());
    RunSeconds(1);
    EXPECT_THAT(TakeTrace(), ElementsAre("a hidden"));
    EXPECT_FALSE(hiding.IsRunning());
    EXPECT_EQ(TakeErrors("routine failed"), 1);
}

TEST_F(Lifetimes, ARestartLeavesNothingBehind) {
    const auto probe = SceneObject::Create("a")->Add<Probe>();
    probe->Note("noted");
    const auto object = std::make_shared<Shared>();
    object->Work(false);
    Restart();
    EXPECT_FALSE(probe);
    EXPECT_TRUE(trace->empty());
    // The restart has thrown away the waiting task along with its hold on the object, leaving the
    // reference of the test.
    EXPECT_EQ(object.use_count(), 1);
}

} // namespace
} // namespace platform
