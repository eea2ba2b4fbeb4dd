/*
 * Presses the controls of the gallery's Settings scene by name and checks what they change in the
 * player's data, the volume mixer, the language and the opened addresses. Open boots the game only
 * when it is not running yet, so a test that needs special data boots first, changes the data and
 * then opens the scene. Widgets are found by their path below the canvas, which ties the paths
 * here to the scene's node names. Effects that fade need a wait before they are read.
 */
#include "Platform/Canvas/Image.h"
#include "Platform/Device/AddressOpener.h"
#include "Platform/Localization/Localization.h"
#include "Tests/_Core/UI/WidgetFixture.h"
#include "_Core/Scripts/Foundation/VolumeMixer.h"
#include "_Core/Scripts/PlayerData/UserTutorial.h"
#include "_Core/Scripts/Screens/Tutorial/TutorialAsset.h"
#include "_Core/Scripts/UI/Switcher/UISwitcher.h"
#include "_Core/Scripts/UI/UIComponents/UIRadioButton.h"
#include "_Core/Scripts/UI/UIComponents/UIRating.h"

namespace kessor {
namespace {

using testing::ElementsAre;

class SettingWidgetsTest : public WidgetFixture {
protected:
    static const std::vector<std::string>& Opened() { return platform::AddressOpener::Current().Opened(); }
};

// The snapshot takes in the three settings and both volumes, so a toggle wired to a neighbour's
// setting fails too. A volume is -80 when its setting is off and 0 when on; the second press on
// Music brings back only the music's pair.
TEST_F(SettingWidgetsTest, EachToggleFlipsItsOwnSettingAndFadesItsOwnVolume) {
    Open("Settings");
    const auto state = [] {
        return std::tuple(UserData::MusicOn(), UserData::SfxOn(), UserData::HapticOn(),
                          VolumeMixer::GetVolume(VolumeMixer::MusicParam()),
                          VolumeMixer::GetVolume(VolumeMixer::SfxParam()));
    };
    const auto flip = [&](const char* name) {
        const bool before = At<UISwitcher>(name)->On();
        Press(name);
        // Gives the fade time to arrive at its end value, since the volumes are compared exactly.
        RunSeconds(0.6);
        EXPECT_NE(At<UISwitcher>(name)->On(), before) << name;
        return state();
    };
    EXPECT_EQ(flip("Music"), std::tuple(false, true, true, -80.f, 0.f));
    EXPECT_EQ(flip("Sound"), std::tuple(false, false, true, -80.f, -80.f));
    EXPECT_EQ(flip("Haptic"), std::tuple(false, false, false, -80.f, -80.f));
    EXPECT_EQ(flip("Music"), std::tuple(true, false, false, 0.f, -80.f));
}

TEST_F(SettingWidgetsTest, ASwitcherGroupKeepsOneOn) {
    Open("Settings");
    const auto marked = [](const char* hand) {
        return At<platform::Image>(fmt::format("Hand/{}/Mark", hand))->GetColor().a == 1;
    };
    EXPECT_THAT((std::array{marked("Left"), marked("Right")}), ElementsAre(false, true));
    Press("Hand/Left");
    // Pressing the member that is already on must not turn it off, or the group would be left with
    // none.
    Press("Hand/Left");
    EXPECT_THAT((std::array{marked("Left"), marked("Right")}), ElementsAre(true, false));

    const auto left = At<UISwitcher>("Hand/Left");
    // Whatever the group makes of switching off its only active member, switching it on again must
    // end with it on.
    left->SetOn(false);
    left->SetOn(true);
    EXPECT_TRUE(left->On());
}

TEST_F(SettingWidgetsTest, ARadioButtonCyclesFromItsDefault) {
    Open("Settings");
    std::vector<int> values;
    At<UIRadioButton>("Quality")->onChanged.Add(NoOwner, [&](int value) { values.push_back(value); });
    // The button is pressed by the label it shows before the press, while the recorded value is
    // the one it moves to: Medium to 30, High to 10, and Low back round to 20.
    for (const char* label : {"Medium", "High", "Low"}) Press(label);
    EXPECT_THAT(values, ElementsAre(30, 10, 20));
}

TEST_F(SettingWidgetsTest, ARadioButtonSurvivesAnUnknownDefaultAndNoNodes) {
    Boot();
    // One round has a single node and no default that matches it, which falls back to that node's
    // label. The other has no nodes, shows an empty label and must survive a press all the same.
    for (const auto& [nodes, label] : {std::pair(R"([{"name": "Only", "value": 7}])", "Only"), std::pair("[]", "")}) {
        const auto canvas = Build(R"({"base": "ui/Canvas"})");
        const auto radio = Build(fmt::format(R"({{"name": "Radio", "base": "ui/Button", "components":
            {{"ActionButton": {{}}, "kessor.UIRadioButton": {{"nodes": {}}}}}}})",
                                             nodes),
                                 canvas)
                               ->Get<UIRadioButton>();
        RunFrames(2);
        EXPECT_EQ(radio->DisplayValue(), label);
        Press("Radio");
        // Removed at once so that the next round's press on "Radio" cannot find this button.
        canvas->DestroyNow();
    }
}

TEST_F(SettingWidgetsTest, OnlyTheBestRatingOpensTheStore) {
    Open("Settings");
    std::vector<int> ratings;
    At<UIRating>("Rating")->onRated.Add(NoOwner, [&](int rating) { ratings.push_back(rating); });
    // No star has been pressed yet, so this reports the preset rating of 4.
    Press("Rate");
    Press("Star2");
    // Picking a star lights it and those before it, but reports nothing: ratings gets its next
    // entry only from the next "Rate".
    for (int star = 1; star <= 5; ++star) EXPECT_EQ(Shown(fmt::format("Rating/Star{}/Lit", star)), star <= 2);
    EXPECT_TRUE(Opened().empty());
    Press("Star5");
    Press("Rate");
    EXPECT_THAT(ratings, ElementsAre(4, 5));
    // Two ratings were sent but one address was opened, so the 4 did not lead to the store.
    EXPECT_EQ(Opened().size(), 1U);

    Press("Privacy");
    EXPECT_EQ(Opened().back(), "https://kessor.invalid/privacy");
}

TEST_F(SettingWidgetsTest, TheLanguageInUseIsMarkedFromTheFirstStart) {
    Open("Settings");
    EXPECT_TRUE(Shown("Languages/Viewport/Content/Language/Chosen"));
}

TEST_F(SettingWidgetsTest, ALanguageTakesEffectWhenConfirmed) {
    Boot();
    // Set between Boot and Open, because the scene fills its language rows from this list when it
    // loads.
    GlobalConfig::Ins()->languages = {{"de", "Deutsch"}, {"en", "English"}};
    UserData::SetLanguage("en");
    Open("Settings");
    // English comes second in the list above but is the first row, so the language in use is moved
    // to the top.
    EXPECT_EQ(At("Languages/Viewport/Content")->FindInChildren<platform::Text>()->GetText(), "English");
    Press("Deutsch");
    // Choosing a row only marks it; the stored language changes with "Apply".
    EXPECT_EQ(UserData::Language(), "en");
    Press("Apply");
    EXPECT_EQ(UserData::Language(), "de");
    EXPECT_TRUE(Sees("Sprache"));
    Press("English");
    Press("Apply");
    EXPECT_EQ(platform::Localization::CurrentLanguage(), "en");

    // This code matches no row, so the reopened scene has no choice to apply, and "Apply" must
    // keep the stored value rather than clear it.
    UserData::SetLanguage("xx");
    Open("Settings");
    Press("Apply");
    EXPECT_EQ(UserData::Language(), "xx") << "nothing is chosen";
}

TEST_F(SettingWidgetsTest, CheatsHideThemselvesAndWorkOnceActivated) {
    Open("Settings");
    for (const auto& cheat : At("Cheats")->Children()) {
        EXPECT_FALSE(cheat->IsActive()) << cheat->Name();
        // The cheats have switched themselves off, so they are activated by hand, and the frames
        // after the loop let them start before they are pressed.
        cheat->SetActive(true);
    }
    RunFrames(2);
    const double coins = Balance(gallery::Coin);
    Press("CheatCoins");
    EXPECT_EQ(Balance(gallery::Coin), coins + 100000);

    // Both tutorials are marked as played first, so that replaying the second entry can be seen to
    // reset only the shop's.
    for (const int id : {gallery::WelcomeTutorial, gallery::ShopTutorial}) UserTutorial::Ins()->OnTutorialEnd(id);
    Press("Tutorials");
    Press(TutorialAsset::Ins()->tutorials.at(1)->name);
    Press("Replay");
    EXPECT_TRUE(UserTutorial::Ins()->IsTutorialPlayed(gallery::WelcomeTutorial));
    EXPECT_FALSE(UserTutorial::Ins()->IsTutorialPlayed(gallery::ShopTutorial));
}

} // namespace
} // namespace kessor
