#pragma once

/// The ids of the sample content in Tests/Gallery/GameAssets.
namespace gallery {

// Currencies. Energy grows back by itself; 1 Gem buys 100 Coins.
inline constexpr int Cash = 101;
inline constexpr int Coin = 102;
inline constexpr int Gem = 103;
inline constexpr int Energy = 104;
inline constexpr int Ticket = 105;

// Stats. A progression, a layer group and an unlock group have the id of their stat.
inline constexpr int KeeperLevel = 201;
inline constexpr int Experience = 202;
inline constexpr int ShownKeeperLevel = 203;
inline constexpr int ShownExperience = 204;
inline constexpr int Trophies = 205;
inline constexpr int TrophyPass = 206;
inline constexpr int League = 207;
inline constexpr int Merges = 208;
inline constexpr int LoginStreak = 209;
inline constexpr int SeasonPoints = 210;
inline constexpr int SeasonPass = 211;
inline constexpr int Luck = 212;
inline constexpr int Vip = 2116210186;

// Attributes and times of the profile
inline constexpr int UserId = 301;
inline constexpr int Name = 302;
inline constexpr int Language = 303;
inline constexpr int FreeGiftTime = 304;

// Features. The arena opens at keeper level 3, the games of chance at level 2.
inline constexpr int OnlineRewardFeature = 401;
inline constexpr int AchievementFeature = 402;
inline constexpr int ArenaFeature = 403;
inline constexpr int GatchaFeature = 404;

// The game's own action, enumeration, locations, game events and way through the screens
inline constexpr int MergeAction = 451;
inline constexpr int RarityEnum = 452;
inline constexpr int MeadowLocation = 453;
inline constexpr int ShopLocation = 454;
inline constexpr int GoHomeEvent = 455;
inline constexpr int OpenShopEvent = 456;
inline constexpr int WayToShop = 457;

// Item kinds. Relics start locked.
inline constexpr int SupplyKind = 501;
inline constexpr int GearKind = 502;
inline constexpr int RelicKind = 503;

// Properties of gear. Star is distinct, and Power is saved with the item.
inline constexpr int PowerStat = 511;
inline constexpr int StarStat = 512;
inline constexpr int LoreAttribute = 513;
inline constexpr int PortraitAsset = 514;
inline constexpr int RepairedWithRef = 515;
inline constexpr int RarityProperty = 516;
inline constexpr int ForgeTime = 517;

// Items
inline constexpr int Potion = 551;
inline constexpr int Scroll = 552;
inline constexpr int Sword = 553;
inline constexpr int Shield = 554;
inline constexpr int Crown = 555;

// Random tables. Treasure draws from the gear table.
inline constexpr int GearTable = 581;
inline constexpr int TreasureTable = 582;

// Chests. The golden one has layers.
inline constexpr int WoodenChest = 601;
inline constexpr int GoldenChest = 602;

// Unlock conditions and contents
inline constexpr int Level2Condition = 651;
inline constexpr int Level3Condition = 652;
inline constexpr int Level5Condition = 653;
inline constexpr int GatchaUnlock = 654;
inline constexpr int ArenaUnlock = 655;
inline constexpr int CrownUnlock = 656;

// Layers, from keeper level 1, 5 and 8. The last links to the second for packages and the battle pass.
inline constexpr int NoviceLayer = 701;
inline constexpr int VeteranLayer = 702;
inline constexpr int MasterLayer = 703;

// Quest groups
inline constexpr int DailyQuests = 801;
inline constexpr int StoryQuests = 802;
inline constexpr int SlotQuests = 803;

// Quests
inline constexpr int LoginQuest = 811;
inline constexpr int SpendCoinsQuest = 812;
inline constexpr int OpenChestQuest = 813;
inline constexpr int BusyKeeperQuest = 814;
inline constexpr int FirstMergesQuest = 815;
inline constexpr int ReachLevel3Quest = 816;
inline constexpr int EarnCoinsQuest = 817;
inline constexpr int SpendEnergyQuest = 818;
inline constexpr int SlotMergeQuest = 819;

// Shops, and their kinds
inline constexpr int CoinShop = 901;
inline constexpr int MarketShop = 902;
inline constexpr int ChestShop = 903;
inline constexpr int CoinShopKind = 904;
inline constexpr int MarketShopKind = 905;
inline constexpr int ChestShopKind = 906;

// Shop offers. The last two belong to the layers.
inline constexpr int CoinPileOffer = 921;
inline constexpr int CoinHoardOffer = 922;
inline constexpr int EnergyOffer = 923;
inline constexpr int PotionOffer = 924;
inline constexpr int ScrollOffer = 925;
inline constexpr int SwordOffer = 926;
inline constexpr int MysteryGearOffer = 927;
inline constexpr int WoodenChestOffer = 928;
inline constexpr int GoldenChestOffer = 929;
inline constexpr int TicketOffer = 930;
inline constexpr int VeteranCoinOffer = 931;
inline constexpr int MasterCoinOffer = 932;

// Store shelves
inline constexpr int GemShelf = 1001;
inline constexpr int DailyShelf = 1002;
inline constexpr int SpecialShelf = 1003;

// Packages, and the trigger that offers the starter pack
inline constexpr int SmallGemPack = 1011;
inline constexpr int LargeGemPack = 1012;
inline constexpr int FreeGiftPack = 1013;
inline constexpr int SupplyPack = 1014;
inline constexpr int SurprisePack = 1015;
inline constexpr int StarterPack = 1016;
inline constexpr int SeasonPassPack = 1017;
inline constexpr int StarterTrigger = 1018;

// Games of chance
inline constexpr int Wheel = 1101;
inline constexpr int LuckyBoxes = 1102;

// Achievement groups and achievements
inline constexpr int BreederAchievements = 1201;
inline constexpr int ChampionAchievements = 1202;
inline constexpr int Merge10Achievement = 1203;
inline constexpr int Merge100Achievement = 1204;
inline constexpr int Trophies100Achievement = 1205;
inline constexpr int Level5Achievement = 1206;

// Ad offers, and their group
inline constexpr int DailyAds = 1301;
inline constexpr int CoinAdOffer = 1302;
inline constexpr int ChestAdOffer = 1303;

// Tutorials. The second depends on the first.
inline constexpr int WelcomeTutorial = 1401;
inline constexpr int ShopTutorial = 1402;

// Tutorial steps
inline constexpr int GreetingStep = 1411;
inline constexpr int FirstTapStep = 1412;
inline constexpr int WellDoneStep = 1413;
inline constexpr int OpenShopStep = 1414;
inline constexpr int BuyStep = 1415;

// Each of these is the first of a run of consecutive ids.
inline constexpr int FirstLevelMilestone = 2001;
inline constexpr int FirstTrophyMilestone = 2101;
inline constexpr int FirstLeagueMilestone = 2201;
inline constexpr int FirstStreakMilestone = 2301;
inline constexpr int FirstWheelSlice = 2401;
inline constexpr int FirstLuckyBox = 2501;
inline constexpr int FirstOnlineStep = 2601;
inline constexpr int FirstOnlineReward = 2701;

} // namespace gallery
