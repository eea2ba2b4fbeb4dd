/*
 * Keeps the quest groups in the player's Firestore document in step with the local ones. Outwards,
 * each event of the module has a handler that first edits the document's copy and then queues the
 * same data as a request. Inwards, a sync copies each entry over the local group, then activates
 * follow-ups that neither side has and adds entries for groups the document lacks. Handlers for
 * smaller changes do nothing without an entry; whole entries are built by EntryOf.
 */
#include "_Core/Scripts/Foundation/ListExt.h"
#include "_Core/Scripts/PlayerData/UserData.h"
#include "_Core/Scripts/PlayerData/UserQuest.h"

namespace kessor {

using remotedata::RemoteQuest;
using remotedata::RemoteQuestGroup;

// Sets only the id; RecordOf adds the claim and the progress.
RemoteQuest::RemoteQuest(const Quest& quest) : Id(quest.DetailId()) {}

RemoteQuestGroup::RemoteQuestGroup(const QuestGroup& group)
    : Id(group.Id()), LayerId(group.layerId), NextRefreshTime(group.refreshTime.LocalTime()),
      PointClaimeds(std::in_place) {}

namespace {

constexpr char kGroups[] = "QuestGroups";

// Lets one quest be written without its whole group: for group 12 the path is
// "QuestGroups.12.Quests".
std::string QuestsPath(int groupId) {
    return fmt::format("QuestGroups.{0}.Quests", groupId);
}

RemoteQuest RecordOf(const Quest& quest) {
    RemoteQuest record(quest);
    record.Claimed = quest.Claimed();
    record.Progress = quest.Progress().value;
    return record;
}

// The entry is marked and emptied but not deleted, so that another install learns of the removal
// and a sync does not activate the group again as a follow-up.
void OnGroupRemoved(FirestoreUserData& document, const QuestGroup& group) {
    RemoteQuestGroup* entry = FindRecord(document.QuestGroups, group.Id());
    if (!entry) return;
    entry->Removed = true;
    entry->Quests.emplace();
    entry->PointClaimeds.emplace();
    entry->RemovedQuests.emplace();
    document.AddRequest(kGroups, group.Id(), *entry);
}

void OnGroupActiveNewQuest(FirestoreUserData& document, const QuestGroup& group, const UserQuest::DataList& quests) {
    RemoteQuestGroup* entry = FindRecord(document.QuestGroups, group.Id());
    if (!entry) return;
    for (const auto& quest : quests) {
        const RemoteQuest& record = SetRecord(entry->Quests, quest->DetailId(), RecordOf(*quest));
        document.AddRequest(QuestsPath(group.Id()), record.Id, record);
    }
}

void OnQuestRemoved(FirestoreUserData& document, const Quest& quest) {
    RemoteQuestGroup* entry = FindRecord(document.QuestGroups, quest.GroupId());
    // The claim may have renewed the group, and drawn the same quest again.
    if (!entry || UserQuest::Ins()->Contains(quest.DetailId())) return;
    if (entry->Quests) entry->Quests->Remove(platform::ToText(quest.DetailId()));
    // Sends the whole remaining map: if quest 2 is removed from 1, 2 and 3, the request holds 1
    // and 3.
    document.AddRequest(QuestsPath(entry->Id), OrEmpty(entry->Quests));
}

void UpdateEntry(FirestoreUserData& document, RemoteQuestGroup& entry, const UserQuest::DataList& quests) {
    bool added = false;
    for (const auto& quest : quests) {
        // Has to look before SetRecord, which would make the record exist.
        added |= !FindRecord(entry.Quests, quest->DetailId());
        SetRecord(entry.Quests, quest->DetailId(), RecordOf(*quest));
    }
    // One new quest is enough to send the whole entry, which already carries the other records of
    // this batch; otherwise each quest is sent alone.
    if (added) return document.AddRequest(kGroups, entry.Id, entry);

    for (const auto& quest : quests) {
        if (quest->Claimed() && quest->Detail()->removeOnClaimed) continue; // its removal follows
        document.AddRequest(QuestsPath(entry.Id), quest->DetailId(), RecordOf(*quest));
    }
}

void OnQuestUpdated(FirestoreUserData& document, const UserQuest::DataList& quests) {
    // One action can advance quests of several groups, and each group has its own entry and path.
    for (const auto& [groupId, ofGroup] : ListExt::ToListMap(quests, &Quest::GroupId)) {
        RemoteQuestGroup* entry = FindRecord(document.QuestGroups, groupId);
        if (entry && UserQuest::Ins()->FindGroup(groupId)) UpdateEntry(document, *entry, ofGroup);
    }
}

} // namespace

// Activation and renewal share a handler that rewrites the whole entry, because both replace all
// the quests of the group.
void UserQuest::StartMirror() {
    Mirror(onGroupActived, &UserQuest::CreateRemoteQuestGroup);
    Mirror(onGroupUpdated, &OnGroupUpdated);
    Mirror(onGroupRemoved, &OnGroupRemoved);
    Mirror(onGroupRefreshed, &UserQuest::CreateRemoteQuestGroup);
    Mirror(onGroupActiveNewQuests, &OnGroupActiveNewQuest);
    Mirror(onQuestRemoved, &OnQuestRemoved);
    Mirror(onQuestUpdated, &OnQuestUpdated);
}

RemoteQuestGroup UserQuest::EntryOf(const QuestGroup& group) {
    RemoteQuestGroup entry(group);
    entry.Completed = group.completed;
    entry.Point = group.point;
    entry.PointClaimeds = group.pointClaimeds;
    entry.RemovedQuests = group.removedQuests;
    entry.Removed = group.removed;
    // Gives a group without quests an empty map and not a missing one.
    entry.Quests.emplace();
    for (const auto& quest : FindByGroup(group.Id())) SetRecord(entry.Quests, quest->DetailId(), RecordOf(*quest));
    return entry;
}

void UserQuest::CreateRemoteQuestGroup(FirestoreUserData& document, const QuestGroup& group) {
    document.AddRequest(kGroups, group.Id(), SetRecord(document.QuestGroups, group.Id(), EntryOf(group)));
}

// Each assignment inside a call updates the document's copy and passes the same value to the
// request. Quests, layer and refresh time are not sent here.
void UserQuest::OnGroupUpdated(FirestoreUserData& document, const QuestGroup& group) {
    RemoteQuestGroup* entry = FindRecord(document.QuestGroups, group.Id());
    if (!entry) return;
    const std::string path = fmt::format("QuestGroups.{0}", group.Id());
    document.AddRequest(path, "Completed", entry->Completed = group.completed);
    document.AddRequest(path, "Point", entry->Point = group.point);
    document.AddRequest(path, "PointClaimeds", entry->PointClaimeds = group.pointClaimeds);
    document.AddRequest(path, "RemovedQuests", entry->RemovedQuests = group.removedQuests);
}

// Starts from an empty map and sends all groups in a single request.
void UserQuest::OnRemoteDataCreated(FirestoreUserData& document) {
    document.QuestGroups.emplace();
    for (const auto& [groupId, group] : groups) SetRecord(document.QuestGroups, groupId, EntryOf(*group));
    document.AddRequest(kGroups, *document.QuestGroups);
}

void UserQuest::OnRemoteDataSync(FirestoreUserData& document) {
    // A document without groups is filled from this device, so local progress is kept and not
    // overwritten by nothing.
    if (OrEmpty(document.QuestGroups).empty()) return OnRemoteDataCreated(document);

    std::vector<std::string> dropped;
    std::vector<int> followUps;
    for (const auto& [key, entry] : *document.QuestGroups) {
        const QuestGroupDetail* detail = FindGroupDetail(entry.Id);
        if (!detail) {
            // Only noted here, because removing the entry now would change the map that the loop
            // is walking.
            dropped.push_back(key);
            continue;
        }
        TakeOver(*GetOrCreateGroup(*detail), entry);
        if (!entry.Completed) continue;
        for (const int next : detail->activeOnCompleteds) {
            // If group 1 is completed and leads to 2 and 3, and the document has 1 and 2, only 3
            // is activated.
            if (!groups.Contains(next) && !FindRecord(document.QuestGroups, next)) followUps.push_back(next);
        }
    }
    // Waits until the loop has ended, since activating a group raises an event whose handler adds
    // an entry to the document.
    ActiveNewGroups(followUps);

    for (const auto& [groupId, group] : groups) {
        if (!FindRecord(document.QuestGroups, groupId)) CreateRemoteQuestGroup(document, *group);
    }
    for (const std::string& key : dropped) document.QuestGroups->Remove(key);
    // The whole map is sent, so the request no longer contains the dropped entries.
    if (!dropped.empty()) document.AddRequest(kGroups, *document.QuestGroups);
}

// The entry's layer is not taken over.
void UserQuest::TakeOver(QuestGroup& group, const RemoteQuestGroup& entry) {
    group.removed = entry.Removed;
    group.completed = entry.Completed;
    group.point = entry.Point;
    group.pointClaimeds = OrEmpty(entry.PointClaimeds);
    group.removedQuests = OrEmpty(entry.RemovedQuests);
    group.refreshTime.SetLocalTime(entry.NextRefreshTime);

    const auto& records = OrEmpty(entry.Quests);
    // A removed group gets no quests from its records, and the loop below drops local ones that
    // have no record.
    if (!group.removed) {
        for (const auto& [key, record] : records) TakeOver(record);
    }
    // Walks a copy, because Remove changes the group's own list. What the device holds beyond the
    // entry's records is dropped, after its stat handler.
    for (const auto& quest : DataList(FindByGroup(group.Id()))) {
        if (records.Contains(platform::ToText(quest->DetailId()))) continue;
        UnregisterStatHandler(quest);
        Remove(quest);
    }
}

void UserQuest::TakeOver(const RemoteQuest& record) {
    const QuestDetail* detail = FindDetail(record.Id);
    // The quest is filed by its current detail, so a record is skipped if that detail is gone or
    // its group is not held.
    if (!detail || !groups.Contains(detail->groupId)) return;
    if (!Contains(record.Id)) Add(CreateNew(*detail));

    const auto quest = Find(record.Id);
    // Both values start from the record, so taking it over leaves no difference between them.
    quest->progress = {.value = record.Progress, .lastValue = record.Progress};
    quest->claimed = record.Claimed;
    // What a stat adds is never queued, so the record may be behind.
    if (quest->FollowsStat()) quest->UpdateProgress(UserData::Stat(detail->statRequire.statId).AsInt());
}

} // namespace kessor
