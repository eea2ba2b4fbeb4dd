#include "_Core/Scripts/Definitions/GameDefinitionAsset.h"

#include "Platform/Core/Numbers.h"
#include "Platform/Graphics/Sprite.h"

#include <cmath>

namespace kessor {

namespace {

struct BuiltInFeatures {
    static std::shared_ptr<FeatureConfig> Make(std::string name) {
        auto feature = std::make_shared<FeatureConfig>(std::move(name));
        feature->canEditName = false;
        return feature;
    }

    std::shared_ptr<FeatureConfig> onlineReward = Make("OnlineReward");
    std::shared_ptr<FeatureConfig> achievement = Make("Achievement");
    std::shared_ptr<FeatureConfig> arena = Make("Arena");
    std::shared_ptr<FeatureConfig> gatcha = Make("Gatcha");
};

AppStatic<BuiltInFeatures> builtInFeatures;

} // namespace

const std::shared_ptr<FeatureConfig>& FeatureConfig::OnlineReward() {
    return builtInFeatures->onlineReward;
}

const std::shared_ptr<FeatureConfig>& FeatureConfig::Achievement() {
    return builtInFeatures->achievement;
}

const std::shared_ptr<FeatureConfig>& FeatureConfig::Arena() {
    return builtInFeatures->arena;
}

const std::shared_ptr<FeatureConfig>& FeatureConfig::Gatcha() {
    return builtInFeatures->gatcha;
}

void FeatureConfig::Describe(Fields& fields) {
    BaseData::Describe(fields);
    fields("displayName", displayName);
    fields("icon", icon);
    fields("uiTemplate", uiTemplate);
    fields("locked", locked);
    fields("unlockConditionId", unlockConditionId);
    fields("description", description);
    fields("canEditName", canEditName);
}

std::vector<const CurrencyDefinition*> GameDefinitionAsset::FindCurrenciesByType(CurrencyType type) const {
    return RecordsWhere(currencies, [type](const CurrencyDefinition& currency) { return currency.type == type; });
}

double GameDefinitionAsset::GetExchangeValue(int srcCurrency, int destCurrency, double valueGet) const {
    for (const CurrencyExchange& rate : currencyExchanges) {
        if (rate.srcCurrency != srcCurrency || rate.destCurrency != destCurrency) continue;
        const float cost = static_cast<float>(rate.srcValue * valueGet) / static_cast<float>(rate.destValue);
        return platform::Saturate<int>(std::ceil(cost));
    }
    return valueGet;
}

void GameDefinitionAsset::Init() {
    if (features.empty()) {
        features = {FeatureConfig::OnlineReward(), FeatureConfig::Achievement(), FeatureConfig::Arena(),
                    FeatureConfig::Gatcha()};
    }
    if (currencies.empty()) {
        SeedCurrency(kSeededCash, "Cash", CurrencyType::Hard);
        SeedCurrency(kSeededCoin, "Coin", CurrencyType::Soft);
    }
    if (actions.empty()) {
        SeedAction(ActionDefinition::kLoginDay, "Login Day", ActionParamType::None);
        SeedAction(ActionDefinition::kUseCurrency, "Use Currency", ActionParamType::Currency);
        SeedAction(ActionDefinition::kOpenChest, "Open Chest", ActionParamType::Chest);
        SeedAction(ActionDefinition::kCompleteQuestInGroup, "Complete Quest In Group", ActionParamType::QuestGroup);
        SeedAction(ActionDefinition::kCompleteTutorial, "Complete Tutorial", ActionParamType::Tutorial);
    }
    if (!FindAction(ActionDefinition::kGainCurrency)) {
        SeedAction(ActionDefinition::kGainCurrency, "Gain Currency", ActionParamType::Currency);
    }
}

void GameDefinitionAsset::SeedCurrency(int id, std::string name, CurrencyType type) {
    CurrencyDefinition& currency = *currencies.emplace_back(std::make_shared<CurrencyDefinition>());
    currency.id = id;
    currency.name = std::move(name);
    currency.type = type;
}

void GameDefinitionAsset::SeedAction(int id, std::string name, ActionParamType firstParameter) {
    ActionDefinition& action = *actions.emplace_back(std::make_shared<ActionDefinition>());
    action.id = id;
    action.name = std::move(name);
    action.deletable = false;
    action.paramTypes[0] = firstParameter;
}

void GameDefinitionAsset::Describe(Fields& fields) {
    fields("features", features);
    fields("currencies", currencies);
    fields("currencyExchanges", currencyExchanges);
    fields("actions", actions);
    fields("enums", enums);
    fields("locations", locations);
    fields("events", events);
    fields("categories", categories);
}

void NavigationPath::Describe(Fields& fields) {
    BaseData::Describe(fields);
    fields("gameEventId", gameEventId);
    fields.Names("game event", "gameEventId", gameEventId);
    fields("delayTime", delayTime);
}

void NavigationData::Describe(Fields& fields) {
    BaseData::Describe(fields);
    fields("paths", paths);
}

void NavigationAsset::Describe(Fields& fields) {
    fields("navigationDatas", navigationDatas);
}

} // namespace kessor
