/*
 * Fills a shelf with package cards and keeps the cards and the restocking countdown in step with
 * the store. An enabled shelf subscribes under its group id, and since a new observer is notified
 * at once, OnNotify does the first fill as well as the later ones. The separate countdown
 * component listens in the same way and shares ShowRefreshTime with the shelf.
 */
#include "_Core/Scripts/Monetization/InappPurchase/UIIAPPackageGroup.h"

#include "_Core/Scripts/Foundation/ListExt.h"
#include "_Core/Scripts/PlayerData/UserStore.h"
#include "_Core/Scripts/UI/UIComponents/UICountDownTime.h"

namespace kessor {

namespace {

// Free is tested before stock, so a free package that has run out still ranks 0, between those for
// sale (1) and the sold-out ones (-1).
int StatusOf(const Ref<UIIAPPackage>& view) {
    const InStorePackage& offer = *view->InStorePackage();
    if (offer.Detail()->free) return 0;
    return offer.OutStock() ? -1 : 1;
}

void ShowRefreshTime(SceneObject& node, const Ref<UICountDownTime>& countdown, const InStorePackageGroup* group) {
    const bool refreshes = group && group->Refreshable();
    node.SetActive(refreshes);
    if (refreshes && countdown) countdown->StartWithDuration(static_cast<float>(group->LastSeconds()));
}

} // namespace

Ref<UIIAPPackage> UIPackageContainer::GetPrefab(const std::shared_ptr<InStorePackage>& offer, int) {
    const auto& custom = platform::Deref(offer->Detail()).customTemplate;
    return custom ? custom->Get<UIIAPPackage>() : DefaultTemplate();
}

void UIIAPPackageGroup::WhenEnabled() {
    if (groupId != -1) UserStore::Ins()->Subscribe(this, groupId.ToString());
}

void UIIAPPackageGroup::WhenDisabled() {
    if (groupId != -1) UserStore::Ins()->Unsubscribe(this);
}

void UIIAPPackageGroup::OnNotify(IObservable&, const Scopes&) {
    // Looked up again on each notice, because the player may get the shelf after the subscription.
    // Until then the container is bound to the empty list.
    group = UserStore::Ins()->FindGroup(groupId);
    container.SetList(Object(), group ? UserStore::Ins()->FindActiveInGroup(groupId) : UserStore::DataList());
    if (statusSort) SortByStatus();
    OnPostUpdatePackages();
    if (refreshTime) ShowRefreshTime(refreshTime->Object(), refreshTime, group.get());
}

void UIIAPPackageGroup::SortByStatus() {
    // A copy, so that sorting moves the cards on screen while the container's own list keeps the
    // order of its data.
    auto views = container.UIList;
    views.resize(container.List().size()); // the rest are surplus, and may never have had an offer
    ListExt::SortDesc(views, StatusOf);
    int place = 0;
    for (const Ref<UIIAPPackage>& view : views) view->Object().SetSiblingIndex(place++);
}

void UIIAPPackageGroup::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("groupId", groupId);
    fields("refreshTime", refreshTime);
    fields("statusSort", statusSort);
}

void UIIAPPackageGroupRefreshTime::FirstFrame() {
    // Subscribes on the first frame and not on enabling, because ShowRefreshTime switches this
    // very object off. The subscription outlives that, and a later notice can show the object
    // again.
    if (groupId != -1) UserStore::Ins()->Subscribe(this, groupId.ToString());
}

void UIIAPPackageGroupRefreshTime::OnNotify(IObservable&, const Scopes&) {
    ShowRefreshTime(Object(), refreshTime, UserStore::Ins()->FindGroup(groupId).get());
}

void UIIAPPackageGroupRefreshTime::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("groupId", groupId);
    fields("refreshTime", refreshTime);
}

} // namespace kessor
