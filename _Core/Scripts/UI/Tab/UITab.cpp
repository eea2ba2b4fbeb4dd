/*
 * Keeps one item of a tab bar selected and moves the content and the cursor along with it. The
 * items are read on first use and cached; binding them deselects each, routes its click to
 * `FocusTab` and hides the contents that are not current. A selection passes from there to
 * `SetFocusTab`, which swaps the contents, raises `onTabSelected` and starts the cursor's glide,
 * which `EveryFrame` carries on.
 */
#include "_Core/Scripts/UI/Tab/UITab.h"

#include <algorithm>

namespace kessor {

const std::vector<Ref<UITabItem>>& UITab::TabItems() {
    if (_tabItems.empty()) _tabItems = labelContainer->Object().FindAllInChildren<UITabItem>();
    return _tabItems;
}

// An item without a content has an empty name, so an empty `name` finds the first of those.
Ref<UITabItem> UITab::TabItem(std::string_view name) {
    for (const Ref<UITabItem>& item : TabItems()) {
        if (item->Name() == name) return item;
    }
    return {};
}

Ref<UITabItem> UITab::TabItem(int index) {
    if (index < 0 || index >= TabCount()) throw platform::OutOfRangeError("There is no tab " + std::to_string(index));
    return _tabItems[index];
}

int UITab::IndexOf(const Ref<UITabItem>& tabItem) {
    const auto& items = TabItems();
    const auto found = std::find(items.begin(), items.end(), tabItem);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

void UITab::Bind(UITabItem& tabItem) {
    tabItem.SetSelected(false);
    tabItem.onClick.Add(this, [this](const Ref<UITabItem>& clicked) { FocusTab(clicked); });
}

void UITab::BindItems() {
    // Walks a copy, since `SetSelected` runs overridable code that could change the cached list
    // meanwhile.
    for (const Ref<UITabItem>& item : std::vector(TabItems())) {
        Bind(*item);
        if (!item->tabContent) continue;
        // `Bind` has just deselected the item, so a list that is read again gets its selection
        // back here, by content and not by item.
        item->SetSelected(item->tabContent == currTabContent);
        if (!item->Selected()) item->tabContent->Show(false);
    }
}

void UITab::AddTab(const Ref<UITabItem>& tabItem, const Ref<UITabContent>& tabContent) {
    tabItem->tabContent = tabContent;
    Bind(*tabItem);
    if (tabContent) tabContent->Show(false);
    _tabItems.push_back(tabItem);
}

void UITab::UpdateListTab() {
    _tabItems.clear();
    BindItems();
    if (const int index = IndexOf(currTabItem); index >= 0) currTabIndex = index;
}

void UITab::FirstFrame() {
    // A selection with a content made before the first frame is kept.
    if (!currTabContent && defaultIndex >= 0 && defaultIndex < TabCount()) SetFocusTab(TabItem(defaultIndex));
}

void UITab::FocusTab(int index) {
    if (index >= 0 && index < TabCount()) FocusTab(TabItem(index));
}

bool UITab::IsOtherTab(const Ref<UITabItem>& tabItem) const {
    if (!tabItem) throw platform::NullReferenceError("TabItem is null");
    return tabItem != currTabItem;
}

// Unlike in `SetFocusTab`, the new content is already current when the item learns of its
// selection, and neither the event nor the cursor is set off.
void UITab::MakeCurrent(const Ref<UITabItem>& tabItem) {
    if (currTabItem) currTabItem->SetSelected(false);
    currTabIndex = IndexOf(tabItem);
    currTabItem = tabItem;
    currTabContent = tabItem->tabContent;
    tabItem->SetSelected(true);
}

void UITab::SetFocusTab(const Ref<UITabItem>& tabItem) {
    if (!IsOtherTab(tabItem)) return;
    if (currTabItem) currTabItem->SetSelected(false);
    if (currTabContent) currTabContent->Show(false);
    currTabIndex = IndexOf(tabItem);
    currTabItem = tabItem;
    // The item learns of its selection while the bar still names the old content, which is hidden by now. Should
    // that lead to another selection, the later one has done the rest.
    tabItem->SetSelected(true);
    if (currTabItem != tabItem) return;
    currTabContent = tabItem->tabContent;
    if (currTabContent) currTabContent->Show(true);
    onTabSelected.Raise(*currTabItem);
    PlayCursorAnim(currTabItem->Rectangle());
}

void UITab::PlayCursorAnim(const Ref<RectTransform>& target) {
    // Starting from the cursor's present size and place lets a new choice in mid-glide go on
    // without a jump.
    if (cursor) glide = {target, true, 0, cursor->Size(), cursor->Object().Position()};
}

void UITab::EveryFrame() {
    if (!cursor || !glide.target) return;
    if (glide.running) {
        glide.elapsed += Time::Delta();
        // With a `scrollDuration` of 0 the glide ends here at once, so the division below is not
        // reached.
        glide.running = glide.elapsed < scrollDuration;
    }
    if (!glide.running) {
        cursor->SetSize(glide.target->Size());
        cursor->Object().SetPosition(glide.target->Object().Position());
        return;
    }
    // The target is read anew each frame, so the glide still ends on it if it moves. After 0.125
    // of 0.5 seconds t is 0.25, a quarter of the way.
    const float t = glide.elapsed / scrollDuration;
    cursor->SetSize(platform::Lerp(glide.startSize, glide.target->Size(), t));
    cursor->Object().SetPosition(platform::Lerp(glide.startPosition, glide.target->Object().Position(), t));
}

void UITab::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("defaultIndex", defaultIndex);
    fields.Required("labelContainer", labelContainer);
    fields("contentContainer", contentContainer);
    fields("cursor", cursor);
    fields("scrollDuration", scrollDuration);
    fields.Operation("FocusTab", this, static_cast<void (UITab::*)(int)>(&UITab::FocusTab));
}

} // namespace kessor
