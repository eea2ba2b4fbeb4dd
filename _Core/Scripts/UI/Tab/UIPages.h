#pragma once

#include "_Core/Scripts/UI/Helper/ForwardParentDrag.h"
#include "_Core/Scripts/UI/Tab/UITab.h"

namespace kessor {

/// A tab bar whose contents are pages: they slide sideways when one is chosen, and follow the finger. Every item needs
/// a content. Choices and swipes that begin during a slide are ignored; upright drags, and those that lead out past
/// the first or the last page, go to the scroller around it.
class UIPages : public UITab, public platform::DragHandler {
public:
    /// The share of a page's width that the finger must travel to turn it.
    float dragThreshold = 0.2f;
    /// The share of the finger's movement that the pages do not follow.
    float dragDamp = 0.5f;
    bool dragEnabled = true;
    bool playAnimation = true;
    bool ignoreTimescale = true;
    Event<UITabItem&> onPageWillChange;
    Event<UITabItem&> onPageChanged;

    /// How many pages, from the first, a slide can reach. It starts as all of them.
    int VisiblePage() const { return visiblePage; }
    void SetVisiblePage(int count);

    void AddTab(const Ref<UITabItem>& tabItem, const Ref<UITabContent>& tabContent) override;
    void UpdateListTab() override;
    using UITab::FocusTab;
    void FocusTab(const Ref<UITabItem>& tabItem) override;
    /// With `playAnimation` this moves only the selection, and leaves the pages to the slide.
    void SetFocusTab(const Ref<UITabItem>& tabItem) override;

    void OnInitializePotentialDrag(const platform::PointerEvent& event) override;
    void OnBeginDrag(const platform::PointerEvent& event) override;
    void OnDrag(const platform::PointerEvent& event) override;
    void OnEndDrag(const platform::PointerEvent& event) override;

    void Describe(Fields& fields) override;

protected:
    void WhenCreated() override;
    void FirstFrame() override;
    void WhenDisabled() override { DropSwipe(); }

private:
    RectTransform& Page() const { return CurrTabContent()->Rectangle(); }
    bool IsReachable(int page);
    bool Slides() const { return playAnimation && CurrTabContent(); }
    bool IsSwiping() const { return !smoothMoving && !visibleTabContents.empty(); }
    float LocalX(Vec2 screenPoint) const;

    void SettleOnCurrentPage();
    void UpdateVisibility(int count);
    void SmoothChangePage(int step, Vec2 delta);
    void Slide(Vec2 delta, bool changesPage);
    void ShowOnlyCurrentPage();
    void DropSwipe();

    ForwardParentDrag forwardParentDrag{nullptr};
    /// The pages that stand side by side for a slide or a swipe.
    std::vector<Ref<UITabContent>> visibleTabContents;
    Vec2 lastPosition{0};
    Vec2 rootPosition{0};
    float pageSize = 0;
    int visiblePage = 0;
    bool smoothMoving = false;
    bool skipDrag = false;
};

} // namespace kessor
