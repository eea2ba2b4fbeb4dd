#pragma once

#include "Platform/Services/Store.h"
#include "_Core/Scripts/Definitions/BaseGroupAsset.h"
#include "_Core/Scripts/Definitions/Ids.h"
#include "_Core/Scripts/Definitions/LayeredTable.h"
#include "_Core/Scripts/Definitions/Rewards.h"
#include "_Core/Scripts/Definitions/ValueConfigs.h"

#include <functional>

namespace kessor {

struct IAPPackageGroupLayer;

/// Something sold through the platform's store.
struct IAPPackage : BaseData {
    IAPPackage() = default;
    /// Starts with one empty reward set.
    IAPPackage(std::string recordName, int shelfId);

    /// The id under which the store sells it.
    const std::string& ProductId() const;
    std::string ToString() const override { return name + " - " + productId; }
    void Describe(Fields& fields) override;

    int groupId = 0;
    std::string productId; // when the stores share their product ids
    std::string androidProductId;
    std::string iosProductId;
    float effectiveValue = 0;
    std::shared_ptr<platform::Sprite> icon;
    std::string displayName;
    std::string description;
    Ref<SceneObject> customTemplate;
    platform::ProductType type = platform::ProductType::Consumable;
    int quantity = -1; // purchases per refresh of the shelf; -1: unlimited
    bool activeOnLoad = true;
    bool free = false;
    bool promotedOnActive = false;
    bool randomOnActive = false; // its random items are drawn once, on activation
    bool showAlways = false;     // a limited refresh always offers it
    std::string promotionProductId;
    std::string promotionTitle;
    std::string promotionDescription;
    std::shared_ptr<platform::Sprite> promotionIcon;
    int promotionDuration = 300; // minutes
    std::shared_ptr<platform::Sprite> decorBackground;
    std::string decorContent;
    int saleOff = 0;
    bool useMultiRewards = false; // activation picks one of the reward sets at random
    Records<RewardDetail> rewards;
    std::string trackingId;
};

/// A shelf of the store.
struct IAPPackageGroup : BaseData {
    using BaseData::BaseData;
    void Describe(Fields& fields) override;

    bool x2FirstBuy = false; // the first purchase of each package pays double
    RefreshConfig refreshConfig;
    bool layerEnabled = false; // for editors; the table's own switch decides
    bool sync = false;
};

enum class TriggerType { AllConditionsMatched, AnyConditionMatched };
ENUM_NAMES(TriggerType, AllConditionsMatched, AnyConditionMatched)

enum class Scope { UserStat, UserCurrency };
ENUM_NAMES(Scope, UserStat, UserCurrency)

/// A test of one of the player's stats or currencies.
struct IAPTriggerCondition : ComparableValueInt {
    void Describe(Fields& fields);

    Scope scope = Scope::UserStat;
};

/// The packages for players whose stats pass all the tests.
struct IAPTriggerTargetedContent : Cloneable {
    void Describe(Fields& fields) override;

    std::string name;
    std::vector<ComparableValueInt> userStats;
    std::vector<IAPPackageId> contents;
};

/// An offer that the player's actions arm, and that is made when the player next enters a location.
struct IAPTrigger : BaseData {
    using BaseData::BaseData;

    /// `valueOf` gives the player's value of what a condition tests; without one the condition fails.
    /// No conditions hold under either trigger type.
    bool ConditionsHold(const std::function<std::optional<int>(const IAPTriggerCondition&)>& valueOf) const;
    void Describe(Fields& fields) override;

    int locationId = -1;
    int frequences = 1;   // how many of `actions` arm it
    int sessionEvent = 1; // offers per session
    TriggerType triggerType = TriggerType::AllConditionsMatched;
    bool userTargeted = false;
    std::vector<IAPPackageId> nonTargetedPackageIds;
    Records<IAPTriggerTargetedContent> targetedContents;
    std::vector<IAPTriggerCondition> conditions;
    std::vector<int> actions;
};

/// The store's packages, grouped into shelves, and the triggers that offer them.
class IAPPackageAsset final : public BaseGroupAsset<IAPPackageAsset, IAPPackage, IAPPackageGroup>, public LayeredTable {
public:
    int GetGroupId(const IAPPackage& package) const override { return package.groupId; }

    std::vector<const IAPPackage*> Packages() const { return Datas(); }
    using BaseGroupAsset::Find;
    /// By its own product id or its promotion's. The empty id, which a package without either has, finds nothing.
    const IAPPackage* Find(std::string_view productId) const;
    /// Follows one link at most.
    const IAPPackageGroupLayer* GetIAPGroupLayer(int layerId, int groupId) const;

    void Describe(Fields& fields) override;

    Records<IAPTrigger> triggers;
};

} // namespace kessor
