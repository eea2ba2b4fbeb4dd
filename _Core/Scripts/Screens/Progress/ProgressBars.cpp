/*
 * Drives two kinds of progress bar from the player's stats. Each looks up its progress group by a
 * stat, subscribes to the stats of that group and can redraw when they change. The level bar
 * compares the level with the one it last showed, and on a change runs to its end before it takes
 * up the new range. The looping bar does much the same within its steps and can then claim what is
 * due. Both keep the last value they read, which has to be set before the first update because
 * changes are measured from it.
 */
#include "_Core/Scripts/Screens/Progress/ProgressBars.h"

#include "Platform/Canvas/Image.h"
#include "Platform/Canvas/Text.h"
#include "Platform/Core/Numbers.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Navigation/ProgressBar.h"
#include "_Core/Scripts/PlayerData/UserData.h"
#include "_Core/Scripts/PlayerData/UserProgress.h"
#include "_Core/Scripts/UI/Rewards/UIReward.h"

namespace kessor {
namespace {

using Milestones = std::vector<const ProgressDetail*>;

int ValueOf(int statId) {
    return UserData::Stat(statId).AsInt();
}

void SetLimits(platform::ProgressBar& bar, Range range) {
    bar.SetMax(range.max);
    bar.SetMin(range.min);
}

void SetRange(platform::ProgressBar& bar, Range range, int value) {
    SetLimits(bar, range);
    bar.SetValue(static_cast<float>(value));
}

void Watch(IObserver* observer, const StatProgressGroupDetail& group) {
    UserData::Ins()->Subscribe(observer, std::to_string(group.statId), std::to_string(group.progressId));
}

// Takes the first in list order whose chosen field is strictly greater, so the list has to ascend
// for this to be the nearest one. With 10, 20 and 30, a value of 20 gives 30, and a value of 30
// gives null, as an empty list does.
const ProgressDetail* FirstAbove(const Milestones& milestones, int ProgressDetail::* measure, int value) {
    const auto found =
        std::ranges::find_if(milestones, [&](const auto* milestone) { return milestone->*measure > value; });
    return found == milestones.end() ? nullptr : *found;
}

} // namespace

void UIUserProgressor::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("stat", stat);
    fields("target", target);
    fields("prefix", prefix);
    fields("suffix", suffix);
    fields("autoUpdate", autoUpdate);
    fields("progressor", progressor);
    fields("lineContainer", lineContainer);
    fields("cursor", cursor);
    fields("targetImage", targetImage);
    fields("rewards", rewards);
    fields("bufferProgressor", bufferProgressor);
}

void UIUserProgressor::FirstFrame() {
    if (stat == -1) return;
    // Read before the first update, which then finds no change of level and draws without a run to
    // the end.
    lastValue = ValueOf(stat);
    progressGroup = StatProgressAsset::Ins()->FindGroupByStat(stat);
    if (!progressGroup || !progressor) return;

    const Range range = progressGroup->GetRange(lastValue);
    SetRange(*progressor, range, lastValue);
    const bool active = progressGroup->type == StatProgressType::Active;
    // An id of -1 means that the group has no buffered stat. Without that or without the second
    // bar, ShownProgress falls back to the plain progress.
    bufferStat = active ? progressGroup->bufferedStatId : progressGroup->bufferedProgressId;
    useBuffer = bufferStat != -1 && bufferProgressor;
    if (useBuffer) SetRange(*bufferProgressor, range, ValueOf(bufferStat));
    if (!autoUpdate) UpdateProgress();
    Watch(this, *progressGroup);
}

void UIUserProgressor::OnNotify(IObservable&, const Scopes&) {
    if (autoUpdate) UpdateProgress();
}

void UIUserProgressor::UpdateProgress() {
    if (!progressGroup || !progressor) return;
    if (progressGroup->accumulatable) UpdateAccumulatedProgress();
    UpdateReward();
}

// A change of level takes two parts. From level 3 to 4 the exchange stores 4 and gives back 3, so
// the level rose and the bar runs to its maximum; after a fall it runs to its minimum. StartLevel
// follows when the bar's duration has passed. The early return leaves the lines and the buffer bar
// to it, since the limits are still those of the old level.
void UIUserProgressor::UpdateAccumulatedProgress() {
    const int level = ValueOf(progressGroup->statId);
    if (level != lastValue) {
        const bool rose = std::exchange(lastValue, level) < level;
        progressor->SetValue(rose ? progressor->Max() : progressor->Min());
        CallAfter(RealSeconds(progressor->duration), this, [this, rose] { StartLevel(rose); });
        return;
    }
    progressor->SetValue(static_cast<float>(ValueOf(progressGroup->progressId)));
    UpdateLines();
    if (useBuffer) bufferProgressor->SetValue(static_cast<float>(ValueOf(bufferStat)));
}

// Enters the level from the side it was reached, at the bottom after a rise and at the top after a
// fall, and then goes on to the real progress. The limits come first because both ends belong to
// the new range.
void UIUserProgressor::StartLevel(bool fromBelow) {
    if (!progressor) return;
    const Range range = progressGroup->GetRange(lastValue);
    SetLimits(*progressor, range);
    progressor->SetValue(fromBelow ? range.min : range.max, true);
    // Read only now, as it may have moved on while the bar ran to its end.
    progressor->SetValue(static_cast<float>(ValueOf(progressGroup->progressId)));
    SetTargetText(std::to_string(lastValue));
    UpdateLines();
    if (useBuffer) SetRange(*bufferProgressor, range, ValueOf(bufferStat));
}

void UIUserProgressor::SetTargetText(const std::string& text) {
    const auto translated = [](const std::string& term) {
        return term.empty() ? term : platform::Localization::Translate(term);
    };
    Elements::SetText(target, translated(prefix) + text + translated(suffix));
}

int UIUserProgressor::ShownProgress() const {
    return ValueOf(useBuffer ? bufferStat : progressGroup->progressId);
}

// Spaces the milestones linked to the current level evenly, whatever values they require. Four of
// them put lines at 1/4, 2/4 and 3/4 of the container. The line at index 0 stays hidden and serves
// as the original for copies, so without any line in the container none are drawn.
void UIUserProgressor::UpdateLines() {
    if (!lineContainer) return;
    // Hidden lines are included so that those of earlier passes are used again instead of copied
    // anew. The container is taken out of the result, or it would be hidden with them.
    auto lines = lineContainer->Object().FindAllInChildren<RectTransform>(platform::Inactive::Include);
    std::erase(lines, lineContainer);
    for (const auto& line : lines) Elements::Show(line, false);

    const Milestones milestones = progressGroup->FindLinkedProgresses(lastValue).value_or(Milestones());
    const ProgressDetail* next = FirstAbove(milestones, &ProgressDetail::requireValue, ShownProgress());
    const bool vertical = targetImage && targetImage->GetFillMethod() == platform::FillMethod::Vertical;
    const platform::Rect area = lineContainer->LocalRect();
    const auto pointAt = [&](float share) {
        return vertical ? Vec2(0, area.y + area.height * share) : Vec2(area.x + area.width * share, 0);
    };

    for (std::size_t i = 1; i < milestones.size() && !lines.empty(); ++i) {
        // The index grows by one each turn, so one copy is enough to reach it.
        if (lines.size() <= i) lines.push_back(Instantiate(lines.front(), lineContainer->Object()));
        const Vec2 point = pointAt(static_cast<float>(i) / static_cast<float>(milestones.size()));
        Elements::Show(lines[i], true);
        lines[i]->SetAnchoredPosition(point);
        if (cursor && milestones[i] == next) cursor->SetAnchoredPosition(point);
    }
    // With every milestone reached, the cursor goes to the far end.
    if (cursor && !next) cursor->SetAnchoredPosition(pointAt(1));
}

// Picks the next reward by the kind of group. An active group compares requireValue with its stat,
// an accumulating one compares requireValue with the progress shown, and the rest compare
// statValue with the stat. When nothing lies above, the reward already on display stays.
void UIUserProgressor::UpdateReward() {
    if (!rewards) return;
    const StatProgressGroupDetail& group = *progressGroup;
    const bool active = group.type == StatProgressType::Active;
    const Milestones candidates = !active && group.linkedProgress
                                      ? group.FindLinkedProgresses(lastValue).value_or(Milestones())
                                      : RecordsWhere(group.progresses, [](const ProgressDetail&) { return true; });
    const auto measure = active || group.accumulatable ? &ProgressDetail::requireValue : &ProgressDetail::statValue;
    const int reached = !active && group.accumulatable ? ShownProgress() : ValueOf(group.statId);
    if (const ProgressDetail* next = FirstAbove(candidates, measure, reached)) rewards->SetData(next->reward);
}

void UIHiddenRewardProgressor::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("stat", stat);
    fields("progressText", progressText);
    fields("progressor", progressor);
    fields("autoClaim", autoClaim);
    fields("progressDuration", progressDuration);
    fields("useRatioDisplay", useRatioDisplay);
    fields("onClaimReward", onClaimReward);
}

void UIHiddenRewardProgressor::WhenEnabled() {
    if (stat != -1) SetStat(stat);
}

void UIHiddenRewardProgressor::WhenDisabled() {
    // The profile may be gone first when the game quits.
    if (ProgressGroup && UserData::Ins()) UserData::Ins()->Unsubscribe(this);
}

void UIHiddenRewardProgressor::SetStat(UserStatId statId) {
    stat = statId;
    lastValue = ValueOf(stat);
    ProgressGroupDetail = StatProgressAsset::Ins()->FindGroupByStat(stat);
    if (!ProgressGroupDetail || !progressor) return;
    ProgressGroup = UserProgress::Ins()->FindGroup(ProgressGroupDetail->id);
    // Drops the earlier subscription first, as this runs again each time the component is enabled
    // with a stat.
    UserData::Ins()->Unsubscribe(this);
    Watch(this, *ProgressGroupDetail);
}

// Decides whether the change stays inside the step on display. With a bar at 80 of 100, a change
// of 15 is less than the 20 left and is shown directly. A change of 20 or 50 first runs the bar to
// 100, and the step of the new value follows after progressDuration.
void UIHiddenRewardProgressor::UpdateProgress() {
    if (!ProgressGroupDetail || !progressor) return;
    const int value = ValueOf(stat);
    // Taken in 64 bits because the difference of two ints can exceed an int, as with 2000000000
    // and -2000000000.
    const std::int64_t change = std::abs(std::int64_t{value} - std::exchange(lastValue, value));
    const int end = platform::Saturate<int>(progressor->Max());
    progressor->duration = progressDuration;

    if (progressDuration <= 0 || change < std::int64_t{end} - platform::Saturate<int>(progressor->Value())) {
        ShowCurrentStep();
    } else {
        SetRange(*progressor, {progressor->Min(), progressor->Max()}, end);
        CallAfter(RealSeconds(progressDuration), this, [this] {
            // The second part runs at half the duration. The next update sets it back to
            // progressDuration.
            if (progressor) progressor->duration /= 2;
            ShowCurrentStep();
        });
    }
    // Rewards wait for the first run of the bar, and autoClaim is looked at when the delay ends.
    // The event is not raised when nothing was due.
    CallAfter(RealSeconds(progressDuration), this, [this] {
        if (!autoClaim) return;
        if (const auto granted = ClaimRewards()) onClaimReward.Raise(*granted);
    });
}

void UIHiddenRewardProgressor::ShowCurrentStep() {
    if (ProgressGroupDetail && progressor)
        SetRange(*progressor, ProgressGroupDetail->GetLoopRange(lastValue), lastValue);
}

void UIHiddenRewardProgressor::SetRange(platform::ProgressBar& bar, Range range, int value) {
    // Qualified, since the plain name would call this method again without end.
    kessor::SetRange(bar, range, value);
    if (!progressText) return;
    // Stops the count still running, so that two of them don't write to the same text.
    counting_.Kill();
    if (bar.duration <= 0) return SetProgressText(range, value);
    const auto count = [this, range](float step) { SetProgressText(range, platform::Saturate<int>(std::round(step))); };
    counting_ =
        platform::Tweens::Value(this, bar.Value(), static_cast<float>(value), bar.duration, count).UseRealTime();
}

// For a step from 100 to 200 and a value of 130, the ratio form reads 30/100 and the other
// 130/200.
void UIHiddenRewardProgressor::SetProgressText(Range range, int value) {
    Elements::SetText(progressText,
                      useRatioDisplay
                          ? platform::FormatPattern("{0}/{1}", static_cast<float>(value) - range.min, range.Length())
                          : platform::FormatPattern("{0}/{1}", value, range.max));
}

// Claims in ascending order of id from its own copy of the list. Claims that return null are
// skipped, so the result can be an empty list even though something was due.
std::optional<ConsumedRewards> UIHiddenRewardProgressor::ClaimRewards() {
    if (!ProgressGroup || !ProgressGroupDetail || ProgressGroup->CanClaims().empty()) return std::nullopt;
    std::vector<int> due = ProgressGroup->CanClaims();
    std::ranges::sort(due);
    ConsumedRewards all;
    for (const int id : due) {
        const ConsumedRewards* granted = UserProgress::Ins()->ClaimAndReturnConsumedRewards(
            ProgressGroup->Id(), ProgressGroupDetail->Find(id), false);
        if (granted) all.list.insert(all.list.end(), granted->list.begin(), granted->list.end());
    }
    return all;
}

} // namespace kessor
