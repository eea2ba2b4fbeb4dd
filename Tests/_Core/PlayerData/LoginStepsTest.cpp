#include "_Core/Scripts/Boot/LoginSteps.h"

#include "Platform/Navigation/ActionButton.h"
#include "Tests/Support/PlayerFixture.h"
#include "_Core/Scripts/Foundation/VolumeMixer.h"
#include "_Core/Scripts/PlayerData/UserData.h"
#include "_Core/Scripts/Tracking/TrackingManager.h"

namespace kessor {
namespace {

AppStatic<std::vector<std::shared_ptr<const tracking::TrackingEvent>>> clicks;

class ClickVendor final : public tracking::TrackingVendor {
    void Init() override {}
    void OnEvent(const std::shared_ptr<const tracking::TrackingEvent>& event) override {
        if (event->Name == "btn_click") clicks->push_back(event);
    }
};

class LoginStepsTest : public PlayerFixture {
protected:
    LoginStepsTest() {
        Define("ThirdPartyConfig", R"("trackingConfig": {"vendors": [{"id": 1, "className": "Clicks"}]})");
    }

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
    platform::Types::Register<ClickVendor>("kessor.tracking.Clicks");
    tracking::TrackingManager::Init();
    UserData::SetMusicOn(false);
    ASSERT_TRUE(Completes<UpdatePostLogin>());
    EXPECT_EQ(VolumeMixer::GetVolume("music"), -80);
    EXPECT_EQ(VolumeMixer::GetVolume("sfx"), 0);

    UserData::SetStat(kLevel, 7);
    const auto button = SceneObject::Create("Buy")->Add<platform::ActionButton>();
    platform::ActionButton::onButtonAction->Raise(*button, platform::ButtonBehaviour::OnClick);
    button->category = "Shop";
    platform::ActionButton::onButtonAction->Raise(*button, platform::ButtonBehaviour::OnDoubleClick);
    platform::ActionButton::onButtonAction->Raise(*button, platform::ButtonBehaviour::OnClick);
    ASSERT_EQ(clicks->size(), 1u);
    EXPECT_EQ(clicks->front()->contents.At("level"), tracking::ParameterValue(7));
}

} // namespace
} // namespace kessor
