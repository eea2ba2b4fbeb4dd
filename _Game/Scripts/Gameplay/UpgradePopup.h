#pragma once

#include "_Game/Scripts/Gameplay/ShopEntry.h"

/// One upgrade, or the income doubler, with its next effect and its prices.
class UpgradeEntry final : public ShopEntry {
public:
    /// `idx` is the row of the upgrade table, and so the UpgradeType.
    void SetInfo(int idx);

    const Ref<platform::Text>& newText() const { return m_newText; }

    /// The rows' names, effects and icons, with the prices.
    void AddContents(platform::ScreenContents& contents) const override;
    void Describe(Fields& fields) override;

private:
    /// The badge says that the next level can be bought now.
    void ShowAffordable(bool affordable) override;

    Ref<platform::Text> m_newText;
    Ref<SceneObject> m_upgradeAlert;
    /// Neither the doubler nor at its highest level: what the badge can show for.
    bool m_forSale = false;
};

/// The upgrade screen. It only shows and forwards; the rules of buying are the controller's.
class UpgradePopup final : public ShopScreen {
public:
    void Show() override;
    /// Refused while a tutorial runs.
    void Hide() override;

    /// Those of the last showing, by UpgradeType, including the ones that are still locked and hidden.
    const std::vector<Ref<UpgradeEntry>>& upgradeEntries() const { return m_upgradeEntries; }
    void Describe(Fields& fields) override;

protected:
    const Component& SampleEntry() const override { return *m_sampleUpgradeEntry; }

private:
    Ref<UpgradeEntry> m_sampleUpgradeEntry;
    Ref<SceneObject> m_holder;
    /// Says why the list is empty, while it is.
    Ref<SceneObject> m_emptyText;
    std::vector<Ref<UpgradeEntry>> m_upgradeEntries;
};
