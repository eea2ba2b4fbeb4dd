/*
 * Turns authored rewards into changes of the player's currencies, items, chest keys and stats.
 * Each public grant starts a Grant, which clears the shared result, applies the entries while
 * recording them, saves the modules it touched, and then raises an event with the result. A reward
 * that is just one chest without a key is handed to OpenChest instead. The last overload works the
 * other way round: it takes recorded entries and adds them to the player.
 */
#include "_Core/Scripts/PlayerData/RewardConsumer.h"

#include "_Core/Scripts/Definitions/Actions.h"
#include "_Core/Scripts/Definitions/ChestAsset.h"
#include "_Core/Scripts/Definitions/ConsumedRewards.h"
#include "_Core/Scripts/PlayerData/CoreHandler.h"
#include "_Core/Scripts/PlayerData/UserCurrency.h"
#include "_Core/Scripts/PlayerData/UserData.h"
#include "_Core/Scripts/PlayerData/UserInventory.h"
#include "_Core/Scripts/PlayerData/UserStore.h"

namespace kessor {
namespace {

// One result serves every grant, so the pointer or reference that a caller receives shows the next
// grant's content as soon as that one starts. Copy what must last longer.
AppStatic<ConsumedRewards> rewardResult;

const ChestDetail* FindChest(const ChestReward& reward) {
    const ChestDetail* chest = ChestAsset::Ins()->Find(reward.contentId);
    if (!chest) Log::Error("Can not apply Chest Reward with id {}", reward.contentId);
    return chest;
}

/// One grant: it applies entries, records them in the shared result, and knows which modules it has changed.
class Grant {
public:
    // Constructing a Grant already wipes the shared result, so a second one must not start while
    // the first is still recording.
    explicit Grant(int multiply, std::string source = {}, std::string sourceContent = {}) : multiply(multiply) {
        rewardResult->Clear();
        rewardResult->source = std::move(source);
        rewardResult->source_content = std::move(sourceContent);
    }

    void ApplyBundle(const RewardDetail& reward) {
        // This order is also the order of the entries in the result's list.
        ApplyEach(reward.chests);
        ApplyEach(reward.currencies);
        ApplyEach(reward.items);
        ApplyEach(reward.stats);
    }

    void ApplyContentOf(const ChestDetail& chest) {
        const ChestContent& content = ChestAsset::Ins()->GetActualChestContent(chest);
        ApplyEach(content.currencies);
        ApplyEach(content.items);
    }

    void Save() const {
        if (currencyChanged) UserCurrency::Ins()->Save();
        // Items and chest keys both live in UserInventory, so either flag calls for the same save.
        if (itemChanged || chestKeyChanged) UserInventory::Ins()->Save();
        if (statChanged) UserData::Ins()->Save();
    }

    /// The player has the reward by now, so a failed write must not cut short the claim that paid it: the claim could
    /// be made again. The modules stay dirty for the next batch.
    void SaveOrLog() const {
        platform::Guarded([this] { Save(); });
    }

    // The title goes only to the verbose log; the result is returned either way.
    static ConsumedRewards& Report(std::string_view title) {

        if (GlobalConfig::VerboseLog()) {
            Log::Info(title);
            for (const std::string& line : platform::Split(rewardResult->ToString(), '\n')) {
                if (!line.empty()) Log::Info("\t{}", line);
            }
        }
        return *rewardResult;
    }

private:
    template <class Reward>
    void ApplyEach(const Records<Reward>& rewards) {
        for (const auto& reward : rewards) Apply(*reward);
    }

    template <class Entry, class... Arguments>
    static void Record(const Arguments&... arguments) {
        rewardResult->list.push_back(std::make_shared<Entry>(arguments...));
    }

    // Stops at the integer limit instead of wrapping round, so a huge multiplier can't turn a
    // reward negative.
    int Multiplied(int amount) const { return platform::SaturatingMultiply(amount, multiply); }

    void Apply(const ChestReward& reward) {
        const ChestDetail* chest = FindChest(reward);
        if (!chest) return;
        // Without a key the chest is opened on the spot: its content is applied once with each
        // amount multiplied, and the reward's own amount isn't used.
        if (!reward.useKey) return ApplyContentOf(*chest);

        const int amount = Multiplied(reward.amount.RandomInt());
        UserInventory::FindOrCreateChestKey(chest->id)->AddAmount(amount);
        Record<ChestKeyConsumedReward>(reward.Icon(), *chest, amount);
        chestKeyChanged = true;
    }

    void Apply(const CurrencyReward& reward) {
        const auto currency = UserCurrency::Get(reward.contentId);
        if (!currency) return Log::Error("Can not apply Currency Reward with id {}", reward.contentId);

        // One roll is multiplied, not repeated: a roll of 4 with multiply 3 gives 12.
        const int amount = Multiplied(reward.amount.RandomInt());
        currency->AddValue(amount, false);
        Record<CurrencyConsumedReward>(reward.Icon(), currency, amount);
        currencyChanged = true;
    }

    void Apply(const ItemReward& reward) {
        // The chance is rolled once for the whole entry; on a miss nothing is added or recorded.
        if (!reward.RandomAbilityAdd()) return;
        const int amount = Multiplied(reward.amount.RandomInt());
        if (reward.type == ItemRewardType::Specific) return AddItem(reward.contentId, reward.stats, amount);

        // The table is drawn once whatever the multiplier, so all of the amount goes to a single
        // drawn item. The amount comes from the reward, not from the table.
        const RandomDetail* table = ItemAsset::Ins()->FindRandomDetail(reward.contentId);
        const RandomContentDetail* drawn = table ? table->DoRandom() : nullptr;
        if (!drawn) return Log::Error("Can not draw Random Item Reward from table {}", reward.contentId);
        AddItem(drawn->contentId, drawn->stats, amount);
    }

    void AddItem(int detailId, const std::vector<DistinctStat>& stats, int amount) {
        const ItemDetail* detail = ItemAsset::Ins()->Find(detailId);
        if (!detail) return Log::Error("Can not apply Random Item Reward with Item Id {}", detailId);

        const auto item = UserInventory::FindOrCreate(detail, stats);
        item->AddAmount(amount);
        // This is the amount granted; AddAmount stops at the item's capacity, so the player's
        // stock may grow by less.
        Record<ItemConsumedReward>(item, amount);
        itemChanged = true;
    }

    void Apply(const StatReward& reward) {
        const int value = Multiplied(reward.value);
        // The multiplier counts for both kinds: a value of 5 with multiply 2 sets the stat to 10
        // or adds 10 to it.
        const auto apply = reward.applyType == ApplyType::Override ? &UserData::SetStat : &UserData::AddStat;
        if (!apply(reward.contentId, value))
            return Log::Error("Can not apply Stat Reward with id {}", reward.contentId);
        Record<StatConsumedReward>(reward.contentId, value, reward.displayName, reward.Icon());
        statChanged = true;
    }

    int multiply;
    bool currencyChanged = false;
    bool itemChanged = false;
    bool statChanged = false;
    bool chestKeyChanged = false;
};

} // namespace

ConsumedRewards* RewardConsumer::ConsumeReward(const RewardDetail& reward, int multiply) {
    // Returns before a Grant is made, so the previous result stays as it was.
    if (multiply <= 0) return nullptr;

    Grant grant(multiply);
    // OpenChest starts its own Grant, with the chest as source, and raises onChestOpened in place
    // of onRewardConsumed. If the chest isn't found, the caller gets an empty result and no event
    // is raised.
    if (reward.chests.size() == 1 && reward.rewards().size() == 1 && !reward.chests.front()->useKey) {
        if (const ChestDetail* chest = FindChest(*reward.chests.front())) OpenChest(*chest, multiply);
    } else {
        grant.ApplyBundle(reward);
        grant.SaveOrLog();
        onRewardConsumed->Raise(Grant::Report("Consume Reward"));
    }
    return &*rewardResult;
}

ConsumedRewards& RewardConsumer::ConsumeIAPPackage(const std::string& productId, const InStorePackage& package,
                                                   int multiply) {
    Grant grant(multiply, "iap", productId);
    grant.ApplyBundle(*package.RewardDetail());
    // Unlike the other grants, an error from saving goes to the caller, and the event below is
    // then not raised.
    grant.Save();
    onIAPPackageConsumed->Raise(platform::Deref(package.Detail()), Grant::Report("Consume IAP Package"));
    return *rewardResult;
}

ConsumedRewards& RewardConsumer::OpenChest(const ChestDetail& chest, int multiply, const ChestCompleted& onCompleted) {
    Grant grant(multiply, "chest", chest.name);
    CoreHandler::DoAction(ActionData(ActionDefinition::kOpenChest, chest.id));
    grant.ApplyContentOf(chest);
    grant.SaveOrLog();
    // The completion callback is only handed on to the event's listeners; nothing here calls it.
    onChestOpened->Raise(chest, Grant::Report("Open Chest"), onCompleted);
    return *rewardResult;
}

void RewardConsumer::ConsumeReward(const ConsumedRewards& consumedRewards) {
    // Walks a copy, because the argument may be the shared result, and a grant started by a
    // listener during these changes would clear its list. The copied pointers keep the entries
    // alive.
    for (const auto& entry : std::vector(consumedRewards.list)) {
        if (const auto* currency = dynamic_cast<const CurrencyConsumedReward*>(entry.get())) {
            currency->Currency()->AddValue(entry->Amount());
        } else if (const auto* item = dynamic_cast<const ItemConsumedReward*>(entry.get())) {
            item->Item()->AddAmount(entry->Amount());
        } else if (const auto* stat = dynamic_cast<const StatConsumedReward*>(entry.get())) {
            UserData::AddStat(stat->StatId(), stat->Value());
        }
    }
}

} // namespace kessor
