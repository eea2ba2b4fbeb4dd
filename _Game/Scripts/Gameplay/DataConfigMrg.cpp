#include "_Game/Scripts/Gameplay/DataConfigMrg.h"

#include "Platform/Scene/Scene.h"
#include "_Game/Scripts/Gameplay/CSVSheet.h"

namespace {

CSVSheet ReadTable(std::string_view name) {
    CSVSheet sheet;
    sheet.LoadResource(name);
    return sheet;
}

} // namespace

Ref<DataConfigMrg> DataConfigMrg::Instance() {
    Ref<DataConfigMrg>& instance = *s_instance;
    if (!instance) instance = platform::Scene::FindFirst<DataConfigMrg>();
    if (!instance) {
        instance = SceneObject::Create("DataConfigMrg")->Add<DataConfigMrg>();
        instance->Init();
    }
    return instance;
}

void DataConfigMrg::Init() {
    LoadCows();
    LoadAchievements();
    LoadUpgrades();
    LoadGemPacks();
}

const CowConfig& DataConfigMrg::GetCowByLevel(int level) const {
    if (level < 0 || level >= std::ssize(m_cowConfigs)) {
        throw platform::OutOfRangeError(fmt::format("There is no creature of level {}", level));
    }
    return m_cowConfigs[level];
}

void DataConfigMrg::LoadCows() {
    m_cowConfigs.clear();
    const CSVSheet sheet = ReadTable("cow_configs");
    for (int row = 1; row < sheet.NumberRow(); ++row) {
        const int level = sheet.GetInt(row, "Level");
        if (level >= GameDefines::MAX_COWS || level != std::ssize(m_cowConfigs)) continue;
        m_cowConfigs.push_back({
            .m_level = level,
            .m_name = sheet.GetValue(row, "Name"),
            .m_location = sheet.GetValue(row, "Location"),
            .m_cps = sheet.GetFloat(row, "CPS"),
            .m_scale = sheet.GetFloat(row, "Scale"),
            .m_size = sheet.GetValue(row, "Size"),
            .m_costGold = sheet.GetFloat(row, "CostGold"),
            .m_costGem = sheet.GetInt(row, "CostGem"),
            .m_poopLevel = sheet.GetInt(row, "PoopLevel"),
            .m_assX = sheet.GetInt(row, "AssX"),
            .m_assY = sheet.GetInt(row, "AssY"),
            .m_description = sheet.GetValue(row, "Description"),
        });
    }
}

void DataConfigMrg::LoadAchievements() {
    m_achievementConfig.clear();
    const CSVSheet sheet = ReadTable("achievement_configs");
    for (int row = 1; row < sheet.NumberRow(); ++row) {
        if (sheet.GetValue(row, "Achievement").empty() || sheet.GetInt(row, "Active") == 0) continue;
        m_achievementConfig.push_back({
            .m_name = sheet.GetValue(row, "Achievement"),
            .m_condition = sheet.GetValue(row, "condition"),
            .m_comment = sheet.GetValue(row, "comment"),
            .m_targetValue = sheet.GetInt(row, "TargetValue"),
            .m_rewardRuby = sheet.GetInt(row, "RewardRuby"),
        });
    }
    if (m_achievementConfig.empty()) throw platform::ContentError("achievement_configs: no row is active");
    m_achievementConfig[AchievementType::Biologist].m_targetValue = static_cast<int>(m_cowConfigs.size());
}

void DataConfigMrg::LoadUpgrades() {
    m_upgradeConfig.clear();
    const CSVSheet sheet = ReadTable("upgrade_configs");
    for (int row = 1; row < sheet.NumberRow() && std::ssize(m_upgradeConfig) < UpgradeType::Count; ++row) {
        if (sheet.GetValue(row, "Name").empty()) continue;
        const int maxLevel = sheet.GetInt(row, "MaxLevel");
        m_upgradeConfig.push_back({
            .m_name = sheet.GetValue(row, "Name"),
            .m_icon = sheet.GetValue(row, "Icon"),
            .m_petUnlock = sheet.GetInt(row, "PetUnlock"),
            .m_baseCostGold = sheet.GetInt(row, "BaseCoinPrice"),
            .m_baseCostGem = sheet.GetInt(row, "BaseRubyPrice"),
            .m_initDesc = sheet.GetValue(row, "InitDesc"),
            .m_upgradeDesc = sheet.GetValue(row, "UpgradeDesc"),
            .m_newDesc = sheet.GetValue(row, "NewDesc"),
            .m_maxLevel = maxLevel < 0 ? INT32_MAX : maxLevel,
        });
    }
}

void DataConfigMrg::LoadGemPacks() {
    m_iapConfigs.clear();
    const CSVSheet sheet = ReadTable("iap_configs");
    for (int row = 1; row < sheet.NumberRow(); ++row) {
        if (sheet.GetValue(row, "Name").empty()) continue;
        m_iapConfigs.push_back({
            .m_name = sheet.GetValue(row, "Name"),
            .m_icon = sheet.GetValue(row, "Icon"),
            .m_gemGain = sheet.GetInt(row, "GemGain"),
            .m_bundleId = sheet.GetValue(row, "BundleId"),
            .m_desc = sheet.GetValue(row, "Desc"),
        });
    }
}
