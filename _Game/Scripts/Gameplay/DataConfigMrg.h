#pragma once

#include "_Core/Scripts/Engine.h"
#include "_Game/Scripts/Gameplay/GameDefines.h"

class CSVSheet;

/// One creature level.
struct CowConfig {
    int m_level = 0;
    std::string m_name;
    std::string m_location;
    float m_cps = 0;
    float m_scale = 0;
    std::string m_size;
    float m_costGold = 0;
    int m_costGem = 0;
    /// The level of its coin drops; -1 for a creature that drops none by itself.
    int m_poopLevel = 0;
    int m_assX = 0;
    int m_assY = 0;
    std::string m_description;
};

struct AchievementConfig {
    std::string m_name;
    /// What the player is told to do.
    std::string m_condition;
    std::string m_comment;
    /// -1 for one that an event unlocks.
    int m_targetValue = 0;
    int m_rewardRuby = 0;
};

struct UpgradeConfig {
    std::string m_name;
    std::string m_icon;
    /// Available from this highest owned level on.
    int m_petUnlock = 0;
    int m_baseCostGold = 0;
    int m_baseCostGem = 0;
    std::string m_initDesc;
    std::string m_upgradeDesc;
    /// A pattern: {0} is the present value and {1} the next.
    std::string m_newDesc;
    int m_maxLevel = 0;
};

struct IapConfig {
    std::string m_name;
    std::string m_icon;
    int m_gemGain = 0;
    std::string m_bundleId;
    std::string m_desc;
};

/// Holds the game's four tables for the life of the scene that first asked for them. Never place one in a scene: it
/// would be adopted without loading anything.
class DataConfigMrg : public Component {
public:
    static Ref<DataConfigMrg> Instance();

    void Init();

    const std::vector<CowConfig>& CowConfigs() const { return m_cowConfigs; }
    const std::vector<AchievementConfig>& achievementConfig() const { return m_achievementConfig; }
    const std::vector<UpgradeConfig>& upgradeConfig() const { return m_upgradeConfig; }
    const std::vector<IapConfig>& iapConfigs() const { return m_iapConfigs; }

    /// Raises OutOfRangeError for a level that the table lacks.
    const CowConfig& GetCowByLevel(int level) const;

    /// Reads the four tables as Init does, and names whatever the game would take wrongly without a word: what a
    /// play through would only show as a zero, a missing creature or an achievement counted by another's rule.
    static std::vector<std::string> CheckTables();

private:
    static std::vector<CowConfig> ReadCows(const CSVSheet& sheet);
    static std::vector<AchievementConfig> ReadAchievements(const CSVSheet& sheet, std::size_t cows);
    static std::vector<UpgradeConfig> ReadUpgrades(const CSVSheet& sheet);
    static std::vector<IapConfig> ReadGemPacks(const CSVSheet& sheet);

    static inline AppStatic<Ref<DataConfigMrg>> s_instance;

    std::vector<CowConfig> m_cowConfigs;
    std::vector<AchievementConfig> m_achievementConfig;
    std::vector<UpgradeConfig> m_upgradeConfig;
    std::vector<IapConfig> m_iapConfigs;
};
