/*
 * Runs single login steps to completion and observes their effects on the login day, the sound
 * volumes and the tracking events. Events are caught by a recording vendor that the tracking
 * manager creates from configuration, so the tests read them from two shared lists instead of from
 * the vendor. A test that looks at events calls StartTracking() before it runs a step.
 */
#include "_Core/Scripts/Boot/LoginSteps.h"

#include "Platform/Navigation/ActionButton.h"
#include "Tests/Support/PlayerFixture.h"
#include "_Core/Scripts/Foundation/VolumeMixer.h"
#include "_Core/Scripts/PlayerData/UserCurrency.h"
#include "_Core/Scripts/PlayerData/UserData.h"
#include "_Core/Scripts/Tracking/TrackingManager.h"

namespace kessor {
namespace {

AppStatic<std::vector<std::shared_ptr<const tracking::TrackingEvent>>> clicks;
AppStatic<std::vector<std::shared_ptr<const tracking::TrackingEvent>>> currencyReports;

class RecordingVendor final : public tracking::TrackingVendor {
    void Init() override {}
    // Clicks are picked by their full name, currency events by their ending, so earning and
    // spending land in one list in the order they happened.
    void OnEvent(const std::shared_ptr<const tracking::TrackingEvent>& event) override {
        if (event->Name == "btn_click") clicks->push_back(event);
        if (event->Name.ends_with("_virtual_currency")) currencyReports->push_back(event);
    }
};

class LoginStepsTest : public PlayerFixture {
protected:
    // GoogleTest runs the constructor before the test body, so the vendor is configured by the
    // time StartTracking() initialises the manager.
    LoginStepsTest() {
        Define("ThirdPartyConfig", R"("trackingConfig": {"vendors": [{"id": 1, "className": "Recording"}]})");
    }

    // The type is registered first because Init() has to find the class that the configuration
    // names.
    static void StartTracking() {
        platform::Types::Register<RecordingVendor>("kessor.tracking.Recording");
        tracking::TrackingManager::Init();
    }

    // The flag is shared with the callback, so it stays valid if the step calls back after
    // RunUntil() has given up. It starts as false, and the result says whether the step finished
    // in time.
    template <class Step>
    bool Completes() {
        const auto completed = std::make_shared<bool>();
        SceneObject::Create("Step")->Add<Step>()->StepIn({NoOwner, [completed] { *completed = true; }}, {});
        return RunUntil([&] { return *completed; });
    }
};

TEST_F(LoginStepsTest, TheBootGoesOnWhenTheTimerServerFails) {
    UseServerTimers();
    Functions().SetFault(platform::Fault::Fail);
    EXPECT_TRUE(Completes<UpdateUserLogin>());
    EXPECT_EQ(UserData::LoginDay(), 1);
    EXPECT_FALSE(TakeAllErrors().empty());
}

TEST_F(LoginStepsTest, AppliesTheSoundSwitchesAndReportsCategorisedClicksWithTheLevel) {
    StartTracking();
    UserData::SetMusicOn(false);
    ASSERT_TRUE(Completes<UpdatePostLogin>());
    EXPECT_EQ(VolumeMixer::GetVolume("music"), -80);
    EXPECT_EQ(VolumeMixer::GetVolume("sfx"), 0);

    UserData::SetStat(kLevel, 7);
    const auto button = SceneObject::Create("Buy")->Add<platform::ActionButton>();
    // Of the three raises just the last is reported: the first has no category yet, and the second
    // is a double click.
    platform::ActionButton::onButtonAction->Raise(*button, platform::ButtonBehaviour::OnClick);
    button->category = "Shop";
    platform::ActionButton::onButtonAction->Raise(*button, platform::ButtonBehaviour::OnDoubleClick);
    platform::ActionButton::onButtonAction->Raise(*button, platform::ButtonBehaviour::OnClick);
    ASSERT_EQ(clicks->size(), 1u);
    EXPECT_EQ(clicks->front()->contents.At("level"), tracking::ParameterValue(7));
}

TEST_F(LoginStepsTest, EarningAndSpendingAreReportedAsClamped) {
    StartTracking();
    ASSERT_TRUE(Completes<UpdateUserLogin>());
    // Gold starts at 95 with a cap of 100. The first 10 earns 5, the second changes nothing and is
    // not reported, and -130 spends the 100 that are there, reported as a positive value.
    for (const double value : {10, 10, -130}) UserCurrency::Get(kGold)->AddValue(value);
    ASSERT_EQ(currencyReports->size(), 2u);
    EXPECT_EQ(currencyReports->front()->Name, "earn_virtual_currency");
    EXPECT_EQ(currencyReports->front()->contents.At("value"), tracking::ParameterValue(std::int64_t{5}));
    EXPECT_EQ(currencyReports->back()->Name, "spend_virtual_currency");
    EXPECT_EQ(currencyReports->back()->contents.At("value"), tracking::ParameterValue(std::int64_t{100}));
}

} // namespace
} // namespace kessor
