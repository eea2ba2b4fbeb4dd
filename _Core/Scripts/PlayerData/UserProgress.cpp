/*
 * Moves milestones from claimable to claimed on the free and the premium track of each stat
 * progression. StatProgressGroup holds the lists and decides what may change, while UserProgress
 * finds the group, asks it for the change and, if there was one, marks the data dirty, notifies
 * and raises an event. The mirror functions answer these events by copying the group's current
 * state into the Firestore document, so the change must be complete before the event is raised.
 * OnRemoteDataSync goes the other way and lets the document's lists replace the local ones.
 */
#include "_Core/Scripts/PlayerData/UserProgress.h"

#include "_Core/Scripts/PlayerData/RewardConsumer.h"
#include "_Core/Scripts/PlayerData/UserData.h"

namespace kessor {

using remotedata::RemoteProgressGroup;

// The lists start present but empty; RecordOf fills them and sets the premium flag.
RemoteProgressGroup::RemoteProgressGroup(const StatProgressGroup& group)
    : Id(group.Id()), CanClaims(std::in_place), Claimeds(std::in_place), PremiumCanClaims(std::in_place),
      PremiumClaimeds(std::in_place) {}

namespace {

constexpr char kProgresses[] = "Progresses";

bool Holds(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

// The milestone must have a reward object for the track that is asked for, even if that object
// lists no rewards.
const RewardDetail& RewardOf(const ProgressDetail& milestone, bool premium) {
    return premium ? *milestone.premiumReward : *milestone.reward;
}

RemoteProgressGroup RecordOf(const StatProgressGroup& group) {
    RemoteProgressGroup record(group);
    record.PremiumUnlocked = group.PaidPremium();
    record.CanClaims = group.CanClaims();
    record.Claimeds = group.Claimeds();
    record.PremiumCanClaims = group.PremiumCanClaims();
    record.PremiumClaimeds = group.PremiumClaimeds();
    return record;
}

std::string PathOf(const StatProgressGroup& group) {
    // Group 7 gives "Progresses.7", which lets a request name single fields of one group instead
    // of sending the whole map.
    return "Progresses." + platform::ToText(group.Id());
}

void MirrorTrack(FirestoreUserData& document, const StatProgressGroup& group, bool premium) {
    RemoteProgressGroup* record = FindRecord(document.Progresses, group.Id());
    // A group without a record is left alone here; OnRemoteDataSync adds the whole record for it.
    if (!record) return;
    if (premium) {
        // The assignment inside the call updates the local copy of the document and passes the
        // same list to the request. Both lists go out, since a claim takes an id from one and adds
        // it to the other.
        document.AddRequest(PathOf(group), "PremiumCanClaims", record->PremiumCanClaims = group.PremiumCanClaims());
        document.AddRequest(PathOf(group), "PremiumClaimeds", record->PremiumClaimeds = group.PremiumClaimeds());
    } else {
        document.AddRequest(PathOf(group), "CanClaims", record->CanClaims = group.CanClaims());
        document.AddRequest(PathOf(group), "Claimeds", record->Claimeds = group.Claimeds());
    }
}

void MirrorPremium(FirestoreUserData& document, const StatProgressGroup& group) {
    RemoteProgressGroup* record = FindRecord(document.Progresses, group.Id());
    if (!record) return;
    document.AddRequest(PathOf(group), "PremiumUnlocked", record->PremiumUnlocked = group.PaidPremium());
    MirrorTrack(document, group, true);
}

void OnUnlocked(FirestoreUserData& document, const StatProgressGroup& group) {
    MirrorTrack(document, group, false);
    // The event does not say which track changed, so the premium one is sent as well whenever it
    // is open.
    if (group.PaidPremium()) MirrorTrack(document, group, true);
}

void OnReset(FirestoreUserData& document, const StatProgressGroup& group) {
    MirrorTrack(document, group, false);
    // Goes through MirrorPremium because the reset has already cleared the flag, and the check in
    // OnUnlocked would leave the emptied premium lists unsent.
    MirrorPremium(document, group);
}

} // namespace

void StatProgressGroup::Describe(Fields& fields) {
    fields("id", id);
    fields("premiumUnlocked", premiumUnlocked);
    fields("canClaims", canClaims);
    fields("claimeds", claimeds);
    fields("premiumCanClaims", premiumCanClaims);
    fields("premiumClaimeds", premiumClaimeds);
    fields("lastStatProgressClaims", lastStatProgressClaims);
    fields("lastStatProgressPremiumClaims", lastStatProgressPremiumClaims);
}

// The result refers to the group's own lists, so a change through it changes the group. The marker
// lists are crossed on purpose: pairing them by their names would make each track read the other's
// counted steps from existing saves.
StatProgressGroup::Track StatProgressGroup::TrackOf(bool premium) {
    if (premium) return {premiumCanClaims, premiumClaimeds, lastStatProgressClaims};
    return {canClaims, claimeds, lastStatProgressPremiumClaims};
}

bool StatProgressGroup::CanClaimReward(const ProgressDetail& milestone, bool premium) const {
    return Holds(premium ? premiumCanClaims : canClaims, milestone.id);
}

bool StatProgressGroup::UpdateRewardCanClaim(const ProgressDetail& milestone) {
    // Compares addresses, so a copy of a milestone, or another group's milestone with the same id,
    // is refused.
    if (platform::Deref(Detail()).Find(milestone.id) != &milestone) return false;
    const bool onFree = UpdateRewardCanClaim(milestone, false);
    // Worked out before the results are combined; placed directly behind the || it would be
    // skipped whenever the free track had changed.
    const bool onPremium = premiumUnlocked && UpdateRewardCanClaim(milestone, true);
    return onFree || onPremium;
}

bool StatProgressGroup::UpdateRewardCanClaim(const ProgressDetail& milestone, bool premium) {
    // A milestone that offers nothing on this track never becomes claimable on it.
    if (RewardOf(milestone, premium).rewards().empty()) return false;
    const Track track = TrackOf(premium);
    if (platform::Deref(Detail()).loopProgress) return CountLoopStep(milestone, track);
    // Outside a loop an id enters a track once, whether it is still waiting or already claimed. A
    // loop branches off above because its ids may come back.
    if (Holds(track.claimable, milestone.id) || Holds(track.claimed, milestone.id)) return false;
    track.claimable.push_back(milestone.id);
    return true;
}

bool StatProgressGroup::CountLoopStep(const ProgressDetail& milestone, Track track) const {
    const StatProgressGroupDetail& road = *Detail();
    const int current = UserData::Stat(road.statId).AsInt();
    const int stepStart = platform::Saturate<int>(road.GetLoopRange(current).min);
    // The marker stops a step from counting twice. If the range starts at 10 for a stat of 12, the
    // first call stores 10, and a call at 15 in the same range is refused.
    if (current < stepStart || Holds(track.loopMarkers, stepStart)) return false;

    // On a restarting loop whose latest claim is 3, reaching the claimed milestone 1 makes 3
    // claimable again; on the other kind of loop it is 1.
    const bool restarts = road.loopProgressType == StatProgressLoopType::Restart;
    const auto isAhead = [current](const auto& other) { return other->requireValue > current; };
    // True once the stat has reached the highest requirement. With requirements of 10, 20 and 30
    // and a stat of 33, finding the milestone of 30 takes the stat down to 3, so the surplus
    // counts towards the next lap.
    if (restarts && std::ranges::none_of(road.progresses, isAhead)) {
        // The stat's watchers come back here during this write.
        const int length = platform::Deref(road.FindByRequireValue(current)).requireValue;
        UserData::SetStat(road.statId, StatValue(current) - length);
        // The next lap passes the same range starts again, and the old markers would block them.
        track.loopMarkers.clear();
    } else {
        track.loopMarkers.push_back(stepStart);
    }
    // On a later lap it is the latest claim that comes up again, whichever milestone was reached.
    track.claimable.push_back(restarts && Holds(track.claimed, milestone.id) ? track.claimed.back() : milestone.id);
    return true;
}

bool StatProgressGroup::ClaimReward(const ProgressDetail& milestone, bool premium) {
    return ClaimAndReturnConsumedRewards(milestone, premium) != nullptr;
}

ConsumedRewards* StatProgressGroup::ClaimAndReturnConsumedRewards(const ProgressDetail& milestone, bool premium) {
    const Track track = TrackOf(premium);
    const auto claimable = std::ranges::find(track.claimable, milestone.id);
    // Only an id that was unlocked before can be claimed. Having reached the stat's value is not
    // enough by itself.
    if (claimable == track.claimable.end()) return nullptr;
    if (Holds(track.claimed, milestone.id) && !platform::Deref(Detail()).loopProgress) return nullptr;
    ConsumedRewards* granted = nullptr;
    UserProgress::Ins()->SaveClaim([&] {
        // Erases a single entry: in a loop, a list of 4, 4 still allows one more claim of 4.
        track.claimable.erase(claimable);
        track.claimed.push_back(milestone.id);
        granted = RewardConsumer::ConsumeReward(RewardOf(milestone, premium));
    });
    return granted;
}

void StatProgressGroup::Reset() {
    premiumUnlocked = false;
    // Clearing the claimed ids as well lets milestones outside a loop be unlocked and claimed once
    // more.
    for (auto* list : {&canClaims, &claimeds, &premiumCanClaims, &premiumClaimeds}) list->clear();
}

void UserProgress::Describe(Fields& fields) {
    fields("groups", groups);
}

void UserProgress::OnLoad() {
    for (const int groupId : groups.Keys()) {
        // Methods such as CountLoopStep dereference the detail, so a group that is no longer
        // authored is dropped here, and newly authored ones are added below.
        if (!platform::Deref(FindGroup(groupId)).Detail()) groups.Remove(groupId);
    }
    for (const auto& detail : StatProgressAsset::Ins()->groups) {
        if (!groups.Contains(detail->id)) groups.Add(detail->id, std::make_shared<StatProgressGroup>(detail->id));
    }
    Mirror(onPremiumUnlocked, &MirrorPremium);
    // The event's second argument arrives as the function's premium flag, so only the track of the
    // claim is sent.
    Mirror(onClaimed, &MirrorTrack);
    Mirror(onUnlocked, &OnUnlocked);
    Mirror(onReset, &OnReset);
}

void UserProgress::UnlockProgress(int groupId, const ProgressDetail* milestone) {
    const auto group = FindGroup(groupId);
    // A milestone that changes neither track ends here, without a save or an event.
    if (!group || !milestone || !group->UpdateRewardCanClaim(*milestone)) return;
    DirtyAndNotify(groupId);
    onUnlocked.Raise(*group);
}

// Handles a batch on one track with a single notification. Unlike UnlockProgress it does not check
// that the milestones belong to the group, so the caller has to pass the group's own.
void UserProgress::UnlockProgresses(int groupId, const std::vector<const ProgressDetail*>& milestones, bool premium) {
    const auto group = FindGroup(groupId);
    if (!group || (premium && !group->PaidPremium())) return;
    bool changed = false;
    for (const ProgressDetail* milestone : milestones) {
        changed |= milestone && group->UpdateRewardCanClaim(*milestone, premium);
    }
    if (!changed) return;
    DirtyAndNotify(groupId);
    onUnlocked.Raise(*group);
}

bool UserProgress::UnlockPremium(int groupId) {
    const auto group = FindGroup(groupId);
    // A second unlock reports false and raises nothing.
    if (!group || !group->UnlockPremium()) return false;
    DirtyAndNotify(groupId);
    onPremiumUnlocked.Raise(*group);
    return true;
}

void UserProgress::ClaimReward(int groupId, const ProgressDetail* milestone, bool premium) {
    ClaimAndReturnConsumedRewards(groupId, milestone, premium);
}

ConsumedRewards* UserProgress::ClaimAndReturnConsumedRewards(int groupId, const ProgressDetail* milestone,
                                                             bool premium) {
    const auto group = FindGroup(groupId);
    ConsumedRewards* granted = group && milestone ? group->ClaimAndReturnConsumedRewards(*milestone, premium) : nullptr;
    // The grant's result decides: without one, nothing is announced or mirrored.
    if (!granted) return nullptr;
    DirtyAndNotify(groupId);
    onClaimed.Raise(*group, premium);
    return granted;
}

std::shared_ptr<StatProgressGroup> UserProgress::ResetGroup(int groupId) {
    auto group = FindGroup(groupId);
    if (!group) return nullptr;
    group->Reset();
    DirtyAndNotify(groupId);
    // Raised even if the group was empty before; by now OnReset finds the cleared lists and sends
    // those.
    onReset.Raise(*group);
    return group;
}

void UserProgress::OnRemoteDataCreated(FirestoreUserData& document) {
    document.Progresses.emplace();
    for (const auto& [groupId, group] : groups) SetRecord(document.Progresses, groupId, RecordOf(*group));
    document.AddRequest(kProgresses, *document.Progresses);
}

void UserProgress::OnRemoteDataSync(FirestoreUserData& document) {
    if (!document.Progresses) return OnRemoteDataCreated(document);

    std::vector<std::string> dropped;
    for (const auto& [key, record] : *document.Progresses) {
        const auto group = FindGroup(record.Id);
        if (!group) {
            // Only noted for now, because removing an entry would disturb the loop that is running
            // over the same map.
            dropped.push_back(key);
            continue;
        }
        // The document's lists replace the local ones outright, without merging. The loop markers
        // are not part of a record and keep their local values.
        group->canClaims = OrEmpty(record.CanClaims);
        group->claimeds = OrEmpty(record.Claimeds);
        group->premiumCanClaims = OrEmpty(record.PremiumCanClaims);
        group->premiumClaimeds = OrEmpty(record.PremiumClaimeds);
        if (record.PremiumUnlocked) group->UnlockPremium(); // a record never locks what was paid for
    }
    for (const auto& [groupId, group] : groups) {
        if (FindRecord(document.Progresses, groupId)) continue;
        // A group that the document does not know keeps its local state and is uploaded as a
        // single record.
        document.AddRequest(kProgresses, groupId, SetRecord(document.Progresses, groupId, RecordOf(*group)));
    }
    for (const std::string& key : dropped) document.Progresses->Remove(key);
    // Sends the whole map, now without the removed groups.
    if (!dropped.empty()) document.AddRequest(kProgresses, *document.Progresses);
    // The lists were changed without DirtyAndNotify, so the save has to be requested here.
    dirty = true;
}

} // namespace kessor
