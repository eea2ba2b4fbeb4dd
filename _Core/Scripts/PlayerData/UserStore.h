#pragma once

#include "_Core/Scripts/Backend/RemoteData/RemotableUserDataGroup.h"
#include "_Core/Scripts/Definitions/IAPPackageAsset.h"
#include "_Core/Scripts/PlayerData/MirroredModule.h"
#include "_Core/Scripts/PlayerData/SynchronizableTime.h"

namespace kessor {

/// One shelf of the store as the player has it: when it is next restocked, and the layer that its rewards come from.
class InStorePackageGroup final : public GroupObject<IAPPackageGroup> {
public:
    InStorePackageGroup() = default;
    explicit InStorePackageGroup(const IAPPackageGroup& detail) : GroupObject(detail), refreshTime(detail.id) {}

    bool Refreshable() const { return platform::Deref(Detail()).refreshConfig.enabled; }
    double LastSeconds() const { return refreshTime.DiffSeconds(); }
    static bool UnifyProductId() { return GlobalConfig::Ins()->unifyProductId; }
    std::string ToString() const { return Detail() ? Detail()->name : ""; }

    /// Takes the layer that is active now.
    void UpdateLayer();
    /// The package's reward sets in the shelf's layer, or else its own.
    const Records<RewardDetail>& GetRewards(const IAPPackage& package) const;

    void Describe(Fields& fields) override;

    int layerId = -1;
    SynchronizableTime refreshTime;

private:
    const IAPPackageGroup* GetDetail() const override { return IAPPackageAsset::Ins()->FindGroup(id); }

    mutable const IAPPackageGroupLayer* groupLayer = nullptr;
};

/// One package as it is offered to the player: its stock, its promotion and the rewards rolled for it.
class InStorePackage final : public DataObject<IAPPackage>, public std::enable_shared_from_this<InStorePackage> {
public:
    InStorePackage() = default;
    explicit InStorePackage(const IAPPackage& package);

    int GroupId() const { return Authored().groupId; }
    std::shared_ptr<InStorePackageGroup> Group() const;
    float EffectiveValue() const { return Authored().effectiveValue; }

    bool Active() const { return active; }
    /// Purchases left; -1 is unlimited.
    int Quantity() const { return quantity; }
    bool OutStock() const { return quantity == 0; }
    bool Available() const { return active && !OutStock(); }
    int PurchaseCount() const { return purchaseCount; }

    DateTime PromotionEndTime() const { return promotionEndTime; }
    bool InPromotion() const { return promotionEndTime > DateTime::Now(); }
    double PromotionLastSeconds() const { return (promotionEndTime - DateTime::Now()).TotalSeconds(); }

    const std::string& OriginProductId() const { return originProductId; }
    /// The product to buy at this moment.
    std::string AvailableProductId() const { return InPromotion() ? Authored().promotionProductId : originProductId; }
    void OnLoadProductId() { originProductId = Authored().ProductId(); }

    /// What a purchase grants. Never null.
    std::shared_ptr<const ::RewardDetail> RewardDetail() const;
    /// Starts the promotion and rolls the rewards. False if the package was already active.
    bool Activate();
    void UpdateMultiRewards();
    void RandomItemOnActive();
    /// Rolls the rewards again and tells the package's observers.
    void RefreshRewards();
    void UpdateBuy();

    void Describe(Fields& fields) override;

private:
    friend class UserStore;

    const IAPPackage* GetDetail() const override { return IAPPackageAsset::Ins()->Find(detailId); }
    const IAPPackage& Authored() const { return platform::Deref(Detail()); }
    const Records<::RewardDetail>& RewardSets() const;
    void CopyRewardsOf(const ::RewardDetail* rewardSet);

    bool active = false;
    DateTime promotionEndTime;
    int quantity = 0;
    int purchaseCount = 0;
    Records<BaseReward> rewards; // empty when nothing was rolled

    std::string originProductId;
    mutable std::shared_ptr<const ::RewardDetail> rewardDetail;
};

/// The packages that the store offers the player, by shelf. Its scopes are a package's detail id, a shelf's id, and
/// "Refresh" followed by a shelf's id for when it holds other packages.
class UserStore final
    : public AuthoredIn<IAPPackageAsset,
                        remotedata::RemotableUserDataGroup<FirestoreUserData, InStorePackage, IAPPackage,
                                                           InStorePackageGroup, IAPPackageGroup>> {
public:
    static Ref<UserStore> Ins() { return LocalData::Get<UserStore>(); }

    int TotalBuy() const { return totalBuy; }
    /// Both raise NullReferenceError for a shelf that the player does not have.
    DataList FindActiveInGroup(int groupId) { return FindByGroup(groupId, &InStorePackage::Active); }
    bool HaveFreePackage(int groupId);
    std::shared_ptr<InStorePackage> FindAndActive(int packageId);
    /// Counts a purchase and saves at once.
    void UpdateBuyPackage(const std::shared_ptr<InStorePackage>& package);
    /// Whether a store purchase of that transaction has been granted. The store delivers a purchase again until it is
    /// confirmed, and a crash can fall between the grant and the confirmation.
    bool HasGranted(const std::string& transactionId) const;
    /// Notes a granted store purchase and saves at once, so that it goes into the same write as the grant.
    void NoteGranted(const std::string& transactionId);

    void UpdateLogin();
    /// Only here is a shelf that is due restocked.
    void UpdateNewDayLogin();
    /// Restocks the shelf if it is due.
    Task<> RefreshGroupAsync(std::shared_ptr<InStorePackageGroup> group);
    void RefreshGroup(InStorePackageGroup& group);
    Task<> UpdateRefreshTimeAndNotify(std::shared_ptr<InStorePackageGroup> group);
    void DirtyAndNotifyRefreshGroup(InStorePackageGroup& group);
    /// Writes the synced shelves that the cloud document lacks.
    void CorrectSyncStores();

    void Describe(Fields& fields) override;

    int totalBuy = 0;
    /// The latest granted store transactions, oldest first.
    std::vector<std::string> grantedTransactions;
    /// Only a purchase that the store has not seen confirmed comes again, and that is one of the latest.
    static constexpr std::size_t grantedTransactionsKept = 200;

    Event<InStorePackageGroup&> onGroupRefreshed;
    /// A package was added, activated or bought.
    Event<InStorePackage&> onPackageUpdated;
    /// These two are for a game to raise.
    Event<InStorePackageGroup&> onGroupUpdated;
    Event<InStorePackage&> onPackageActive;

private:
    void OnLoad() override;
    bool AutoCreateNewGroup(const IAPPackageGroup& detail) override { return !detail.refreshConfig.enabled; }
    void AddNewlyAuthored(int groupId);

    void StartMirror();
    void OnRemoteDataSync(FirestoreUserData& document) override;
    void OnRemoteDataCreated(FirestoreUserData& document) override;
    remotedata::RemoteStore RecordOf(const InStorePackageGroup& group);
    void CreateRemoteStore(FirestoreUserData& document, const InStorePackageGroup& group);
    void OnPackageUpdated(FirestoreUserData& document, const InStorePackage& package) const;
    void MirrorTotal(FirestoreUserData& document) const;
    void TakeOver(const remotedata::RemoteInStorePackage& record);
};

} // namespace kessor
