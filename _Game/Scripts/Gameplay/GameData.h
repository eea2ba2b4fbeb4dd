#pragma once

#include "_Core/Scripts/Engine.h"
#include "_Game/Scripts/Gameplay/GameDefines.h"

/// Everything about the merge game that outlasts a run. The rules change the fields in place and then set the changed
/// mark, which decides whether the next periodic save writes. Time stamps are those of UtilsFunc::NowMS.
class GameData {
public:
    static constexpr float MAX_COIN = 5e12f;
    /// One more than there are levels; the last place stays 0.
    static constexpr int LevelPlaces = 24;
    /// What can be bought, whatever the upgrade table says.
    static constexpr int HighestUpgradeLevels[UpgradeType::Count] = {0, 8, 8, 4};

    GameData();

    int version = GameDefines::SAVE_VERSION;
    /// The reborn count.
    int universeLevel = 0;
    /// Milliseconds until the next crate.
    int boxDelay = 100;
    /// By level: creatures ever obtained, owned now, and bought since the last reborn.
    std::vector<int> arrStatictisCows;
    std::vector<int> arrCows;
    std::vector<int> arrBuyCows;
    std::vector<int> arrUpgrades;
    /// Crates that wait to be opened.
    int pendingPets = 1;
    float coin = 840;
    /// A copy of the gem currency, for the stored form only.
    int gem = 0;
    /// Income has been credited up to here.
    std::int64_t lastCollectCoinTimeMS = 0;
    int mergesDone = 0;
    int purchasedCount = 0;
    /// When the income doubler ends.
    std::int64_t rainbowExpire = 0;
    /// Merges left until the fusion bonus; -1 while its prompt waits.
    int motherCharge = GameDefines::MOTHER_MAX_CHARGE;
    int motherCount = 0;
    std::vector<int> arrAchievementProcess;
    std::vector<bool> arrAchievementDone;
    std::vector<bool> arrAchievementClaimed;
    bool showCPSText = true;
    bool notification = false;
    int adsType = 0;

    /// Holds the value within 0 and MAX_COIN, and sets the changed mark.
    void SetCoin(float value);
    /// These three set the mark but know no bounds.
    void GainGold(float val) { SetGold(coin + val); }
    void PayGold(float val) { SetGold(coin - val); }
    void SetGold(float val);

    bool IsChanged() const { return m_bHasChanged; }
    void SetChanged(bool b) { m_bHasChanged = b; }

    /// Clears the field for the next cycle and pays its gems.
    void Reborn();
    /// Gives the arrays their lengths, and brings numbers that no play can produce back into range.
    void Verify();
    void ConvertGemToNewCurrency() const;

    /// The stored form.
    std::string ToJson() const;
    /// Absent members keep their new-game values. Raises FormatError or DataError for a text that is no record.
    static GameData FromJson(std::string_view text);

    void Describe(Fields& fields);

private:
    bool m_bHasChanged = false;
};
