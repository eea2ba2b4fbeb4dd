/*
 * Repairs, resets and stores the player's save record. ToJson and FromJson share the field list in
 * Describe, and the constructor's values stand in for whatever a stored text lacks. FromJson
 * bounds only the coins; array lengths and the other ranges are the work of Verify, a separate
 * call that must come before code indexes loaded arrays by level or type. Gems in play live in the
 * Gem currency, outside the record.
 */
#include "_Game/Scripts/Gameplay/GameData.h"

#include "_Game/Scripts/Gameplay/UtilsFunc.h"
#include "_Game/Scripts/_gen/Currencies/Gem.h"

#include <algorithm>

namespace {

constexpr int rebornGems = 30;

// Far beyond any play, yet small enough that counting on and adding up cannot overflow.
constexpr int largestCount = 1'000'000'000;
constexpr int mostUltimateCopies = 1'000'000;
// Rewards may overfill an area a little.
constexpr int mostOnTheField = 4 * GameDefines::MAX_OBJECT_PER_MAP;

/// "840.0", "12.5", "1.234567E+07".
std::string CoinText(float coin) {
    const auto number = platform::DecimalDigits::Of(coin);
    // The point counts the digits before the decimal point: 840 has 3 and becomes "840.0", while
    // 12,345,670 has 8 and takes the exponent form with 8 - 1 = 7.
    if (number.point <= 7) {
        const std::string text = platform::ToText(coin);
        return text.find_first_of(".E") == std::string::npos ? text + ".0" : text;
    }
    return fmt::format("{}{}{}{}E+{:02}", number.negative ? "-" : "", number.digits.front(),
                       number.digits.size() > 1 ? "." : "", number.digits.substr(1), number.point - 1);
}

} // namespace

// Income counts from the moment of creation; Reborn relies on this too when it copies the stamp of
// a fresh record.
GameData::GameData()
    : arrStatictisCows(LevelPlaces), arrCows(LevelPlaces), arrBuyCows(LevelPlaces), arrUpgrades(UpgradeType::Count),
      lastCollectCoinTimeMS(UtilsFunc::NowMS()), arrAchievementProcess(AchievementType::Count),
      arrAchievementDone(AchievementType::Count), arrAchievementClaimed(AchievementType::Count) {}

void GameData::SetCoin(float value) {
    // NaN fails the test as well and becomes 0; 6e12 is cut to MAX_COIN.
    SetGold(value > 0 ? std::min(value, MAX_COIN) : 0);
}

void GameData::SetGold(float val) {
    coin = val;
    m_bHasChanged = true;
}

// Takes the field, the coins and the timers back to their new-game values. Upgrades, achievements,
// statistics and lifetime counts are left as they are.
void GameData::Reborn() {
    const GameData fresh;
    universeLevel = (universeLevel + 1) % GameDefines::MAX_GOD;
    boxDelay = fresh.boxDelay;
    pendingPets = fresh.pendingPets;
    arrCows = fresh.arrCows;
    arrBuyCows = fresh.arrBuyCows;
    rainbowExpire = 0;
    coin = fresh.coin;
    Gem::AddValue(rebornGems);
    lastCollectCoinTimeMS = fresh.lastCollectCoinTimeMS;
    motherCharge = fresh.motherCharge;
    m_bHasChanged = true;
}

void GameData::Verify() {
    const auto resize = [this](std::vector<int>& array, int length) {
        m_bHasChanged |= std::ssize(array) != length;
        array.resize(length);
    };
    for (auto* array : {&arrStatictisCows, &arrCows, &arrBuyCows}) resize(*array, LevelPlaces);
    resize(arrUpgrades, UpgradeType::Count);
    arrAchievementProcess.resize(AchievementType::Count);
    arrAchievementDone.resize(AchievementType::Count);
    arrAchievementClaimed.resize(AchievementType::Count);

    // The type_identity_t takes the bounds out of type deduction, so a plain 0 also fits the
    // 64-bit stamps.
    const auto bound = []<class T>(T& value, std::type_identity_t<T> lowest, std::type_identity_t<T> highest) {
        value = platform::Clamp(value, lowest, highest);
    };
    for (int level = 0; level < LevelPlaces; ++level) {
        const bool exists = level < GameDefines::MAX_COWS;
        // Levels 0 to 17 hold up to 4 * 16 = 64, levels 18 to 22 up to 1,000,000, and the spare
        // place 23 is forced to 0.
        bound(arrCows[level], 0,
              !exists                                   ? 0
              : level < GameDefines::FirstUltimateLevel ? mostOnTheField
                                                        : mostUltimateCopies);
        bound(arrStatictisCows[level], 0, exists ? largestCount : 0);
        bound(arrBuyCows[level], 0, exists ? largestCount : 0);
    }
    for (int type = 0; type < UpgradeType::Count; ++type) bound(arrUpgrades[type], 0, HighestUpgradeLevels[type]);
    for (int* count : {&gem, &mergesDone, &purchasedCount, &motherCount}) bound(*count, 0, largestCount);
    for (int& progress : arrAchievementProcess) progress = std::max(0, progress);
    for (std::int64_t* stamp : {&lastCollectCoinTimeMS, &rainbowExpire}) {
        bound(*stamp, 0, DateTime::Latest().UnixMilliseconds());
    }
    bound(universeLevel, 0, GameDefines::MAX_GOD - 1);
    bound(pendingPets, 0, mostOnTheField);
    bound(boxDelay, -60'000, 60'000);
    // The lower end is -1, not 0, so that a prompt still waiting survives the repair.
    bound(motherCharge, -1, GameDefines::MOTHER_MAX_CHARGE);
}

void GameData::ConvertGemToNewCurrency() const {
    Gem::SetValue(gem);
}

std::string GameData::ToJson() const {
    const JsonValue record = platform::ToJson(*this);
    std::vector<std::string> members;
    for (const auto& [name, value] : record.AsObject()) {
        // Member names are written without escaping, so Describe may use only plain ones.
        members.push_back(fmt::format("\"{}\":{}", name, name == "coin" ? CoinText(coin) : value.ToString()));
    }
    return '{' + platform::Join(members, ",") + '}';
}

GameData GameData::FromJson(std::string_view text) {
    auto data = platform::FromJson<GameData>(JsonValue::Parse(text), platform::Strictness::Stored, "GameData");
    // Going through SetCoin also means that a loaded record comes back marked as changed.
    data.SetCoin(data.coin);
    return data;
}

// The names are the keys of stored records: after a rename the old value would no longer reach its
// field. The changed mark is not listed, so it is never stored.
void GameData::Describe(Fields& fields) {
    fields("version", version);
    fields("universeLevel", universeLevel);
    fields("boxDelay", boxDelay);
    fields("arrStatictisCows", arrStatictisCows);
    fields("arrCows", arrCows);
    fields("arrBuyCows", arrBuyCows);
    fields("arrUpgrades", arrUpgrades);
    fields("pendingPets", pendingPets);
    fields("coin", coin);
    fields("gem", gem);
    fields("lastCollectCoinTimeMS", lastCollectCoinTimeMS);
    fields("mergesDone", mergesDone);
    fields("purchasedCount", purchasedCount);
    fields("rainbowExpire", rainbowExpire);
    fields("motherCharge", motherCharge);
    fields("motherCount", motherCount);
    fields("arrAchievementProcess", arrAchievementProcess);
    fields("arrAchievementDone", arrAchievementDone);
    fields("arrAchievementClaimed", arrAchievementClaimed);
    fields("showCPSText", showCPSText);
    fields("notification", notification);
    fields("adsType", adsType);
}
