#include "Tests/Support/Bot.h"
#include "Tests/Support/Fixtures.h"
#include "_Game/Scripts/Gameplay/DataConfigMrg.h"
#include "_Game/Scripts/Gameplay/Gameplay.h"

namespace {

constexpr double minute = 60;
constexpr double hour = 60 * minute;

auto Between(double least, double most) {
    return testing::AllOf(testing::Ge(least), testing::Le(most));
}

/// The pace of the shipped tables, as a new player meets it.
class GamePace : public ProgramTest {
protected:
    void SetUp() override { Start(); }

    void PrintTimes() const {
        fmt::print("{:8.1f} min  the longest lull\n", bot.LongestLull() / minute);
        for (const auto& [level, time] : bot.LevelTimes()) fmt::print("{:8.1f} min  level {}\n", time / minute, level);
        for (const auto& [type, time] : bot.AchievementTimes()) {
            fmt::print("{:8.1f} min  {}\n", time / minute, DataConfigMrg::Instance()->achievementConfig()[type].m_name);
        }
    }

    Bot bot{*this};
};

TEST_F(GamePace, TheFirstTwentyMinutesReachTheMountainsWithoutALull) {
    bot.PlayUntil([] { return false; }, 20 * minute);
    // Eggs come by crate, one every 8.5 s from the tutorial's upgrade on, and no table slows them. The tutorial leaves
    // two eggs' worth, so level 3 waits for six crates and level 6 for at most 62, fewer with every dragon bought.
    EXPECT_THAT(bot.LevelTimes().at(3), Between(1.25 * minute, 4 * minute));
    EXPECT_THAT(bot.LevelTimes().at(6), Between(8 * minute, 20 * minute));
    EXPECT_LT(bot.LongestLull(), minute);
}

// Days of play take minutes. Run it after a change to the tables, with --gtest_also_run_disabled_tests.
TEST_F(GamePace, DISABLED_FiveLivesReachTheLastDragonAndEveryAchievement) {
    EXPECT_TRUE(bot.PlayUntil([&] { return bot.AchievementTimes().size() == AchievementType::Count; }, 100 * hour));
    PrintTimes();
    EXPECT_THAT(bot.LevelTimes().at(12), Between(1 * hour, 3 * hour));
    EXPECT_THAT(bot.LevelTimes().at(18), Between(8 * hour, 20 * hour));
    EXPECT_TRUE(bot.LevelTimes().contains(22));
    EXPECT_LT(bot.MostCoins(), GameData::MAX_COIN);
}

} // namespace
