/*
 * Checks how the game's tables, player record, preferences and server client turn stored text into
 * values and back. The tests write their input as resources, sheets or JSON, read it through the
 * game's own classes and compare exact results, so a change to a stored form or a repair rule
 * shows here. Resources are written before the class that reads them is first asked for, since
 * DataConfigMrg and GameServerAPI are reached through a shared Instance(). Several checks add or
 * join two results to hold both in one comparison.
 */
#include "Platform/Core/Files.h"
#include "Platform/Storage/Preferences.h"
#include "Tests/Support/Fixtures.h"
#include "Tests/Support/LoopbackServer.h"
#include "Tests/Support/Scenario.h"
#include "_Game/Scripts/Gameplay/CSVSheet.h"
#include "_Game/Scripts/Gameplay/DataConfigMrg.h"
#include "_Game/Scripts/Gameplay/GameData.h"
#include "_Game/Scripts/Gameplay/UtilsFunc.h"
#include "_Game/Scripts/Helper/JsonHelper.h"
#include "_Game/Scripts/Migration/GameServerAPI.h"
#include "_Game/Scripts/Migration/LocalPlayerProfile.h"
#include "_Game/Scripts/Migration/OnlinePlayerProfile.h"
#include "_Game/Scripts/Migration/TestClass.h"
#include "_Game/Scripts/SpriteResourceManager.h"
#include "_Game/Scripts/_gen/Currencies/Cash.h"
#include "_Game/Scripts/_gen/Currencies/Coin.h"
#include "_Game/Scripts/_gen/Currencies/Gem.h"
#include "_Game/Scripts/_gen/UserProperty.h"

namespace {

namespace Preferences = platform::Preferences;
using testing::HasSubstr;
using GameRecords = EngineTest;

TEST_F(GameRecords, QuotedCellsSurviveSavingAndLoading) {
    CSVSheet written;
    // The last line holds three cells: a quote inside a cell keeps the comma after it and stays in
    // the text, giving ab"c,d"e; a pair of quotes is an empty cell; and a lone quote at the end is
    // read as itself.
    written.LoadContent({"Name,B,C", R"(a,"b,c","say ""hi""")", R"(ab"c,d"e,"",")"});
    written.AddRow({"x", 1.5, "1,200"});
    written.Save(setup.dataFolder / "table.csv");
    CSVSheet sheet;
    sheet.Load(setup.dataFolder / "table.csv");

    // The header counts as row 0, so two loaded lines and the added one make 4, and the added row
    // is number 3.
    EXPECT_EQ(sheet.NumberRow(), 4);
    EXPECT_EQ(sheet.GetValue(1, "B") + sheet.GetValue(1, "C"), R"(b,csay "hi")");
    EXPECT_EQ(sheet.GetValue(2, 0) + '|' + sheet.GetValue(2, 1) + '|' + sheet.GetValue(2, 2), R"(ab"c,d"e||")");
    // The comma in "1,200" is dropped as a thousands separator: 1.5 + 1200 = 1201.5.
    EXPECT_EQ(sheet.GetFloat(3, "B") + sheet.GetFloat(3, "C"), 1201.5f);
    // Column names are matched with their case, and both an unknown column and a row past the end
    // give empty text instead of an error.
    EXPECT_EQ(sheet.GetValue(1, "name") + sheet.GetValue(5, "Name"), "");
}

TEST_F(GameRecords, TablesSkipRowsThatDoNotFit) {
    // The line ends are mixed on purpose. Levels must follow one another from 0, so "3,early" is
    // skipped because level 2 is due there, and the later "3,d" is the one kept.
    WriteResource("cow_configs.csv", "Level,Name\r0,a\r\n1,b\n3,early\n2,c\n3,d\n");
    // Only the last row counts: the first is not active and the second has no name.
    WriteResource("achievement_configs.csv", "Achievement,Active\nOff,0\n,1\nOn,1");
    // Five rows are written but only four are kept, as many as the record has upgrades. A maximum
    // of -1 stands for no limit and is read as INT32_MAX.
    WriteResource("upgrade_configs.csv", "Name,MaxLevel\na,-1\nb\nc\nd\ne");
    const auto tables = DataConfigMrg::Instance();
    EXPECT_EQ(tables->GetCowByLevel(3).m_name, "d");
    EXPECT_THROW(tables->GetCowByLevel(4), platform::OutOfRangeError);
    ASSERT_EQ(tables->achievementConfig().size(), 1u);
    EXPECT_EQ(tables->achievementConfig()[0].m_targetValue, 4);
    ASSERT_EQ(tables->upgradeConfig().size(), 4u);
    EXPECT_EQ(tables->upgradeConfig()[0].m_maxLevel, INT32_MAX);
}

// A blank line, even one of empty cells or one right below the header, counts for nothing: not for the game, not for
// the check and not for a scenario's {{TABLE ROW COLUMN}}.
TEST_F(GameRecords, ABlankLineCountsForNothing) {
    std::vector<std::string> lines =
        platform::Split(platform::ReadWholeFile(SourceFolder() / "_Game/Resources/cow_configs.csv"), '\n');
    // The later position is filled first, because inserting at 1 would move everything behind it
    // by one. The row of empty cells lands between levels 2 and 3, the empty line right below the
    // header.
    lines.insert(lines.begin() + 4, " ,,, ");
    lines.insert(lines.begin() + 1, "");
    WriteResource("cow_configs.csv", platform::Join(lines, "\n"));
    EXPECT_THAT(DataConfigMrg::CheckTables(), testing::IsEmpty());
    const auto tables = DataConfigMrg::Instance();
    ASSERT_EQ(tables->CowConfigs().size(), GameDefines::MAX_COWS);
    // Each name is looked up both by the scenario's row number and by the game's level, so a blank
    // line counted by just one of them would shift the names against each other.
    for (int level = 0; level < GameDefines::MAX_COWS; ++level) {
        EXPECT_EQ(TableCell({"cow_configs", std::to_string(level), "Name"}), tables->GetCowByLevel(level).m_name);
    }
}

// Without the shipped resources, one table is written and the others are missing.
class GameTablesAlone : public EngineTest {
protected:
    // This runs in the constructor, before the fixture's SetUp(). The list must hold at least two
    // folders, as erasing at its end is undefined.
    GameTablesAlone() { setup.resourceFolders.erase(setup.resourceFolders.begin() + 1); }
};

TEST_F(GameTablesAlone, AMissingTableIsNamed) {
    WriteResource("iap_configs.csv",
                  "Name,Icon,GemGain,BundleId,Desc\nPouch,gem_pack_small,60,kessor.dragons.gem1,Gems");
    // ElementsAre also fixes the order and allows nothing further, so the table that was written
    // must bring no complaint of its own.
    EXPECT_THAT(
        DataConfigMrg::CheckTables(),
        testing::ElementsAre("cow_configs.csv: expected this table among the game's resources, found no such file",
                             "achievement_configs.csv: expected this table among the game's resources, found "
                             "no such file",
                             "upgrade_configs.csv: expected this table among the game's resources, found no "
                             "such file"));
}

TEST_F(GameRecords, CoinAmountsAreCutNotRounded) {
    EXPECT_EQ(UtilsFunc::FormatCurrency(999999, true), "999,999");
    // Rounding would turn 1999999 into 2.0Mi and 4.99999e12 into 5000.0Bi; cutting keeps 1.9Mi and
    // 4999.9Bi.
    const std::pair<float, const char*> cases[] = {
        {12, "12"},
        {12345.5f, "12,345.5"},
        {1999999, "1.9Mi"},
        {1234567890.0f, "1.2Bi"},
        {4.99999e12f, "4999.9Bi"},
        // The cap's shortest text is "5E+12", but its digits are those of 4999999913984.
        {GameData::MAX_COIN, "4999.9Bi"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(UtilsFunc::FormatCurrency(value), text);
}

TEST_F(GameRecords, TheStoredFormIsExact) {
    const auto list = [](const char* value, int count) {
        return '[' + platform::Join(std::vector<std::string>(count, value), ",") + ']';
    };
    GameData data;
    // The whole text is compared, so the order of the members and the form of each number, such as
    // 840.0 for a whole float, belong to the format. Doubled braces are fmt's escape for single
    // ones, while {0}, {1} and {2} are the repeated lists.
    EXPECT_EQ(data.ToJson(),
              fmt::format(R"({{"version":2,"universeLevel":0,"boxDelay":100,"arrStatictisCows":{0},"arrCows":{0},)"
                          R"("arrBuyCows":{0},"arrUpgrades":[0,0,0,0],"pendingPets":1,"coin":840.0,"gem":0,)"
                          R"("lastCollectCoinTimeMS":1931083200000,"mergesDone":0,"purchasedCount":0,)"
                          R"("rainbowExpire":0,"motherCharge":32,"motherCount":0,"arrAchievementProcess":{1},)"
                          R"("arrAchievementDone":{2},"arrAchievementClaimed":{2},"showCPSText":true,)"
                          R"("notification":false,"adsType":0}})",
                          list("0", 24), list("0", 13), list("false", 13)));
    // An amount above the cap is stored as the cap: 1e13 becomes 5E+12.
    data.SetCoin(1e13f);
    EXPECT_THAT(data.ToJson(), HasSubstr(R"("coin":5E+12,)"));
    // The number is below 2^24, so a float holds it exactly, but it comes back unchanged only if
    // the text keeps all eight digits.
    data.SetCoin(12345678);
    EXPECT_EQ(GameData::FromJson(data.ToJson()).coin, 12345678);
}

TEST_F(GameRecords, ALoadedRecordIsRepairedAndARebornKeepsItsHistory) {
    GameData data = GameData::FromJson(R"({"coin":-5,"arrCows":[2000000000,-3],"arrBuyCows":null,"other":1,
        "arrStatictisCows":[7],"arrUpgrades":[0,99,1,1,1,1],"universeLevel":4,"arrAchievementDone":[true]})");
    // Values are brought into range and lists to their length: 2000000000 becomes 64, -3 becomes
    // 0, the null list gets 24 entries, and six upgrades are cut to four with 99 lowered to 8.
    // Text in place of a number is not repaired but throws while reading.
    data.Verify();
    EXPECT_EQ(data.coin, 0);
    EXPECT_EQ(std::pair(data.arrCows[0], data.arrCows[1]), std::pair(64, 0));
    EXPECT_EQ(data.arrBuyCows.size(), 24u);
    EXPECT_THAT(data.arrUpgrades, testing::ElementsAre(0, 8, 1, 1));
    EXPECT_THROW(GameData::FromJson(R"({"gem":"many"})"), platform::DataError);

    // The balance is taken first, so that the gain of 30 is checked whatever the player starts
    // with.
    const double gems = Gem::Value();
    data.Reborn();
    EXPECT_EQ(std::tuple(data.universeLevel, data.arrCows[0], data.coin), std::tuple(0, 0, 840));
    EXPECT_TRUE(data.arrStatictisCows[0] == 7 && data.arrAchievementDone[0]);
    EXPECT_EQ(Gem::Value(), gems + 30);
}

TEST_F(GameRecords, FacadesFollowThePlayerDataThroughADeletion) {
    Coin::AddValue(3, "test");
    Cash::SetValue(9);
    UserProperty::SetVip(1);
    EXPECT_EQ(std::tuple(Coin::Value(), Cash::Value(), UserProperty::Vip().AsInt()), std::tuple(3, 9, 1));
    kessor::LocalData::DeleteAll();
    // The facade must look its currency up anew: one kept from before the deletion would no longer
    // be the object that Get() returns.
    EXPECT_EQ(Coin::Currency(), kessor::UserCurrency::Get("Coin"));

    const auto timer = std::make_shared<kessor::SynchronizableTime>(77);
    int notices = 0;
    // Subscribers are found by the timer's number written as text. A single notice in all means
    // that subscribing and adding time do not both call the handler.
    UserProperty::Subscribe("77", {NoOwner, [&] { ++notices; }}, false);
    UserProperty::AddTimeBySecond(timer, 90);
    EXPECT_EQ(std::pair(notices, timer->DiffSeconds()), std::pair(1, 90.0));

    // A folder's sprites come in order, beginning with Poop1, and a sprite that does not exist
    // gives null.
    EXPECT_EQ(SpriteResourceManager::GetSprites("poop").front(), SpriteResourceManager::GetSprite("poop/Poop1"));
    EXPECT_FALSE(SpriteResourceManager::GetDiceSprite(1));
}

TEST_F(GameRecords, OnlySomePreferencesComeBack) {
    LocalPlayerProfile::SetPlayCount(5);
    LocalPlayerProfile::SetNextRate(5);
    LocalPlayerProfile::SetAdPriority(2);
    LocalPlayerProfile::SetLastRewardAds(9);
    LocalPlayerProfile::SaveProfile(true);
    // Text where a number belongs must read as 0 after the restart, not stop the start.
    Preferences::SetText("AdInterLastShow", "soon");
    Restart();

    EXPECT_TRUE(LocalPlayerProfile::CheckCanShowRating());
    EXPECT_FALSE(Preferences::HasKey("NextRate"));
    // The 9 is written into the saved profile, yet the accessor below gives 0 after the restart:
    // being stored does not mean being restored.
    EXPECT_EQ(Preferences::GetText("DataInfo"), R"({"m_coin":5,"m_ruby":20,"m_lastRewardAds":9})");
    EXPECT_EQ(LocalPlayerProfile::AdPriority() + LocalPlayerProfile::lastRewardAds(), 0);
    EXPECT_EQ(LocalPlayerProfile::AdInterLastShow(), 0);
}

TEST_F(GameRecords, JsonMembersAreReadForgivingly) {
    const auto node = JsonValue::Parse(R"({"f":"-2.5","x":"x7","t":"abc","n":2,"c":"FF8000"})");
    EXPECT_EQ(JsonHelper::GetFloat(node, "f"), -2.5f);
    // The digits after the letter count, giving 7, while text with no digits falls back to the
    // given 100: 7 + 100 = 107.
    EXPECT_EQ(JsonHelper::GetInt(node, "x") + JsonHelper::GetLong(node, "t", 100), 107);
    EXPECT_TRUE(JsonHelper::GetBool(node, "n"));
    // Six digits without a leading # are accepted, and the missing alpha is read as opaque.
    EXPECT_EQ(JsonHelper::GetColor(node, "c", {}).ToHtml(), "#ff8000ff");
}

TEST_F(GameRecords, TheClientSignsInAtTheFirstServerThatAnswers) {
    LoopbackServer closed;
    LoopbackServer server;
    server.Answer("//signinAnonymous", R"({"success":true,"data":{"localId":"a","onlineId":"b"}})");
    WriteResource("GameAssets/GameSettings.json", fmt::format(R"({{"$type":"GameSettings","ROOT_URLS":["{}","{}"]}})",
                                                              closed.Url("/"), server.Url("/")));
    // It is stopped only after its address is in the settings, so the first root leads to a server
    // that does not answer and the client has to go on to the second.
    closed.Stop();
    std::string early;
    // A call made before Init() is refused through its handler before PostAPI() returns; no frame
    // runs in between.
    GameServerAPI::Instance()->PostAPI("x", {}, {NoOwner, [&](const auto& error, const auto&) { early = error; }});
    EXPECT_EQ(early, "Not initialize yet");

    Time::SetScale(0); // so that a slow machine cannot use up the client's patience
    GameServerAPI::Instance()->Init();
    ASSERT_TRUE(RunUntilInRealTime([] { return !OnlinePlayerProfile::Instance()->dataInfo().m_bEmpty; }));
    // The double slash comes from a root that ends in "/" joined to a path that begins with one,
    // which is why the answer above is registered the same way.
    EXPECT_EQ(server.Requests()[0].target, "//ping");
    EXPECT_EQ(server.Requests()[1].Parameter("localId").size(), 36u);
    EXPECT_EQ(Preferences::GetText("onlineId"), "b");
}

} // namespace
