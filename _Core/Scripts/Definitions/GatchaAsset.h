#pragma once

#include "_Core/Scripts/Definitions/Currencies.h"
#include "_Core/Scripts/Definitions/Rewards.h"
#include "_Core/Scripts/Foundation/SingletonScriptObject.h"

namespace kessor {

enum class GatchaDrawMethod { Table, Reward };
ENUM_NAMES(GatchaDrawMethod, Table, Reward)

/// One prize of a game of chance.
struct BaseGatchaItemDetail : BaseData {
    BaseGatchaItemDetail() = default;
    explicit BaseGatchaItemDetail(std::string recordName)
        : BaseData(std::move(recordName)), reward(std::make_shared<RewardDetail>("")) {}
    void Describe(Fields& fields) override;

    std::shared_ptr<platform::Sprite> icon;
    int weight = 1000;
    float probability = 1; // for editors; the weight decides
    std::shared_ptr<RewardDetail> reward = std::make_shared<RewardDetail>();
    bool isBigReward = false;
};

/// A slice of a wheel.
struct SpinItemConfig : BaseGatchaItemDetail {
    using BaseGatchaItemDetail::BaseGatchaItemDetail;
};

/// One of nine boxes.
struct LuckyBoxConfig : BaseGatchaItemDetail {
    using BaseGatchaItemDetail::BaseGatchaItemDetail;
};

/// A prize wheel. Its limits are per day, and 0 means none.
struct SpinDetail : BaseData {
    using BaseData::BaseData;

    const SpinItemConfig* FindSpinItem(int itemId) const { return FindById(spinItems, itemId); }
    void Describe(Fields& fields) override;

    bool freePerDay = true;
    int multiSpin = 5;
    float multiSpinDiscount = 0.8f;
    PriceConfig cost;
    int limitSpinAmount = 0;
    Records<SpinItemConfig> spinItems;
    bool adsEnabled = false;
    int limitSpinWithAdsAmount = 0;
    int spinWithAdsInterval = 0; // seconds
    bool pointEnabled = false;
    std::shared_ptr<platform::Sprite> pointIcon;
    Records<PointReward> pointRewards;
    GatchaDrawMethod drawMethod = GatchaDrawMethod::Table;
};

/// A draw of nine boxes, each opened for `cost`.
struct LuckyBoxesDetail : BaseData {
    static constexpr int boxCount = 9;

    LuckyBoxesDetail() = default;
    /// Starts with nine empty boxes.
    explicit LuckyBoxesDetail(std::string recordName);
    void Describe(Fields& fields) override;

    PriceConfig cost;
    Records<LuckyBoxConfig> boxes;
    GatchaDrawMethod drawMethod = GatchaDrawMethod::Table;
};

/// The games of chance, and for how many days an event of each runs.
class GatchaAsset final : public SingletonScriptObject<GatchaAsset> {
public:
    const SpinDetail* FindSpin(int spinId) const { return FindById(spins, spinId); }
    const LuckyBoxesDetail* FindNineBoxes(int boxesId) const { return FindById(luckyBoxes, boxesId); }
    void Describe(Fields& fields) override;

    int spinDuration = 4;
    Records<SpinDetail> spins;
    int luckyBoxDuration = 4;
    Records<LuckyBoxesDetail> luckyBoxes;
};

} // namespace kessor
