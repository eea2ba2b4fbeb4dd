/*
 * Covers the services that outlive a single object: singletons, configuration, observers, queued
 * and delayed calls, pools, assets, sound and host calls. The tests concentrate on lifetimes, such
 * as what happens when an owner, listener, pooled object or sound player disappears while others
 * still refer to it. Work that is queued, loaded or faded finishes as frames run, so results are
 * read after time has been advanced. Restart gives a test a new engine where state must not carry
 * over.
 */
#include "Platform/Device/AddressOpener.h"
#include "Platform/Services/Local/LocalPlugins.h"
#include "Platform/Services/ServiceError.h"
#include "Tests/Support/Fixtures.h"
#include "_Core/Scripts/Foundation/AndroidUtil.h"
#include "_Core/Scripts/Foundation/ApplicationExt.h"
#include "_Core/Scripts/Foundation/Executer.h"
#include "_Core/Scripts/Foundation/FlexibleAsset.h"
#include "_Core/Scripts/Foundation/GlobalConfig.h"
#include "_Core/Scripts/Foundation/MainThreadDispatcher.h"
#include "_Core/Scripts/Foundation/ObserverProvider.h"
#include "_Core/Scripts/Foundation/Singleton_Template.h"
#include "_Core/Scripts/Foundation/SoundPlayer.h"
#include "_Core/Scripts/Foundation/TickInterval.h"
#include "_Core/Scripts/Foundation/VolumeMixer.h"

namespace kessor {
namespace {

using FoundationServices = EngineTest;

// Asks for the instance from inside its own creation. Ins must already return this object at that
// point, or the nested call would start making another one.
struct Greeter : SingletonMono<Greeter> {
    Ref<Greeter> seenAtCreation;
    void WhenCreated() override { seenAtCreation = Ins(); }
};

struct Subject : IObservable {};

// Can be reached in two ways, as an observer through OnNotify or as a plain handler through Hear.
// Both add the same letter, so the shared text records who was called and in what order.
struct Listener : platform::Tracked, IObserver {
    Listener(std::string& into, char letter) : heard(into), mark(letter) {}
    void OnNotify(IObservable&, const Scopes&) override { Hear(); }
    void Hear() { heard += mark; }

    // A reference, so the text must outlive the listener that writes to it.
    std::string& heard;
    char mark;
};

TEST_F(FoundationServices, ASingletonIsMadeOnceAndNeverAgainAfterItsEnd) {
    platform::Types::Register<Greeter>("test.Greeter");
    const Ref<Greeter> greeter = Greeter::Ins();
    EXPECT_EQ(greeter->seenAtCreation, greeter);
    EXPECT_EQ(greeter->Object().Name(), "(Singleton) test.Greeter");
    EXPECT_TRUE(greeter->Object().IsKeptAcrossScenes());
    greeter->Object().DestroyNow();
    // After its end the singleton is not made again; callers get an empty reference and have to
    // check for it.
    EXPECT_FALSE(Greeter::Ins());
}

TEST_F(FoundationServices, ReloadingKeepsTheAssetAndItsOldRecordsInPlace) {
    const Ref<Profiles> profiles = Profiles::Ins();
    // A plain pointer into the list that is about to be replaced. It stays readable after the
    // reload only because the old records are kept alive, as the last check requires.
    const ProfileConfig* device = profiles->profiles.front().get();
    WriteResource("GameAssets/Profiles.json", R"({"$type": "kessor.Profiles"})");
    Profiles::Reload();
    EXPECT_EQ(Profiles::Ins(), profiles);
    EXPECT_TRUE(profiles->profiles.empty());
    EXPECT_EQ(device->name, "Device");
}

TEST_F(FoundationServices, TheHostPicksAProfileByName) {
    EXPECT_TRUE(GlobalConfig::CheatEnabled());
    GlobalConfig::SelectProfile();
    EXPECT_FALSE(GlobalConfig::CheatEnabled() || GlobalConfig::DebugLog() || GlobalConfig::AuthenticateUser());
    setup.profile = "Cloud";
    Restart();
    GlobalConfig::SelectProfile();
    EXPECT_TRUE(GlobalConfig::StoreRemoteData() && GlobalConfig::SyncDate() && GlobalConfig::SyncArena());
    // A misspelt name stops the restart with an error that lists the valid profiles, so a wrong
    // profile is not silently replaced by a default.
    setup.profile = "Clod";
    EXPECT_EQ(ErrorOf([&] { Restart(); }), R"(There is no launch profile "Clod". The profiles are: Device, Cloud)");
}

TEST_F(FoundationServices, ObserversHearOnceAndHandlersOncePerScope) {
    std::string heard;
    Subject subject;
    ObserverProvider<Subject> provider;
    Listener a(heard, 'a'), b(heard, 'b'), h(heard, 'h');
    auto doomed = std::make_unique<Listener>(heard, 'x');
    provider.Subscribe(&a, "1", "2");
    provider.Subscribe(&a, "1");
    // The flag puts b ahead of a, although a subscribed first.
    provider.Subscribe(&b, true, "1");
    provider.Subscribe(doomed.get(), "2");
    for (const char* scope : {"1", "1", "2"}) provider.Subcribe(scope, {&h, &Listener::Hear});
    // Destroys the listener 'x' while the notification is under way. It waits in scope "2", which
    // is served after "1", so it must be skipped when its turn comes.
    provider.Subcribe("1", {NoOwner, [&] { doomed.reset(); }});
    // Everyone here subscribed to a scope, so a notification without one reaches nobody.
    provider.Notify(subject);
    provider.Notify(subject, "1", "2");
    // Scope "1" gives b, a and h; h is called once although it was added twice. Scope "2" skips a,
    // which has already heard, and the destroyed x, then calls h again: "bahh".
    EXPECT_EQ(std::exchange(heard, ""), "bahh");
    provider.Unsubscribe(&a);
    provider.Unsubscribe("1", {&h, &Listener::Hear});
    provider.Notify(subject, "1");
    EXPECT_EQ(heard, "b");
}

TEST_F(FoundationServices, TheDrainOutlivesErrorsAndRunsWhatItQueues) {
    bool inner = false;
    const auto fail = [] { throw platform::Error("broken"); };
    MainThreadDispatcher::Enqueue(fail);
    // This failure belongs to the task and is thrown by Result, so the log holds one error, from
    // the plain call above.
    const Task<bool> failed = MainThreadDispatcher::EnqueueAsync(fail);
    // The inner call joins the queue while it is being drained and must still run within the same
    // frame.
    MainThreadDispatcher::Enqueue([&] { MainThreadDispatcher::Enqueue([&] { inner = true; }); });
    RunFrames();
    EXPECT_TRUE(inner);
    EXPECT_EQ(ErrorOf([&] { failed.Result(); }), "broken");
    EXPECT_EQ(TakeErrors("broken"), 1);
}

TEST_F(FoundationServices, DelayedCallsFollowTheirClockAndTheirOwner) {
    const auto owner = SceneObject::Create("Owner")->Add<TickInterval>();
    DelayedCalls::Executer executer(owner.Get());
    std::string ran;
    // With time stopped, only the unscaled call can run, adding 'r'. That meets the condition,
    // which calls the owner's Pause by name. The stopped call never adds its '!'.
    Time::SetScale(0);
    executer.DelayExecute(0.1f, [&] { ran += 'a'; }, [&] { ran += 'b'; });
    executer.DelayExecuteUnscale(0.1f, [&] { ran += 'r'; });
    executer.StopExecute(executer.DelayExecuteByFrame(1, [&] { ran += '!'; }));
    executer.ConditionExecute([&] { return ran == "r"; }, "Pause");
    EXPECT_FALSE(executer.DelayExecute(0, "NoSuchOperation"));
    RunSeconds(0.3);
    EXPECT_TRUE(owner->Paused());
    Time::SetScale(1);
    // The steps follow one another: 's' comes after 0.2 seconds and the second step would come
    // after 0.4. The owner is switched off at 0.3, so the second never runs. The earlier calls,
    // due after 0.1, add 'a' and 'b' before 's'.
    executer.ExecuteSequences({{0.2f, [&] { ran += 's'; }}, {0.2f, [&] { ran += '!'; }}});
    RunSeconds(0.3);
    owner->Object().SetActive(false);
    RunSeconds(0.3);
    EXPECT_EQ(ran, "rabs");
}

TEST_F(FoundationServices, TicksSkipPausesAndCanBePausedAgainAfterARestart) {
    const auto timer = SceneObject::Create("Timer")->Add<TickInterval>();
    int ticks = 0;
    timer->onTick.Add(NoOwner, [&] { ++ticks; });
    RunSeconds(0.5);
    timer->Pause();
    // Time that passes during a pause is not made up for after Resume.
    RunLongFrame(3);
    timer->Resume();
    RunSeconds(0.4);
    EXPECT_EQ(ticks, 1);
    RunLongFrame(5);
    EXPECT_EQ(ticks, 2);
    timer->Pause();
    // Restart must clear the pause completely, or the second Pause would find nothing to do and
    // the long frame would tick.
    timer->Restart();
    timer->Pause();
    RunLongFrame(5);
    EXPECT_EQ(ticks, 2);
}

TEST_F(FoundationServices, PoolsReuseWhatIsLeftAndReplaceWhatIsDestroyed) {
    const auto coin = Build(R"({"name": "Coin"})");
    const auto first = PoolSystem::RequireObject(coin, 2);
    const auto container = first->Parent();
    EXPECT_EQ(container->Name(), "Coins");
    // Destroys an idle object behind the pool's back; the pool has to cope with the gap and hand
    // out the one that was returned.
    container->Child(1).DestroyNow();
    // Switching an object off is enough to return it to its pool.
    first->SetActive(false);
    EXPECT_EQ(PoolSystem::RequireObject(coin), first);
    // Nothing is idle, and a batch size of 0 forbids making more, so there is nothing to hand out.
    EXPECT_EQ(ErrorOf([&] { PoolSystem::RequireObject(coin, 0); }), "List is empty!");

    PoolSystem::ReleasePool(coin);
    RunFrames();
    EXPECT_FALSE(first);
    const auto again = PoolSystem::RequireObject(coin);
    // Moved out of the container on purpose: returning the object must bring it back. The
    // container then holds the default batch of five.
    again->SetParent({});
    PoolSystem::ReturnObject(again);
    EXPECT_EQ(again->Parent(), container);
    EXPECT_EQ(container->ChildCount(), 5);
    // The template itself is not one of the pool's objects, so returning it is just logged.
    PoolSystem::ReturnObject(coin);
    EXPECT_TRUE(Logged("PoolSystem: Coin"));
}

TEST_F(FoundationServices, PoolKeysAreTextsAndAFailedLoadIsRemembered) {
    // "Aa" and "BB" collide under the common hash with factor 31: 65 * 31 + 97 and 66 * 31 + 66
    // are both 2112. Keys have to be compared as texts to stay apart.
    PoolSystem::SetObject("Aa", Build(R"({"name": "First"})"));
    PoolSystem::SetObject("BB", Build(R"({"name": "Second"})"));
    EXPECT_EQ(PoolSystem::RequireObject("Aa")->Name(), "First");
    EXPECT_FALSE(PoolSystem::RequireObject("missing"));
    EXPECT_FALSE(PoolSystem::RequireObject("missing"));
    EXPECT_EQ(TakeErrors("missing"), 2);
}

TEST_F(FoundationServices, AFlexibleAssetSharesOneLoadAndRecoversFromAFailure) {
    FlexibleAsset<platform::Template> slot;
    slot.useReference = true;
    slot.assetReference = platform::AssetReference("late/Gem");
    WriteResource("late/Gem.json", "{");
    // Both requests start before a frame has run, so they share one load; both finish, and the
    // broken file is reported once.
    const std::vector failing{slot.LoadAssetAsync(), slot.LoadAssetAsync()};
    RunFrames();
    EXPECT_TRUE(failing[0].IsDone() && failing[1].IsDone());
    EXPECT_EQ(TakeErrors("late/Gem"), 1);

    WriteResource("late/Gem.json", "{}");
    // The failure must not stick to the slot: this request loads again and finds the repaired
    // file.
    slot.LoadAssetAsync();
    RunFrames();
    // The reference, the slot and the pool all reach the asset loaded for the same key.
    EXPECT_EQ(AssetReferenceExt::GetOrLoadAsync(slot.assetReference).Result(), slot.Get()->Root());
    EXPECT_TRUE(PoolSystem::RequireObject("late/Gem"));
}

std::vector<Ref<platform::SoundController>> Sounding() {
    return platform::Scene::FindAll<platform::SoundController>();
}

// One helper serves both kinds of player, as the pointer to member selects which sound entry to
// fill. Looping keeps the sound from ending during a test, and starting by itself is turned off
// before any frame runs.
template <class Player>
Ref<Player> PlayerOf(platform::SoundData Player::* entry, const char* clip) {
    const Ref<Player> player = SceneObject::Create("Player")->Add<Player>();
    player->loop = true;
    player->playOnStart = false;
    (*player.*entry).source = platform::SoundSource::Clip;
    (*player.*entry).clip = platform::Resources::Load<platform::AudioClip>(clip);
    return player;
}

TEST_F(FoundationServices, OneMusicPlaysAtATime) {
    const auto calm = PlayerOf(&MusicPlayer::musicData, "sounds/collect_start");
    const auto wild = PlayerOf(&MusicPlayer::musicData, "sounds/collect_arrive");
    calm->Play();
    RunSeconds(0.6);
    // Playing the music that is already on adds no second sound, so the two counted below are one
    // of each kind.
    calm->Play();
    wild->Play();
    RunSeconds(0.25);
    ASSERT_EQ(Sounding().size(), 2U);
    // A quarter of a second into the crossfade both are near half volume, one falling and one
    // rising.
    for (const auto& sound : Sounding()) EXPECT_NEAR(sound->Source().Volume(), 0.5, 0.1);
    RunSeconds(0.4);

    // Without fading, the old music is gone after one frame instead of lingering.
    calm->playWithFading = false;
    calm->Play();
    RunFrames();
    ASSERT_EQ(Sounding().size(), 1U);
    EXPECT_EQ(Sounding()[0]->Source().Clip(), calm->musicData.clip);
    wild->Play();
    EXPECT_EQ(Sounding().size(), 2U);
}

TEST_F(FoundationServices, ASingleChannelOpensAgainEvenWhenItsPlayerIsGone) {
    const auto first = PlayerOf(&SoundPlayer::soundData, "sounds/collect_start");
    const auto second = PlayerOf(&SoundPlayer::soundData, "sounds/collect_start");
    first->singleChannel = second->singleChannel = true;
    first->Play();
    // The channel is still taken by the first player, so this call starts nothing.
    second->Play();
    EXPECT_EQ(Sounding().size(), 1U);
    first->Object().DestroyNow();
    RunSeconds(0.2);
    second->Play();
    // The first sound loops on without its player and the channel has opened again, so the second
    // sound joins it.
    EXPECT_EQ(Sounding().size(), 2U);
}

TEST_F(FoundationServices, ALaterFadeTakesOver) {
    VolumeMixer::ToMute("music", 1);
    VolumeMixer::ToMute("sfx", 0);
    EXPECT_EQ(VolumeMixer::GetVolume("sfx"), -80);
    RunSeconds(0.25);
    // The fade is linear in decibels: a quarter of the way from 0 to -80 is -20.
    EXPECT_NEAR(VolumeMixer::GetVolume("music"), -20, 2);
    // Starts while the mute is still running. If that fade were not dropped, it would go on
    // pulling the volume down to -80.
    VolumeMixer::ToUnmute("music");
    RunSeconds(1);
    EXPECT_EQ(VolumeMixer::GetVolume("music"), 0);
}

struct Guard : GameUtility::Singleton_Template<Guard> {};

TEST_F(FoundationServices, TheLoggingSingletonReportsTwinsAndItsEnd) {
    platform::Types::Register<Guard>("test.Guard");
    EXPECT_EQ(Guard::Instance()->Object().Name(), "(singleton) test.Guard");
    Guard::Instance()->Object().DestroyNow();
    EXPECT_FALSE(Guard::Instance());
    EXPECT_TRUE(Logged("already destroyed on application quit"));

    // The first part has ended the singleton for good, so the twins need a new engine, and the
    // type is registered again.
    Restart();
    platform::Types::Register<Guard>("test.Guard");
    const auto first = SceneObject::Create("First")->Add<Guard>();
    SceneObject::Create("Second")->Add<Guard>();
    // The first of the twins stays the instance; the second is reported and does not replace it.
    EXPECT_EQ(Guard::Instance(), first);
    EXPECT_EQ(TakeErrors("more than 1 singleton"), 1);
}

TEST_F(FoundationServices, HostCallsCarryTheirArgumentsAndTheirFailures) {
    auto& plugins = platform::Service<platform::LocalPlugins>();
    EXPECT_EQ(ApplicationExt::GetGAID(), plugins.advertisingId);
    const std::vector<std::string> texts{"a", "b"};
    // The failure reaches the caller, yet the call is still recorded. The list is passed as one
    // nested argument and is not spread out next to the 5.
    EXPECT_THROW(AndroidUtil::CallJavaStaticMethod("Missing", "Greet", 5, texts), platform::ServiceError);
    EXPECT_EQ(plugins.Calls("Greet").at(0)["arguments"].ToString(), R"([5,["a","b"]])");
    ApplicationExt::OpenStore();
    EXPECT_THAT(platform::AddressOpener::Current().Opened(),
                testing::ElementsAre("market://details?id=" + setup.identifier));
}

} // namespace
} // namespace kessor
