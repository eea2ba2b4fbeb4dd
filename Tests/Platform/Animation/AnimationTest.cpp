/*
 * Checks easing curves against known values, then drives tweens, authored tweens, animator states
 * and particle bursts through simulated frames. The fixture tests build an object, start its
 * animation, run a set number of frames and look at the object's state. Their numbers rest on
 * sixty frames to a second: 30 frames are half of a one-second tween. Tolerances and spare frames
 * allow for the frame in which an animation starts.
 */
#include "Platform/Animation/Animator.h"
#include "Platform/Animation/ParticleEffect.h"
#include "Platform/Animation/TweenAnimation.h"
#include "Tests/Support/Fixtures.h"

namespace platform {
namespace {

using TweenTest = EngineTest;
using AnimatorTest = EngineTest;

// The values follow from the usual formulas: InOutQuint at 0.25 is 16 * 0.25^5 = 0.0156, and
// OutBounce at 0.2 is 7.5625 * 0.04 = 0.3025. InOutQuint is sampled in both halves and OutBounce
// on two of its arcs, since each has its own branch. InBack has to dip below zero.
TEST(EaseTest, CurvesPassThroughTheirKnownPoints) {
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::InSine, 0.5f, 0.2929f},  {Ease::OutSine, 0.5f, 0.7071f},     {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutCubic, 0.5f, 0.875f}, {Ease::InOutQuint, 0.25f, 0.0156f}, {Ease::InOutQuint, 0.75f, 0.9844f},
        {Ease::InBack, 0.5f, -0.0877f}, {Ease::OutBounce, 0.5f, 0.7656f},   {Ease::OutBounce, 0.2f, 0.3025f}};
    for (const auto& [ease, t, value] : cases) EXPECT_NEAR(Eased(ease, t), value, 1e-3) << EnumName(ease);
    // With an overshoot of 5 this is 1 + 6 * (-0.5)^3 + 5 * (-0.5)^2 = 1.5.
    EXPECT_FLOAT_EQ(Eased(Ease::OutBack, 0.5f, 5), 1.5f);
}

TEST_F(TweenTest, PingPongWaitsGoesOutAndReturnsOnAnInactiveObject) {
    const auto object = Build(R"({"active": false})");
    float value = -1;
    int completions = 0;
    Tweens::Value(object, 0, 2, 0.5f, [&](float step) { value = step; })
        .SetDelay(0.25f)
        .SetLoops(2, LoopType::PingPong)
        .OnComplete(NoOwner, [&] { ++completions; });
    // The delay lasts 15 frames, so after 14 the setter has not been called. At 45 frames the way
    // out is done and the value is near 2; by 77 the way back, due at 75, has ended at exactly 0.
    // Both loops together complete once.
    RunFrames(14);
    EXPECT_EQ(value, -1);
    RunFrames(31);
    EXPECT_NEAR(value, 2, 0.1);
    RunFrames(32);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillStopsAndCompleteJumps) {
    const auto killed = SceneObject::Create("Killed");
    const auto completed = SceneObject::Create("Completed");
    int completions = 0;
    // Adds 10 where the other tween adds 1, so the final count of 1 shows that the killed tween
    // never completed and that the second Complete() did nothing.
    Tweens::MoveX(killed, 60, 1).OnComplete(NoOwner, [&] { completions += 10; });
    const Tween tween = Tweens::Move(completed, {5, 6, 0}, 1).OnComplete(NoOwner, [&] { ++completions; });
    RunFrames(30);
    Tweens::KillAll(killed);
    tween.Complete();
    tween.Complete();
    RunSeconds(1);
    EXPECT_NEAR(killed->Position().x, 30, 1.1);
    EXPECT_EQ(completed->Position(), Vec3(5, 6, 0));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, DiesWithItsOwnerOrOnAnErrorAndSparesTheOthers) {
    const auto object = SceneObject::Create("Doomed");
    // Destroys the target from within the tween's own update, which must also end the follower on
    // the same object.
    const Tween doomed = Tweens::Scale(object, Vec3(2), 1).OnUpdate(NoOwner, [&] { object->DestroyNow(); });
    const Tween follower = Tweens::MoveY(object, 5, 1);
    // Throws at its first step; the single error expected below shows that it is not run again.
    Tweens::Value(NoOwner, 0, 1, 1, [](float) { throw ArgumentError("broken step"); });
    Time::SetScale(0);
    int count = 0;
    // Floats near two billion are 128 apart, so the odd end value is reached only if the steps are
    // not rounded to float. Real time lets it finish while the time scale is 0.
    Tweens::Integer(NoOwner, 0, 2'000'000'001, 0.1f, [&](int step) { count = step; }).UseRealTime();
    RunSeconds(0.2);
    EXPECT_FALSE(doomed.IsActive() || follower.IsActive());
    EXPECT_EQ(TakeErrors("broken step"), 1);
    EXPECT_EQ(count, 2'000'000'001);
}

TEST_F(TweenTest, PathsMeetTheirWaypointsAndTurnsGoTheLongWay) {
    const auto object = SceneObject::Create("Flier");
    // Both legs are equally long, so the waypoint at height 40 is reached at half time. The turn
    // is then at 200 degrees; the short way to 400 would have it at 20.
    Tweens::Path(object, {{50, 40, 0}, {100, 0, 0}}, 1);
    Tweens::Rotate(object, {0, 0, 400}, 1);
    RunFrames(30);
    EXPECT_NEAR(object->Position().y, 40, 0.5);
    EXPECT_NEAR(object->LocalAngles().z, 200, 7);
    RunSeconds(1);
    EXPECT_EQ(object->Position(), Vec3(100, 0, 0));
}

TEST_F(TweenTest, AuthoredTweensRestartByIdFromTheirFirstStart) {
    const auto object = Build(R"({"position": [10, 0], "components": {
        "TweenAnimation": {"id": "start", "to": 2},
        "TweenAnimation#2": {"id": "end", "property": "Position", "to": [5, 0], "relative": true}}})");
    // The relative move ends at 10 + 5 = 15 both times. Had the second round started from where
    // the first ended, it would reach 20.
    for (int i = 0; i < 2; ++i) {
        object->Get<TweenAnimation>()->RestartById("end");
        RunSeconds(0.5);
        EXPECT_EQ(object->LocalPosition().x, 15);
    }
    EXPECT_EQ(object->LocalScale().x, 1);
    object->GetAll<TweenAnimation>()[1]->Rewind();
    EXPECT_EQ(object->LocalPosition().x, 10);
}

TEST_F(AnimatorTest, FollowsParametersAndCallsItsEvents) {
    const auto object = Build(R"({"children": [{"name": "Mark"}], "components": {"Animator": {
        "states": [{"name": "Idle"},
                   {"name": "Drag", "duration": 0.5, "loop": true,
                    "tracks": [{"property": "Position", "keys": [{"value": 0}, {"time": 0.5, "value": [30, 0]}]}],
                    "events": [{"time": 0.5, "calls": [{"target": "Mark", "call": "SetActive", "argument": false}]}]},
                   {"name": "Lift", "duration": 0.2}],
        "transitions": [{"from": "Idle", "to": "Drag", "when": "Drag"}, {"to": "Lift", "trigger": "End"},
                        {"from": "Lift", "to": "Idle", "atEnd": true}]}}})");
    const auto animator = object->Get<Animator>();
    animator->SetBool(Animator::Hash("Drag"), true);
    // About a quarter second into the half-second track, so x is half of 30. The next 20 frames
    // pass the event at 0.5 seconds, which switches the child off.
    RunFrames(16);
    EXPECT_NEAR(object->LocalPosition().x, 15, 0.1);
    EXPECT_TRUE(object->Child(0).IsActive());
    RunFrames(20);
    EXPECT_FALSE(object->Child(0).IsActive());

    // Cleared first, or Idle would lead straight back to Drag after Lift. The transition to Lift
    // names no source state, so the trigger works from Drag.
    animator->SetBool("Drag", false);
    animator->SetTrigger("End");
    RunFrames(5);
    EXPECT_EQ(animator->StateName(), "Lift");
    RunSeconds(0.3);
    EXPECT_EQ(animator->StateName(), "Idle");
}

TEST_F(AnimatorTest, ParticlesEndAndTheirPicturesAreReused) {
    const auto effect = Build(R"({"rect": {}, "components": {"ParticleEffect": {"burst": 5}}})")->Get<ParticleEffect>();
    // The second burst must take the five pictures of the first, which stay behind as inactive
    // children; otherwise there would be ten.
    for (int i = 0; i < 2; ++i) {
        effect->Play();
        EXPECT_EQ(effect->ParticleCount(), 5);
        RunSeconds(1);
        EXPECT_FALSE(effect->IsPlaying());
    }
    EXPECT_EQ(effect->Object().ChildCount(), 5);
    EXPECT_FALSE(effect->Object().Child(0).IsActive());
}

} // namespace
} // namespace platform
