#include "_Core/Scripts/Definitions/GatchaAsset.h"

#include "Platform/Graphics/Sprite.h"

namespace kessor {

void BaseGatchaItemDetail::Describe(Fields& fields) {
    BaseData::Describe(fields);
    fields("icon", icon);
    fields("weight", weight);
    fields("probability", probability);
    fields("reward", reward);
    fields("isBigReward", isBigReward);
}

void SpinDetail::Describe(Fields& fields) {
    BaseData::Describe(fields);
    fields("freePerDay", freePerDay);
    fields("multiSpin", multiSpin);
    fields("multiSpinDiscount", multiSpinDiscount);
    fields.Required("cost", cost);
    fields("limitSpinAmount", limitSpinAmount);
    fields("spinItems", spinItems);
    fields("adsEnabled", adsEnabled);
    fields("limitSpinWithAdsAmount", limitSpinWithAdsAmount);
    fields("spinWithAdsInterval", spinWithAdsInterval);
    fields("pointEnabled", pointEnabled);
    fields("pointIcon", pointIcon);
    fields("pointRewards", pointRewards);
    fields("drawMethod", drawMethod);
}

LuckyBoxesDetail::LuckyBoxesDetail(std::string recordName) : BaseData(std::move(recordName)) {
    for (int number = 1; number <= boxCount; ++number) {
        boxes.push_back(std::make_shared<LuckyBoxConfig>("Box " + std::to_string(number)));
    }
}

void LuckyBoxesDetail::Describe(Fields& fields) {
    BaseData::Describe(fields);
    fields.Required("cost", cost);
    fields("boxes", boxes);
    fields("drawMethod", drawMethod);
    if (fields.IsReading() && boxes.size() != boxCount) fields.Fail("expected nine boxes");
}

void GatchaAsset::Describe(Fields& fields) {
    fields("spinDuration", spinDuration);
    fields("spins", spins);
    fields("luckyBoxDuration", luckyBoxDuration);
    fields("luckyBoxes", luckyBoxes);
}

} // namespace kessor
