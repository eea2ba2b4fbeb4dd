#pragma once

#include "_Core/Scripts/Definitions/LayeredTable.h"
#include "_Core/Scripts/Definitions/Rewards.h"
#include "_Core/Scripts/Foundation/SingletonScriptObject.h"

namespace kessor {

struct ChestLayer;

/// What a chest holds.
struct ChestContent {
    /// Unlike a plain copy, it shares no entry.
    ChestContent Clone() const { return {CloneEach(currencies), CloneEach(items)}; }
    void Describe(Fields& fields);

    Records<CurrencyReward> currencies;
    Records<ItemReward> items;
};

/// A chest, which is opened at once or with a key.
struct ChestDetail : BaseData {
    ChestDetail() = default;
    explicit ChestDetail(std::string recordName) : BaseData(std::move(recordName)), displayName(name) {}
    void Describe(Fields& fields) override;

    std::string displayName;
    std::shared_ptr<platform::Sprite> icon;
    std::shared_ptr<platform::Sprite> keyIcon;
    ChestContent content;
    bool layerEnabled = false;
    std::string trackingId;
};

/// Every chest.
class ChestAsset final : public SingletonScriptObject<ChestAsset>, public LayeredTable {
public:
    const ChestDetail* Find(int id) const { return FindById(chests, id); }
    const ChestLayer* GetChestLayer(const LayerDetail* layer, const ChestDetail& chest) const;
    /// What the chest gives now: the active layer's content for it, or else its own.
    const ChestContent& GetActualChestContent(const ChestDetail& chest) const;
    void Describe(Fields& fields) override;

    Records<ChestDetail> chests;
};

} // namespace kessor
