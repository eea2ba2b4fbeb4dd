/*
 * Runs a day's series of timed rewards. UpdateNewDay rolls one reward for each step,
 * UpdateOnlineDuration adds the time since its last call to a running count, and ClaimReward pays
 * the first unclaimed step once the count reaches its seconds, then starts the count again. The
 * count lags behind the clock, so it has to be updated before it is compared or sent. Refreshes
 * and claims reach the Firestore record through events, and OnRemoteDataSync reads that record
 * back.
 */
#include "_Core/Scripts/PlayerData/UserOnlineReward.h"

#include "_Core/Scripts/Definitions/LayerAsset.h"
#include "_Core/Scripts/Foundation/ListExt.h"
#include "_Core/Scripts/PlayerData/RewardConsumer.h"
#include "_Core/Scripts/PlayerData/UserData.h"

namespace kessor {

using remotedata::RewardOnlineRewardData;

// The claimed flag is not copied here; OnRemoteDataCreated sets it on the finished record.
RewardOnlineRewardData::RewardOnlineRewardData(const OnlineReward& reward)
    : Id(reward.Id()), RewardId(reward.RewardId()) {}

namespace {

constexpr char kOnlineReward[] = "OnlineReward";

void OnRewardClaimed(FirestoreUserData& document, const OnlineReward& reward) {
    auto& record = document.OnlineReward;
    RewardOnlineRewardData* entry = record ? FindRecord(record->Datas, reward.Id()) : nullptr;
    if (!entry) return;
    entry->Claimed = true;
    // Matches the count that ClaimReward has set to 0 by the time it raises the event.
    record->DurationTime = 0;
    document.AddRequest(kOnlineReward, *record);
}

} // namespace

void OnlineReward::Describe(Fields& fields) {
    fields("id", id);
    fields("rewardId", rewardId);
    fields("claimed", claimed);
}

void UserOnlineReward::Describe(Fields& fields) {
    fields("firstTimeReceive", firstTimeReceive);
    fields("onlineDuration", onlineDuration);
    fields("layerId", layerId);
    fields("refreshTime", refreshTime);
    fields("onlineRewards", onlineRewards);
}

void UserOnlineReward::OnLoad() {
    // Counting starts at the load, so the time while the game was closed adds nothing.
    onlineTime = DateTime::Now();
    for (const int stepId : onlineRewards.Keys()) {
        OnlineReward& reward = platform::Deref(onlineRewards.At(stepId));
        if (const OnlineRewardDetail* step = reward.Detail()) {
            // The save holds only the reward's id, so the pointer has to be looked up again after
            // each load.
            reward.SetReward(FindById(CandidatesOf(*step), reward.RewardId()));
        } else {
            // Rewards() dereferences the detail of each step to sort by minutes, so a step without
            // one must not stay.
            onlineRewards.Remove(stepId);
        }
    }
    Mirror(onRefreshed, &UserOnlineReward::OnRemoteDataCreated); // a new day replaces the whole record
    Mirror(onRewardClaimed, &OnRewardClaimed);
}

// A step that the day's layer leaves out keeps its own rewards.
const Records<RewardDetail>& UserOnlineReward::CandidatesOf(const OnlineRewardDetail& step) const {
    // Depends on layerId, which therefore has to be set before a reward is rolled or looked up.
    const LayerDetail* layer = OnlineRewardAsset::Ins()->GetLayerById(layerId);
    const auto* entry = layer ? FindBy(layer->onlineRewards, &OnlineRewardLayer::onlineRewardId, step.id) : nullptr;
    return entry && !entry->rewards.empty() ? entry->rewards : step.rewards;
}

// The new step starts unclaimed. Its reward stays null when the id is not among the candidates.
OnlineReward& UserOnlineReward::AddStep(const OnlineRewardDetail& step, int rewardId) {
    OnlineReward& reward = *onlineRewards.Set(step.id, std::make_shared<OnlineReward>(step.id, rewardId));
    reward.SetReward(FindById(CandidatesOf(step), rewardId));
    return reward;
}

std::vector<std::shared_ptr<OnlineReward>> UserOnlineReward::Rewards() const {
    auto rewards = onlineRewards.Values();
    ListExt::SortAsc(rewards, [](const auto& reward) { return reward->Detail()->minutes; });
    return rewards;
}

std::shared_ptr<OnlineReward> UserOnlineReward::CurrentReward() const {
    return ListExt::Find(Rewards(), [](const auto& reward) { return !reward->Claimed(); });
}

void UserOnlineReward::ClaimReward() {
    // Brings in the time since the last update; otherwise a step that has just come due would be
    // refused.
    UpdateOnlineDuration();
    const auto current = CurrentReward();
    // With Seconds() at 300, a count of 299 is refused and one of 310 is accepted; the spare 10
    // seconds do not carry over to the next step.
    if (!current || onlineDuration < static_cast<float>(current->Detail()->Seconds())) return;

    SaveClaim([&] {
        onlineDuration = 0;
        // Marked before the event, so that a listener that asks for CurrentReward() already gets
        // the next step.
        current->SetClaimed(true);
        DirtyAndNotify();
        onRewardClaimed.Raise(*current);
        if (current->Reward()) RewardConsumer::ConsumeReward(*current->Reward());
    });
}

void UserOnlineReward::UpdateOnlineDuration() {
    const DateTime now = DateTime::Now();
    // The exchange moves the start forward as the time is added, so no span counts twice: calls at
    // 10:00:00, 10:00:30 and 10:01:10 add 30 and then 40 seconds to the count.
    onlineDuration += static_cast<float>((now - std::exchange(onlineTime, now)).TotalSeconds());
    dirty = true;
}

void UserOnlineReward::Logout() {
    // Must come first, because SyncOnlineDuration sends the stored count as it is.
    UpdateOnlineDuration();
    SyncOnlineDuration();
}

void UserOnlineReward::DisableFirstTime() {
    firstTimeReceive = false;
    dirty = true;
}

void UserOnlineReward::UpdateLogin() {
    refreshTime.GetTime(UserData::UserId()); // brings the copy of a server timer up to date
}

Task<> UserOnlineReward::UpdateNewDayLogin() {
    const DateTime due = co_await refreshTime.GetTime(UserData::UserId());
    if (due > DateTime::Now()) co_return;
    UpdateNewDay();
    // The timer moves on before onRefreshed is raised, since the record built from that event
    // includes the next refresh time.
    co_await refreshTime.UpdateTimeByDay(UserData::UserId(), 1);
    DirtyAndNotify();
    onRefreshed.Raise();
}

// Neither saves nor announces the new day; UpdateNewDayLogin does both afterwards.
void UserOnlineReward::UpdateNewDay() {
    onlineTime = DateTime::Now();
    onlineDuration = 0;
    firstTimeReceive = true;
    onlineRewards.Clear();
    layerId = OnlineRewardAsset::Ins()->ActiveLayerId();
    for (const auto& step : OnlineRewardAsset::Ins()->onlineRewards) {
        const auto rolled = ListExt::Random(CandidatesOf(*step));
        // An id of -1 marks a step for which nothing was rolled. It can still be claimed, but pays
        // nothing.
        AddStep(*step, rolled ? rolled->id : -1);
    }
}

void UserOnlineReward::SyncOnlineDuration() const {
    FirestoreUserData* document = MirroredDocument();
    if (!document || !document->OnlineReward) return;
    // The record holds whole seconds, and a count beyond the range of int is held at its limit.
    document->OnlineReward->DurationTime = platform::Saturate<int>(onlineDuration);
    document->AddRequest(kOnlineReward, *document->OnlineReward);
    document->UploadData();
}

void UserOnlineReward::OnRemoteDataCreated(FirestoreUserData& document) {
    // Starts from an empty record, so that steps of an earlier day do not linger in it.
    remotedata::RemoteOnlineReward& record = document.OnlineReward.emplace(remotedata::RemoteOnlineReward());
    record.LayerId = layerId;
    record.NextRefreshTime = refreshTime.LocalTime();
    record.DurationTime = platform::Saturate<int>(onlineDuration);
    record.Datas.emplace();
    for (const auto& [stepId, reward] : onlineRewards) {
        SetRecord(record.Datas, stepId, RewardOnlineRewardData(*reward)).Claimed = reward->Claimed();
    }
    document.AddRequest(kOnlineReward, record);
}

void UserOnlineReward::OnRemoteDataSync(FirestoreUserData& document) {
    if (!document.OnlineReward) return OnRemoteDataCreated(document);
    const remotedata::RemoteOnlineReward& record = *document.OnlineReward;
    refreshTime.SetLocalTime(record.NextRefreshTime);
    // Set before the loop, because AddStep looks for the reward in this layer's candidates.
    layerId = record.LayerId;
    onlineDuration = static_cast<float>(record.DurationTime);
    for (const auto& [key, entry] : OrEmpty(record.Datas)) {
        if (const auto held = onlineRewards.GetOr(entry.Id)) {
            // A step that is already held keeps its own reward and takes over only the flag.
            held->SetClaimed(entry.Claimed);
        } else if (const OnlineRewardDetail* step = OnlineRewardAsset::Ins()->Find(entry.Id)) {
            AddStep(*step, entry.RewardId).SetClaimed(entry.Claimed);
        }
    }
}

} // namespace kessor
