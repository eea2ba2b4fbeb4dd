/*
 * Turns tabs into pages that slide sideways, by selection or by swipe. FocusTab and OnEndDrag both
 * lead to SmoothChangePage, which starts the slide and makes the target current.
 * visibleTabContents holds the pages that move together: a swipe or a selection starts it with the
 * current page, UpdateVisibility adds neighbours, and ShowOnlyCurrentPage empties it. While
 * smoothMoving is set, new selections and swipes are refused. Drags meant for a parent go through
 * forwardParentDrag.
 */
#include "_Core/Scripts/UI/Tab/UIPages.h"

#include "Platform/Animation/Tween.h"
#include "Platform/Canvas/Canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kessor {

using platform::PointerEvent;

void UIPages::WhenCreated() {
    forwardParentDrag = ForwardParentDrag(Object());
    UITab::WhenCreated();
}

void UIPages::FirstFrame() {
    UITab::FirstFrame();
    SettleOnCurrentPage();
    // Makes all pages reachable, so a limit from SetVisiblePage has to be set after the first
    // frame, and again after AddTab.
    visiblePage = TabCount();
}

void UIPages::SettleOnCurrentPage() {
    if (!CurrTabContent()) return;
    Page().SetAnchoredPosition(Vec2(0));
    CurrTabContent()->Show(true);
    PlayCursorAnim(CurrTabItem()->Rectangle());
}

// This is a count and not an index: with 5 tabs, 3 allows pages 0 to 2, and 9 is cut to 5.
void UIPages::SetVisiblePage(int count) {
    visiblePage = platform::Clamp(count, 0, TabCount());
}

bool UIPages::IsReachable(int page) {
    return page >= 0 && page < std::min(visiblePage, TabCount());
}

void UIPages::AddTab(const Ref<UITabItem>& tabItem, const Ref<UITabContent>& tabContent) {
    UITab::AddTab(tabItem, tabContent);
    visiblePage = TabCount();
}

void UIPages::UpdateListTab() {
    // Comes first, while the current tab is still the one that the swipe began on.
    DropSwipe();
    UITab::UpdateListTab();
    if (!CurrTabContent()) return;
    SettleOnCurrentPage();
    forwardParentDrag = ForwardParentDrag(Object());
}

void UIPages::FocusTab(const Ref<UITabItem>& tabItem) {
    if (smoothMoving || !tabItem || tabItem == CurrTabItem()) return;
    const int index = IndexOf(tabItem);
    if (Slides() && !IsReachable(index)) return;
    DropSwipe();

    if (!Slides()) {
        // An earlier slide may have left this page one width to the side.
        tabItem->tabContent->Rectangle().SetAnchoredPosition(Vec2(0));
        SetFocusTab(tabItem);
        onPageChanged.Raise(*tabItem);
        return;
    }
    const int step = index - CurrTabIndex();
    pageSize = Page().Size().x;
    visibleTabContents = {CurrTabContent()};
    // The target stands right beside the current page however far away its tab is. From page 1 to
    // 4 the step is 3, but the slide covers one page width and the pages between are not shown.
    UpdateVisibility(-step);
    SmoothChangePage(step, {step < 0 ? pageSize : -pageSize, 0});
}

void UIPages::SetFocusTab(const Ref<UITabItem>& tabItem) {
    if (!Slides()) return UITab::SetFocusTab(tabItem);
    if (!IsOtherTab(tabItem)) return;
    MakeCurrent(tabItem);
    onTabSelected.Raise(*tabItem);
}

/// Stands the page that is `count` places before the current one directly beside it.
void UIPages::UpdateVisibility(int count) {
    const int index = CurrTabIndex() - count;
    if (!IsReachable(index)) return;
    const Ref<UITabContent> page = TabItem(index)->tabContent;
    // OnDrag calls this for each movement, so a page already taking part must not be placed or
    // added twice.
    if (std::ranges::find(visibleTabContents, page) != visibleTabContents.end()) return;

    const float width = Page().Size().x;
    // Placed relative to where the current page is now, so the two meet edge to edge even in mid
    // swipe.
    page->Rectangle().SetAnchoredPosition(Page().AnchoredPosition() + Vec2(count > 0 ? -width : width, 0));
    visibleTabContents.push_back(page);
    page->Show(true);
}

void UIPages::SmoothChangePage(int step, Vec2 delta) {
    const Ref<UITabItem> target = TabItem(CurrTabIndex() + step);
    // Takes the start positions of the pages before the target becomes current. When the slide
    // ends, the current tab decides which page stays shown.
    Slide(delta, true);
    SetFocusTab(target);
    onPageWillChange.Raise(*target);
    PlayCursorAnim(target->Rectangle());
}

// One tween moves all the pages and ends the slide, so the next slide always starts from pages at rest.
void UIPages::Slide(Vec2 delta, bool changesPage) {
    smoothMoving = true;
    std::vector<std::pair<Ref<RectTransform>, Vec2>> starts;
    for (const auto& page : visibleTabContents)
        starts.emplace_back(page->Rectangle(), page->Rectangle().AnchoredPosition());

    // Works from the stored starts and not from the last frame, so a share of 1 puts each page
    // `delta` away from its start. A page destroyed during the slide is passed over.
    const auto move = [starts, delta](float share) {
        for (const auto& [page, start] : starts) {
            if (page) page->SetAnchoredPosition(start + delta * share);
        }
    };
    platform::Tweens::Value(this, 0, 1, scrollDuration, move)
        .SetEase(platform::DefaultEase)
        .UseRealTime(ignoreTimescale)
        .OnComplete(this, [this, changesPage] {
            ShowOnlyCurrentPage();
            // Cleared before the event, so that a handler can focus another tab at once.
            smoothMoving = false;
            if (changesPage) onPageChanged.Raise(*CurrTabItem());
        });
}

void UIPages::ShowOnlyCurrentPage() {
    for (const Ref<UITabContent>& page : std::exchange(visibleTabContents, {})) {
        if (page) page->Show(page == CurrTabContent());
    }
}

/// Ends a swipe that will not get its release, so that no page is left half way in.
void UIPages::DropSwipe() {
    if (!IsSwiping()) return;
    // Ignores the rest of this gesture; the next OnBeginDrag decides anew.
    skipDrag = true;
    if (CurrTabContent()) Page().SetAnchoredPosition(rootPosition);
    ShowOnlyCurrentPage();
}

float UIPages::LocalX(Vec2 screenPoint) const {
    return platform::Canvas::ScreenToLocal(Object(), screenPoint).x;
}

void UIPages::OnInitializePotentialDrag(const PointerEvent& event) {
    forwardParentDrag.OnInitializePotentialDrag(event);
}

void UIPages::OnBeginDrag(const PointerEvent& event) {
    DropSwipe();
    forwardParentDrag.OnBeginDrag(event);
    skipDrag = !dragEnabled || forwardParentDrag.RouteToParent() || smoothMoving || !CurrTabContent();
    if (skipDrag) return;

    rootPosition = Page().AnchoredPosition();
    pageSize = Page().Size().x;
    visibleTabContents = {CurrTabContent()};
    // Starting at the press position lets the first OnDrag include the distance covered before the
    // drag was recognised.
    lastPosition = event.pressPosition;
}

void UIPages::OnDrag(const PointerEvent& event) {
    if (forwardParentDrag.RouteToParent()) return forwardParentDrag.OnDrag(event);
    if (!dragEnabled) DropSwipe();
    if (skipDrag || !IsSwiping()) return;

    const float delta = LocalX(event.position) - LocalX(std::exchange(lastPosition, event.position));
    const float offRoot = Page().AnchoredPosition().x - rootPosition.x;
    // At the first or last page, a pull outwards from the root goes to the parent instead. With
    // the first page at -30, a delta of 50 and a dragDamp of 0.2, the step is 40, cut to 30, so
    // the page lands on its root. The next pull to the right is then handed over.
    const bool isOutBound = (delta > 0 && CurrTabIndex() == 0 && offRoot >= 0) ||
                            (delta < 0 && CurrTabIndex() == visiblePage - 1 && offRoot <= 0);
    if (isOutBound) {
        DropSwipe();
        return forwardParentDrag.HandOver(event);
    }

    UpdateVisibility(delta >= 0 ? 1 : -1);
    float step = (1 - dragDamp) * delta;
    // On the way back this stops the page exactly at its root, where the edge test above can see it.
    if (offRoot != 0) step = platform::Clamp(step, -std::abs(offRoot), std::abs(offRoot));
    for (const Ref<UITabContent>& page : visibleTabContents) {
        page->Rectangle().SetAnchoredPosition(page->Rectangle().AnchoredPosition() + Vec2(step, 0));
    }
}

void UIPages::OnEndDrag(const PointerEvent& event) {
    if (forwardParentDrag.RouteToParent()) return forwardParentDrag.OnEndDrag(event);
    if (!dragEnabled) DropSwipe();
    if (skipDrag || !IsSwiping()) return;

    const Vec2 moved = Page().AnchoredPosition() - rootPosition;
    // Measures the pointer's whole path as a share of the page width, without the damping that the
    // pages had.
    const float travelled = std::abs((LocalX(event.pressPosition) - LocalX(event.position)) / pageSize);
    const int side = moved.x < 0 ? -1 : 1;
    if (travelled >= dragThreshold && IsReachable(CurrTabIndex() - side)) {
        UpdateVisibility(side);
        // Only the rest of the way is left to slide. With a width of 800 and the page pulled to
        // -160, side is -1, the step is 1 and the slide covers -640.
        SmoothChangePage(-side, Vec2(static_cast<float>(side) * pageSize, 0) - moved);
    } else {
        Slide(-moved, false);
    }
}

void UIPages::Describe(Fields& fields) {
    UITab::Describe(fields);
    fields("dragThreshold", dragThreshold);
    fields("dragDamp", dragDamp);
    fields("dragEnabled", dragEnabled);
    fields("playAnimation", playAnimation);
    fields("ignoreTimescale", ignoreTimescale);
}

} // namespace kessor
