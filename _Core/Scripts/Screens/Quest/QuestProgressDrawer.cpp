/*
 * Queues quests that have moved forward and shows one of them each time the drawer opens. Updates
 * are filtered and appended to a queue shared by all drawers, and opening takes the first quest
 * off it. The bar starts from the quest's last value and moves to the current one when the opening
 * has finished. Closing schedules another opening for the next frame while quests remain.
 */
#include "_Core/Scripts/Screens/Quest/QuestProgressDrawer.h"

#include "Platform/Localization/LocalizedText.h"
#include "Platform/Navigation/ProgressBar.h"
#include "Platform/Navigation/RoutineRunner.h"
#include "_Core/Scripts/Foundation/ListExt.h"
#include "_Core/Scripts/PlayerData/UserQuest.h"

namespace {

constexpr std::size_t capacity = 10;

struct Shared {
    std::shared_ptr<kessor::Quest> currentQuest;
    QuestProgressDrawer::Quests pendingQuests;
    // Set between a close and the reopening one frame later; meanwhile `Open()` leaves new quests
    // in the queue.
    bool openInNextFrame = false;
};

AppStatic<Shared> shared;

void OnQuestUpdated(const QuestProgressDrawer::Quests& updated) {
    QuestProgressDrawer::Quests quests = updated;
    // Quests that had reached their goal before this update are dropped. With a goal of 5, a step
    // from 4 to 5 is shown, but one from 5 to 6 is not.
    std::erase_if(quests, [](const auto& quest) {
        return quest->Claimed() || quest->Detail()->silent || quest->Progress().lastValue >= quest->RequireValue();
    });
    if (!quests.empty()) QuestProgressDrawer::Open(quests);
}

Routine OpenInNextFrame() {
    co_await NextFrame();
    // Must be cleared before `Open()`, which refuses to open while it is set.
    shared->openInNextFrame = false;
    QuestProgressDrawer::Open();
}

} // namespace

void QuestProgressDrawer::Init() {
    kessor::UserQuest::Ins()->onQuestUpdated.Add(&OnQuestUpdated);
}

void QuestProgressDrawer::Open(const Quests& quests) {
    // Tested before adding: with 10 waiting a batch still goes in whole, with 11 it is dropped
    // whole.
    if (shared->pendingQuests.size() > capacity) {
        return Log::Warning("PendingQuests reaches capacity (10). Perhaps game does not config Quest Progress Drawer.");
    }
    shared->pendingQuests.insert(shared->pendingQuests.end(), quests.begin(), quests.end());
    Open();
}

void QuestProgressDrawer::Open() {
    if (shared->pendingQuests.empty()) return;
    const auto drawer = platform::Drawer::Find(drawerName);
    if (!drawer) return Log::Warning("QuestProgress does not configured!!");
    // If the drawer is already open, the quests just stay queued and `OnClose` brings it back for
    // them.
    if (drawer->IsClosed() && !shared->openInNextFrame) drawer->Open();
}

void QuestProgressDrawer::Describe(Fields& fields) {
    BaseDrawer::Describe(fields);
    fields.Required("titleText", titleText);
    fields.Required("descriptionText", descriptionText);
    fields.Required("progressor", progressor);
}

void QuestProgressDrawer::OnOpen() {
    if (!shared->pendingQuests.empty()) UpdateUI(ListExt::Shift(shared->pendingQuests));
}

void QuestProgressDrawer::UpdateUI(const std::shared_ptr<kessor::Quest>& quest) {
    shared->currentQuest = quest;
    titleText->SetTerm(quest->Detail()->displayName);
    descriptionText->SetTerm(quest->Detail()->description);
    progressor->SetMin(0);
    progressor->SetMax(static_cast<float>(quest->RequireValue()));
    progressor->SetValue(static_cast<float>(quest->Progress().lastValue), true);
}

void QuestProgressDrawer::OnOpenFinished() {
    BaseDrawer::OnOpenFinished();
    if (shared->currentQuest) progressor->SetValue(static_cast<float>(shared->currentQuest->Progress().value));
}

void QuestProgressDrawer::OnClose() {
    shared->openInNextFrame = !shared->pendingQuests.empty();
    if (shared->openInNextFrame) platform::StartGlobalRoutine(OpenInNextFrame());
}
