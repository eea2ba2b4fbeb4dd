#pragma once

#include "_Core/Scripts/Base/PropertyDefinitions.h"
#include "_Core/Scripts/Definitions/Actions.h"
#include "_Core/Scripts/Definitions/Currencies.h"
#include "_Core/Scripts/Foundation/SingletonScriptObject.h"

namespace kessor {

/// A part of the game that can start locked and be opened by an unlock condition.
struct FeatureConfig : BaseData {
    /// The features of a game that authors none. Their ids are drawn anew on every run.
    static const std::shared_ptr<FeatureConfig>& OnlineReward();
    static const std::shared_ptr<FeatureConfig>& Achievement();
    static const std::shared_ptr<FeatureConfig>& Arena();
    static const std::shared_ptr<FeatureConfig>& Gatcha();

    using BaseData::BaseData;
    void Describe(Fields& fields) override;

    std::string displayName;
    std::shared_ptr<platform::Sprite> icon;
    Ref<SceneObject> uiTemplate;
    bool locked = false;
    int unlockConditionId = -1;
    std::string description;
    bool canEditName = true;
};

/// A message for the screens' navigation; its name is the message's text.
struct GameEvent : BaseData {
    using BaseData::BaseData;
};

/// A place in the game that the player can enter, and at which an offer can be made.
struct LocationDefinition : BaseDefinition {
    using BaseDefinition::BaseDefinition;
};

/// The root table of a game's content. Lists that the designers left empty are seeded with built-in records.
class GameDefinitionAsset final : public SingletonScriptObject<GameDefinitionAsset> {
public:
    /// The ids of the seeded currencies. Saved balances and timers are keyed by them.
    static constexpr int kSeededCash = 101;
    static constexpr int kSeededCoin = 102;

    const CurrencyDefinition* FindCurrency(int id) const { return FindById(currencies, id); }
    const CurrencyDefinition* FindCurrencyByName(std::string_view name) const { return FindByName(currencies, name); }
    std::vector<const CurrencyDefinition*> FindCurrenciesByType(CurrencyType type) const;
    const ActionDefinition* FindAction(int id) const { return FindById(actions, id); }
    const EnumDefinition* FindEnum(int id) const { return FindById(enums, id); }
    const FeatureConfig* FindFeature(int featureId) const { return FindById(features, featureId); }
    const FeatureConfig* FindFeature(std::string_view featureName) const { return FindByName(features, featureName); }
    const GameEvent* FindGameEvent(int id) const { return FindById(events, id); }

    /// What `valueGet` of the destination currency costs in the source currency, rounded up. Without an exchange rate
    /// it is `valueGet` itself.
    double GetExchangeValue(int srcCurrency, int destCurrency, double valueGet) const;

    void Init() override;
    void Describe(Fields& fields) override;

    Records<FeatureConfig> features;
    Records<CurrencyDefinition> currencies;
    std::vector<CurrencyExchange> currencyExchanges;
    Records<ActionDefinition> actions;
    Records<EnumDefinition> enums;
    Records<LocationDefinition> locations;
    Records<GameEvent> events;
    std::vector<std::string> categories;

private:
    void SeedCurrency(int id, std::string name, CurrencyType type);
    void SeedAction(int id, std::string name, ActionParamType firstParameter);
};

/// One step of a way through the screens: a game event, sent after a delay in seconds.
struct NavigationPath : BaseData {
    using BaseData::BaseData;
    void Describe(Fields& fields) override;

    int gameEventId = 0;
    float delayTime = 0;
};

/// A way through the screens, such as the one from a quest to the place where it is done.
struct NavigationData : BaseData {
    using BaseData::BaseData;
    void Describe(Fields& fields) override;

    Records<NavigationPath> paths;
};

/// Every authored way through the screens.
class NavigationAsset final : public SingletonScriptObject<NavigationAsset> {
public:
    const NavigationData* FindNavigationData(int id) const { return FindById(navigationDatas, id); }
    void Describe(Fields& fields) override;

    Records<NavigationData> navigationDatas;
};

} // namespace kessor
