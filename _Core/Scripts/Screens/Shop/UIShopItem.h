#pragma once

#include "_Core/Scripts/UI/Helper/BaseUIData.h"
#include "_Core/Scripts/UI/Helper/Elements.h"

namespace platform {
class ActionButton;
} // namespace platform

namespace kessor {

class ShopItem;
class UIPrice;

/// One slot of a shop screen. While active it follows the slot's stock and the currency of its price.
class UIShopItem : public BaseUIData<std::shared_ptr<ShopItem>> {
public:
    Ref<platform::Image> icon;
    /// Holds the content's own display object, where it has one.
    Ref<SceneObject> prefabContainer;
    Ref<platform::Text> nameText;
    Ref<platform::Text> valueText;
    bool alwaysShowValue = true;
    Ref<UIPrice> price;
    Ref<platform::ActionButton> button;
    /// The button also takes clicks when the player cannot pay.
    bool selectable = false;
    Ref<SceneObject> outStockNode;
    Handler<UIShopItem&> onShopItemClicked;

    const std::shared_ptr<kessor::ShopItem>& ShopItem() const { return slot_; }
    bool UserCanPay() const;
    bool OutStock() const;

    void SetData(const std::shared_ptr<kessor::ShopItem>& slot) override;
    virtual void UpdateUI();

    void Describe(Fields& fields) override;

protected:
    void FirstFrame() override;
    void WhenEnabled() override { Subscribe(); }
    void WhenDisabled() override { Unsubscribe(); }

private:
    void Subscribe();
    void Unsubscribe();
    void ShowContent();

    std::shared_ptr<kessor::ShopItem> slot_;
    Ref<SceneObject> uiPrefab;
};

} // namespace kessor
