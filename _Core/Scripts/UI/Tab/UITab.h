#pragma once

#include "_Core/Scripts/UI/Tab/UITabItem.h"

#include <string_view>
#include <vector>

namespace kessor {

/// A tab bar: of the items below `labelContainer` one is selected, and only its content is shown. An optional cursor
/// glides to that item and then follows it.
class UITab : public Component {
public:
    /// Selected at the start, if there is such an item.
    int defaultIndex = 0;
    Ref<RectTransform> labelContainer;
    Ref<RectTransform> contentContainer;
    Ref<RectTransform> cursor;
    /// Of the cursor's glide, and of a page's slide.
    float scrollDuration = 0.5f;
    Event<UITabItem&> onTabSelected;

    const Ref<UITabItem>& CurrTabItem() const { return currTabItem; }
    const Ref<UITabContent>& CurrTabContent() const { return currTabContent; }
    int CurrTabIndex() const { return currTabIndex; }

    /// The active items, read on first use; `UpdateListTab` reads them again.
    const std::vector<Ref<UITabItem>>& TabItems();
    /// Empty when no item's content has that name.
    Ref<UITabItem> TabItem(std::string_view name);
    /// Raises OutOfRangeError.
    Ref<UITabItem> TabItem(int index);

    virtual void AddTab(const Ref<UITabItem>& tabItem, const Ref<UITabContent>& tabContent);
    virtual void UpdateListTab();

    /// What a click on the item does.
    virtual void FocusTab(const Ref<UITabItem>& tabItem) { SetFocusTab(tabItem); }
    /// Does nothing for an index out of range.
    void FocusTab(int index);
    void FocusTab(std::string_view name) { FocusTab(TabItem(name)); }
    /// The selection itself. Raises NullReferenceError for no item.
    virtual void SetFocusTab(const Ref<UITabItem>& tabItem);

    void PlayCursorAnim(const Ref<RectTransform>& target);

    void Describe(Fields& fields) override;

protected:
    void WhenCreated() override { BindItems(); }
    void FirstFrame() override;
    void EveryFrame() override;

    int TabCount() { return static_cast<int>(TabItems().size()); }
    /// -1 for an item of another bar.
    int IndexOf(const Ref<UITabItem>& tabItem);
    /// Whether selecting the item changes anything. Raises NullReferenceError for no item.
    bool IsOtherTab(const Ref<UITabItem>& tabItem) const;
    /// Moves the selection without showing or hiding any content.
    void MakeCurrent(const Ref<UITabItem>& tabItem);

private:
    struct Glide {
        Ref<RectTransform> target;
        bool running = false;
        float elapsed = 0;
        Vec2 startSize{0};
        Vec3 startPosition{0};
    };

    void BindItems();
    void Bind(UITabItem& tabItem);

    std::vector<Ref<UITabItem>> _tabItems;
    Ref<UITabItem> currTabItem;
    Ref<UITabContent> currTabContent;
    int currTabIndex = 0;
    Glide glide;
};

} // namespace kessor
