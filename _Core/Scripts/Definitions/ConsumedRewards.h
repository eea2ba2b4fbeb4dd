#pragma once

#include "_Core/Scripts/Definitions/Rewards.h"

namespace kessor {
class Currency;
class Item;
struct ChestDetail;
} // namespace kessor

/// One thing that a grant gave the player, as a screen shows it.
class ConsumedReward {
public:
    virtual ~ConsumedReward() = default;

    RewardType Type() const { return type_; }
    const std::string& Name() const { return name_; }
    const std::shared_ptr<platform::Sprite>& Icon() const { return icon_; }
    const Ref<SceneObject>& Template() const { return template_; }
    int Amount() const { return amount_; }
    void AddAmount(int amount);

    bool New() const { return new_; }
    void SetNew(bool isNew) { new_ = isNew; }

    virtual std::string ToString() const = 0;

protected:
    ConsumedReward(RewardType type, std::string name, std::shared_ptr<platform::Sprite> icon, int amount,
                   const Ref<SceneObject>& screen = {})
        : type_(type), name_(std::move(name)), icon_(std::move(icon)), template_(screen), amount_(amount) {}

private:
    RewardType type_;
    std::string name_;
    std::shared_ptr<platform::Sprite> icon_;
    Ref<SceneObject> template_;
    int amount_;
    bool new_ = false;
};

class CurrencyConsumedReward final : public ConsumedReward {
public:
    CurrencyConsumedReward(const std::shared_ptr<kessor::Currency>& currency, int fund);
    CurrencyConsumedReward(std::shared_ptr<platform::Sprite> icon, const std::shared_ptr<kessor::Currency>& currency,
                           int fund);

    const std::shared_ptr<kessor::Currency>& Currency() const { return currency_; }
    std::string ToString() const override;

private:
    std::shared_ptr<kessor::Currency> currency_;
};

class ItemConsumedReward final : public ConsumedReward {
public:
    ItemConsumedReward(const std::shared_ptr<kessor::Item>& item, int amount);

    const std::shared_ptr<kessor::Item>& Item() const { return item_; }
    std::string ToString() const override;

private:
    std::shared_ptr<kessor::Item> item_;
};

class ChestKeyConsumedReward final : public ConsumedReward {
public:
    ChestKeyConsumedReward(std::shared_ptr<platform::Sprite> icon, const kessor::ChestDetail& chest, int amount);

    const kessor::ChestDetail* Chest() const { return chest_; }
    std::string ToString() const override;

private:
    const kessor::ChestDetail* chest_;
};

/// Its amount is 0; `Value` tells what the stat got.
class StatConsumedReward final : public ConsumedReward {
public:
    StatConsumedReward(int statId, int value, std::string name, std::shared_ptr<platform::Sprite> icon)
        : ConsumedReward(RewardType::Stat, std::move(name), std::move(icon), 0), statId_(statId), value_(value) {}

    int StatId() const { return statId_; }
    int Value() const { return value_; }
    std::string ToString() const override;

private:
    int statId_;
    int value_;
};

/// What one grant gave, in order. The granting code reuses its instance, so copy it to keep it past the next grant.
struct ConsumedRewards {
    bool Contains(RewardType type) const;
    std::vector<std::shared_ptr<ConsumedReward>> FindAll(RewardType type) const;
    void Clear() { *this = {}; }
    /// One line for each entry.
    std::string ToString() const;

    std::string source;         // what gave it, such as "iap" or "chest"
    std::string source_content; // which one: a product id, a chest's name
    std::vector<std::shared_ptr<ConsumedReward>> list;
};
