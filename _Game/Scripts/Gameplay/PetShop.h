#pragma once

#include "_Game/Scripts/Gameplay/ShopEntry.h"

namespace platform {
class ScrollView;
} // namespace platform

struct CowConfig;

/// One creature level on sale.
class PetShopEntry final : public ShopEntry {
public:
    void SetInfo(const CowConfig& cowConfig);
    /// For the content check, which holds the set to the table's dragons.
    const Ref<platform::SpriteSet>& DragonPictures() const { return m_dragonPictures; }

    /// The creatures' names, with the prices.
    void AddContents(platform::ScreenContents& contents) const override;
    void Describe(Fields& fields) override;

private:
    void ShowPicture(int level);

    Ref<platform::Image> m_locationImage;
    Ref<SceneObject> m_shopAlert;
    /// By level + 1.
    Ref<platform::SpriteSet> m_dragonPictures;
    /// By area + 1.
    Ref<platform::SpriteSet> m_areaBadges;
};

/// The creature shop. It only shows and forwards; the rules of buying are the controller's.
class PetShop final : public ShopScreen {
public:
    void Show() override;
    /// Refused while the tutorial waits for the first purchase.
    void Hide() override;
    void OnRandomBtn_click();

    /// Those of the last showing, by level.
    const std::vector<Ref<PetShopEntry>>& petShopEntries() const { return m_petShopEntries; }
    /// The rewarded creature's countdown, with the entries.
    void AddContents(platform::ScreenContents& contents) const override;

    void Describe(Fields& fields) override;

protected:
    const Component& SampleEntry() const override { return *m_samplePetShopEntry; }

private:
    void EveryFrame() override;

    Ref<PetShopEntry> m_samplePetShopEntry;
    Ref<SceneObject> m_holder;
    Ref<platform::Button> m_randomDragon;
    Ref<platform::Text> m_randomText;
    std::vector<Ref<PetShopEntry>> m_petShopEntries;
    Ref<platform::ScrollView> m_mainScrollRect;
};
