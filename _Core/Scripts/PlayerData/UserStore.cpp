/*
 * Keeps the store's shelves and packages: it restocks shelves that are due, counts purchases,
 * remembers granted transactions and mirrors the result to the cloud document. A change is made
 * locally first, then an event is raised, and the handlers added in StartMirror turn it into a
 * request. In the other direction, OnRemoteDataSync overwrites local state with the cloud's
 * records. The order matters throughout, because the handlers read the module's fields at the
 * moment of the event.
 */
#include "_Core/Scripts/PlayerData/UserStore.h"

#include "_Core/Scripts/PlayerData/OfferDraws.h"
#include "_Core/Scripts/PlayerData/UserData.h"

namespace kessor {

using platform::ToText;
using remotedata::RemoteInStorePackage;
using remotedata::RemoteStore;

// The rolled rewards are not copied into the record.
RemoteInStorePackage::RemoteInStorePackage(const InStorePackage& package)
    : Id(package.DetailId()), Active(package.Active()), Quantity(package.Quantity()),
      PurchaseCount(package.PurchaseCount()), PromotionEndTime(package.PromotionEndTime()) {}

// Copies the shelf's own values only; RecordOf adds the packages.
RemoteStore::RemoteStore(const InStorePackageGroup& group)
    : Id(group.Id()), LayerId(group.layerId), NextRefreshTime(group.refreshTime.LocalTime()) {}

namespace {

constexpr char kStores[] = "Stores";

void OnGroupUpdated(FirestoreUserData& document, const InStorePackageGroup& group) {
    // Changes the layer and the time of a record that exists already. Its packages stay as they
    // were and are sent along with it.
    RemoteStore* record = FindRecord(document.Stores, group.Id());
    if (!record || !group.Detail()->sync) return;
    record->LayerId = group.layerId;
    record->NextRefreshTime = group.refreshTime.LocalTime();
    document.AddRequest(kStores, group.Id(), *record);
}

} // namespace

void UserStore::Describe(Fields& fields) {
    AuthoredIn::Describe(fields);
    fields("totalBuy", totalBuy);
    fields("grantedTransactions", grantedTransactions);
}

void UserStore::OnLoad() {
    AuthoredIn::OnLoad();
    for (const auto& [detailId, package] : datas) package->OnLoadProductId();
    StartMirror();
}

bool UserStore::HaveFreePackage(int groupId) {
    // Available needs an active package with stock; a quantity of -1 is unlimited and passes,
    // while 0 does not.
    return std::ranges::any_of(FindByGroup(groupId),
                               [](const auto& package) { return package->Available() && package->Authored().free; });
}

std::shared_ptr<InStorePackage> UserStore::FindAndActive(int packageId) {
    auto package = Find(packageId);
    // Activate is true only for the call that turns the package on, so a repeated call changes
    // nothing and raises no event. The package is returned either way.
    if (package && package->Activate()) {
        DirtyAndNotify(ToText(packageId));
        onPackageUpdated.Raise(*package);
    }
    return package;
}

void UserStore::UpdateBuyPackage(const std::shared_ptr<InStorePackage>& package) {
    if (!package) return;
    const auto bought = package; // an observer may drop the caller's pointer
    // Must come before the event below, whose handler also mirrors the total. Saturating keeps the
    // count at its maximum instead of overflowing.
    totalBuy = platform::SaturatingAdd(totalBuy, 1);
    bought->UpdateBuy();
    Notify(ToText(bought->DetailId()), ToText(bought->GroupId()));
    onPackageUpdated.Raise(*bought);
    Save();
}

bool UserStore::HasGranted(const std::string& transactionId) const {
    // An empty id never counts as granted, so purchases without one cannot be told apart.
    return !transactionId.empty() && std::ranges::count(grantedTransactions, transactionId) > 0;
}

void UserStore::NoteGranted(const std::string& transactionId) {
    if (transactionId.empty() || HasGranted(transactionId)) return;
    grantedTransactions.push_back(transactionId);
    // The 201st entry pushes out the first, which is the oldest because new ids go to the end.
    if (grantedTransactions.size() > grantedTransactionsKept) grantedTransactions.erase(grantedTransactions.begin());
    Save();
}

// Restocking

void UserStore::UpdateLogin() {
    for (const IAPPackageGroup* detail : GroupDetails()) {
        if (!detail->refreshConfig.enabled) continue;
        if (const auto group = FindGroup(detail->id)) {
            group->refreshTime.GetTime(UserData::UserId()); // brings the copy of a server timer up to date
            // Only an unlimited shelf is topped up. With a ByAmount limit the shelf holds a
            // selection, and adding whatever is absent would bring in the packages that were left
            // out.
            if (detail->refreshConfig.limit.type == LimitType::Unlimit) AddNewlyAuthored(detail->id);
        } else {
            RefreshGroupAsync(GetOrCreateGroup(*detail));
        }
    }
}

void UserStore::AddNewlyAuthored(int groupId) {
    for (const IAPPackage* detail : FindDetailsByGroup(groupId)) {
        // A package that the player has already keeps its stock and purchase count.
        if (Contains(detail->id)) continue;
        const auto package = CreateNew(*detail);
        Add(package);
        dirty = true;
        onPackageUpdated.Raise(*package);
    }
}

void UserStore::UpdateNewDayLogin() {
    for (const IAPPackageGroup* detail : GroupDetails()) {
        if (detail->refreshConfig.enabled) RefreshGroupAsync(GetOrCreateGroup(*detail));
    }
}

// The shared pointer is taken by value so that the shelf stays alive in the coroutine while it
// waits for the time.
Task<> UserStore::RefreshGroupAsync(std::shared_ptr<InStorePackageGroup> group) {
    const DateTime due = co_await group->refreshTime.GetTime(UserData::UserId());
    // A shelf that is not due yet only tells its observers; nothing is marked dirty. A time equal
    // to now counts as due.
    if (due > DateTime::Now()) co_return Notify(ToText(group->Id()));
    RefreshGroup(*group);
    UpdateRefreshTimeAndNotify(group);
}

void UserStore::RefreshGroup(InStorePackageGroup& group) {
    // The layer is taken before any package is created, so the new packages meet the shelf's new
    // layer.
    group.UpdateLayer();
    // The old packages go with their stock and purchase counts, so the ones created below start
    // afresh.
    RemoveByGroup(group.Id());
    auto details = FindDetailsByGroup(group.Id());
    const LimitConfig& limit = platform::Deref(group.Detail()).refreshConfig.limit;
    if (limit.type == LimitType::ByAmount) details = OfferDraws::Limited(details, limit.value);
    for (const IAPPackage* detail : details) Add(CreateNew(*detail));
}

Task<> UserStore::UpdateRefreshTimeAndNotify(std::shared_ptr<InStorePackageGroup> group) {
    // Observers learn of the new packages before the wait below, so they do not depend on how long
    // the timer takes.
    DirtyAndNotifyRefreshGroup(*group);
    co_await group->refreshTime.UpdateTime(UserData::UserId(), platform::Deref(group->Detail()).refreshConfig.period);
    // The record queued above has the time that was due, which would restock the shelf again after a sync.
    if (auto* document = MirroredDocument()) CreateRemoteStore(*document, *group);
    DirtyAndNotify(ToText(group->Id()));
}

void UserStore::DirtyAndNotifyRefreshGroup(InStorePackageGroup& group) {
    // Shelf 12 notifies the scopes "12" and "Refresh12"; the second tells observers that its
    // packages were replaced.
    DirtyAndNotify(ToText(group.Id()), "Refresh" + ToText(group.Id()));
    onGroupRefreshed.Raise(group);
}

// The cloud mirror

void UserStore::StartMirror() {
    Mirror(onGroupUpdated, &OnGroupUpdated);
    Mirror(onGroupRefreshed, &UserStore::CreateRemoteStore); // whether or not the shelf is synced
    Mirror(onPackageUpdated, &UserStore::OnPackageUpdated);
}

RemoteStore UserStore::RecordOf(const InStorePackageGroup& group) {
    RemoteStore record(group);
    // Gives a shelf without packages an empty set instead of an absent one.
    record.Packages.emplace();
    for (const auto& package : FindByGroup(group.Id())) {
        SetRecord(record.Packages, package->DetailId(), RemoteInStorePackage(*package));
    }
    return record;
}

void UserStore::CreateRemoteStore(FirestoreUserData& document, const InStorePackageGroup& group) {
    // Replaces the whole record, so packages that a restock removed disappear from it too. The
    // document's copy and the request get the same record.
    document.AddRequest(kStores, group.Id(), SetRecord(document.Stores, group.Id(), RecordOf(group)));
}

void UserStore::OnPackageUpdated(FirestoreUserData& document, const InStorePackage& package) const {
    // A shelf without a record in the document is skipped, but the total below is still written.
    if (RemoteStore* store = FindRecord(document.Stores, package.GroupId())) {
        const RemoteInStorePackage record(package);
        if (RemoteInStorePackage* held = FindRecord(store->Packages, record.Id)) *held = record;
        // Addresses a single package: for package 17 on shelf 4 the path is "Stores.4.Packages"
        // and the key is 17, so the rest of the shelf is not sent.
        document.AddRequest(fmt::format("Stores.{0}.Packages", package.GroupId()), record.Id, record);
    }
    MirrorTotal(document);
}

void UserStore::MirrorTotal(FirestoreUserData& document) const {
    document.TotalPurchase = totalBuy;
    document.AddRequest("TotalPurchase", totalBuy);
}

void UserStore::CorrectSyncStores() {
    FirestoreUserData* document = MirroredDocument();
    if (!document) return;
    for (const auto& [groupId, group] : groups) {
        // Records that exist are left alone, even if they differ from the local shelf.
        if (group->Detail()->sync && !FindRecord(document->Stores, groupId)) CreateRemoteStore(*document, *group);
    }
}

void UserStore::OnRemoteDataCreated(FirestoreUserData& document) {
    // Set even if no shelf is synced, because OnRemoteDataSync takes absent stores to mean that
    // the document has yet to be filled.
    document.Stores.emplace();
    for (const auto& [groupId, group] : groups) {
        if (group->Detail()->sync) SetRecord(document.Stores, groupId, RecordOf(*group));
    }
    document.AddRequest(kStores, *document.Stores);
    MirrorTotal(document);
}

// A record's layer is not taken over.
void UserStore::OnRemoteDataSync(FirestoreUserData& document) {
    // Without stores in the cloud the local state wins and is uploaded, the purchase total
    // included.
    if (!document.Stores) return OnRemoteDataCreated(document);
    totalBuy = document.TotalPurchase;
    for (const auto& [storeKey, store] : *document.Stores) {
        const IAPPackageGroup* detail = FindGroupDetail(store.Id);
        // A shelf that is no longer authored is passed over together with its packages.
        if (!detail) continue;
        // The shelf has to exist before its packages are taken over, since TakeOver ignores a
        // package whose shelf is missing.
        GetOrCreateGroup(*detail)->refreshTime.SetLocalTime(store.NextRefreshTime);
        for (const auto& [packageKey, record] : OrEmpty(store.Packages)) TakeOver(record);
    }
}

void UserStore::TakeOver(const RemoteInStorePackage& record) {
    const IAPPackage* detail = FindDetail(record.Id);
    if (!detail || !groups.Contains(detail->groupId)) return;
    // Creates the package if it is absent, so that the lookup below finds one to fill.
    if (!Contains(record.Id)) Add(CreateNew(*detail));

    // The record replaces the local values, even a higher purchase count. They are assigned
    // without Activate, which would start the promotion anew and roll rewards.
    const auto package = Find(record.Id);
    package->active = record.Active;
    package->quantity = record.Quantity;
    package->purchaseCount = record.PurchaseCount;
    package->promotionEndTime = record.PromotionEndTime;
}

} // namespace kessor
