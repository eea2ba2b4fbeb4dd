/*
 * Starts the game on saved records with extreme numbers, broken text or unexpected fields, and on
 * clocks that jump by years, then checks that it can still be played. Numbers out of range are
 * taken in and corrected, while text that cannot be read as a record is set aside for a new game.
 * After most of the harder starts a walk through the areas and screens brings out late errors, and
 * the record is compared with the objects on the field.
 */
#include "Platform/Core/Strings.h"
#include "Platform/Services/Local/ServiceScreens.h"
#include "Platform/Storage/Preferences.h"
#include "Tests/Support/Bot.h"
#include "Tests/Support/Scenario.h"
#include "Tests/_Game/GameTest.h"
#include "_Game/Scripts/Gameplay/BoxObject.h"
#include "_Game/Scripts/Gameplay/PetObject.h"
#include "_Game/Scripts/Gameplay/UtilsFunc.h"

namespace {

using Step = TutorialManager::TutorialStep;

/// A record past the tutorial in which every number, alone or in an array, is the same.
std::string RecordOfAll(const std::string& number) {
    // The names come from a fresh record, so a number added to GameData is covered without a
    // change here. For "-1" the result holds "mergesDone":1, "coin":-1 and arrays of thirty times
    // -1.
    const JsonValue fresh = JsonValue::Parse(GameData().ToJson());
    std::vector<std::string> members{R"("mergesDone":1)"};
    for (const auto& [name, value] : fresh.AsObject()) {
        if (name == "version" || name == "mergesDone") continue;
        if (value.IsNumber()) members.push_back(fmt::format("\"{}\":{}", name, number));
        // front() needs an entry to look at, so arrays in a fresh record must not be empty.
        if (value.IsArray() && value.AsArray().front().IsNumber()) {
            members.push_back(fmt::format("\"{}\":[{}]", name, platform::Join(std::vector(30, number), ",")));
        }
    }
    return '{' + platform::Join(members, ",") + '}';
}

/// Any error that the game logs on the way fails these tests.
class GameBadInput : public GameTest {
protected:
    // Presses until no OK is left, as several messages may follow one another.
    void DismissMessages() {
        while (std::ranges::count(VisibleTexts(), MessageOk()) > 0) Press(MessageOk());
    }

    void VisitEveryAreaAndScreen() {
        DismissMessages();
        // Area 0 comes last, so the walk ends where the first dragons live.
        for (const int world : {1, 2, 3, 0}) {
            Game().OnSetWorld(world);
            RunFrames(3);
            if (const auto interstitial = platform::AdScreen::Showing()) interstitial->Close();
            RunFrames(3);
            RunLongFrame(0.3);
            RunLongFrame(0.3);
        }
        for (const char* shop : {"DragonShop", "UpgradeShop"}) {
            Press(shop);
            Press("Close");
        }
        Press("MenuButton");
        for (const char* screen : {"Achievements", "Statistics", "Dragon Book"}) {
            Press(screen);
            Press("Back");
        }
        Press("Close");
    }

    static void ExpectASoundRecord() {
        // Both comparisons are false for NaN, so a coin count that is not a number fails as well.
        EXPECT_TRUE(Data().coin >= 0 && Data().coin <= GameData::MAX_COIN) << Data().coin;
        EXPECT_THAT(Data().arrCows, testing::Each(testing::Ge(0)));
        for (int level = 0; level < GameDefines::MAX_KIND_IN_WORLD; ++level) {
            EXPECT_EQ(std::ssize(Pets(level)), Data().arrCows[level]);
        }
        EXPECT_EQ(std::ssize(Game().ActiveBoxes()), Data().pendingPets);
    }
};

TEST_F(GameBadInput, NegativeAndHugeNumbersLeaveAPlayableGame) {
    StartOn("");
    for (const char* number : {"-1", "-2147483648", "2147483647"}) {
        SCOPED_TRACE(number);
        StartOn(RecordOfAll(number));
        // Numbers out of range do not make a record unreadable: it must be loaded, not set aside.
        EXPECT_FALSE(platform::Preferences::HasKey("GameDataRejected"));
        VisitEveryAreaAndScreen();
        Game().BuyPet(0, true);
        Game().FillPets(-1);
        ExpectASoundRecord();
    }
}

TEST_F(GameBadInput, CoinsAndTimeStampsAtTheirLimitsDoNotOverflow) {
    for (const char* stamp : {"-9223372036854775808", "9223372036854775807"}) {
        for (const char* coin : {"-3e38", "3e38"}) {
            SCOPED_TRACE(fmt::format("{} {}", stamp, coin));
            StartWith({{5, 1}}, fmt::format(R"("arrUpgrades":[0,1,1,0],"coin":{1},)"
                                            R"("lastCollectCoinTimeMS":{0},"rainbowExpire":{0})",
                                            stamp, coin));
            // Shows that the record was loaded; on a new game the checks below would prove nothing
            // about the limits.
            ASSERT_EQ(Data().arrCows[5], 1);
            EXPECT_TRUE(Game().BuyRainbow(false));
            EXPECT_TRUE(Game().Rainbowing());
            ExpectASoundRecord();
        }
    }
}

TEST_F(GameBadInput, AMistypedRecordIsSetAsideAndANewGameBegins) {
    // The cases are a wrong type at the root or in a member, invalid UTF-8, numbers too large for
    // their type, a missing brace, text after a NUL and very deep nesting. The length 27 is 16
    // characters, the NUL and 10 more; without it the string would end at the NUL.
    const std::string records[] = {"[]",
                                   "7",
                                   "null",
                                   "\xFF\xFE",
                                   R"({"version":"two"})",
                                   R"({"arrCows":5})",
                                   R"({"arrCows":[[1]]})",
                                   R"({"arrCows":[99999999999]})",
                                   R"({"pendingPets":1e30})",
                                   R"({"coin":1e999})",
                                   R"({"coin":NaN})",
                                   R"({"showCPSText":{}})",
                                   R"({"mergesDone":9,"coin":1)",
                                   std::string("{\"mergesDone\":9}\0{\"coin\":5}", 27),
                                   std::string(200'000, '[') + std::string(200'000, ']')};
    for (const std::string& record : records) {
        SCOPED_TRACE(record.substr(0, 40));
        StartOn(record);
        // Compared inside EXPECT_TRUE so that a failure does not print a record of 400,000
        // characters.
        EXPECT_TRUE(platform::Preferences::GetText("GameDataRejected") == record);
        EXPECT_EQ(TakeErrors("The saved game cannot be used"), 1);
        EXPECT_EQ(Data().coin, 840);
        // Some of the records carry 9 here, so this also shows that no part of a rejected record
        // is kept.
        EXPECT_EQ(Data().mergesDone, 0);
        EXPECT_EQ(Game().TutorialStep(), Step::TapBox);
    }
}

TEST_F(GameBadInput, TheFirstTutorialCanBeFinishedFromAFieldThatItDoesNotExpect) {
    // None of these has mergesDone, so the tutorial still runs.
    for (const char* record :
         {R"({"coin":-5})", R"({"pendingPets":-5})", R"({"pendingPets":3})", R"({"pendingPets":0,"arrCows":[0,16]})"}) {
        StartOn(record);
        ASSERT_TRUE(Game().IsShowingTutorial());
        Bot(*this).ReachField();
        EXPECT_EQ(Game().TutorialStep(), Step::None) << record;
    }
}

TEST_F(GameBadInput, AClockSetBackYearsGoesOnEarningAndPaysNothingForTheGap) {
    const TimeSpan tenYears = TimeSpan::FromDays(3650);
    StartWith({{0, 2}}, R"("coin":0,"arrUpgrades":[0,0,1,0])");
    clock->utc = clock->utc - tenYears;
    RunSeconds(2);
    // Two seconds of income, give or take one second's worth.
    EXPECT_NEAR(Data().coin, 2 * Game().GetTotalCPS(), Game().GetTotalCPS());

    RestartThroughTheTitle(-tenYears);
    EXPECT_FALSE(Sees("when away"));
    EXPECT_LT(Data().coin, 60);
    VisitEveryAreaAndScreen();

    const float coins = Data().coin;
    RunLongFrame(1000);
    EXPECT_NEAR(Data().coin - coins, 1000 * Game().GetTotalCPS(), 30);
}

TEST_F(GameBadInput, AClockYearsAheadPaysUpToTheCapsAndMayBeSetRightAgain) {
    const TimeSpan century = TimeSpan::FromDays(36500);
    StartWith({{0, 2}}, R"("coin":0,"arrUpgrades":[0,0,1,0])");
    RestartThroughTheTitle();
    RestartThroughTheTitle(century);
    // A century is 3,153,600,000 s, but the pay stops at 720,000 s, or 200 hours, of income.
    EXPECT_TRUE(Sees(fmt::format("You got {} coins", UtilsFunc::FormatCurrency(720'000 * Game().GetTotalCPS()))));
    VisitEveryAreaAndScreen();

    // With this dragon's income, a century in a single frame must stop exactly at the cap.
    Data().arrCows[22] = 1;
    RunLongFrame(century.TotalSeconds());
    EXPECT_EQ(Data().coin, GameData::MAX_COIN);

    // Takes back both centuries, that of the restart and that of the long frame.
    RestartThroughTheTitle(TimeSpan() - century - century);
    VisitEveryAreaAndScreen();
    ExpectASoundRecord();
}

} // namespace
