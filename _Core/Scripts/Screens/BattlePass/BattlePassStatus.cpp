/*
 * Shows the player's standing in the season pass on a button, a progress panel and a season label,
 * reading it from the UserArena singleton rather than from the notification. The panel and the
 * label draw the current values at once. The button draws from a remembered level, experience and
 * requirement: with a token handler, later notifications leave these old, the first token starts
 * the bar from them, and the last bar brings them up to date. Disabling the button cuts this short
 * and catches up at once.
 */
#include "_Core/Scripts/Screens/BattlePass/BattlePassStatus.h"

#include "Platform/Audio/AudioSource.h"
#include "Platform/Canvas/Image.h"
#include "Platform/Canvas/Text.h"
#include "Platform/Localization/LocalizedText.h"
#include "_Core/Scripts/PlayerData/UserArena.h"
#include "_Core/Scripts/Screens/BattlePass/BattlePassRows.h"
#include "_Core/Scripts/UI/ColllectingAnimation/Handlers/CollectHandler.h"
#include "_Core/Scripts/UI/UIComponents/UICountDownTime.h"
#include "_Core/Scripts/UI/UIComponents/UIProgress.h"

namespace kessor {
namespace {

constexpr float kSecondsPerBar = 1;

const UserArena& Arena() {
    return *UserArena::Ins();
}

/// As a parameter of the label's localised text, or without one as the argument of `pattern`.
void ShowNumber(const Ref<platform::Text>& label, const char* parameter, std::string_view pattern, int number) {
    if (!label) return;
    // The label's own object decides the form: with localised parameters only the number is handed
    // over, and `pattern` goes unused.
    if (const auto parameters = label->Object().Get<platform::LocalizedParameters>()) {
        parameters->SetParameterValue(parameter, std::to_string(number));
    } else {
        Elements::SetText(label, platform::FormatPattern(pattern, number));
    }
}

} // namespace

void UIBattlePassButton::FirstFrame() {
    if (tokenCollect) {
        tokenCollect->OnStart.Add(this, &UIBattlePassButton::OnCollectStart);
        tokenCollect->OnProcess.Add(this, &UIBattlePassButton::OnCollectProccess);
    }
    UserArena::Ins()->Subscribe(this);
}

void UIBattlePassButton::WhenDisabled() {
    bar_.Kill();
    // Cleared before the redraw below, as DisplayLastValue does nothing while it is set.
    playingAnim = false;
    if (!UserArena::Ins()) return;
    Remember();
    DisplayLastValue();
}

void UIBattlePassButton::OnNotify(IObservable&, const Scopes&) {
    // A level of -1 means that nothing has been remembered yet, so the first notification is taken
    // at once. With a handler, later ones leave the old values for PlayAnim to start from.
    if (lastLevel == -1 || !tokenCollect) Remember();
    Elements::Show(highlightNode, Arena().HaveRewardCanClaim());
    DisplayLastValue();
}

void UIBattlePassButton::Remember() {
    lastEXP = Arena().EXP();
    lastLevel = Arena().Level();
    lastRequire = Arena().Require();
}

void UIBattlePassButton::DisplayLastValue() {
    if (playingAnim) return; // the animation is already past these values
    Elements::SetText(levelText, std::to_string(lastLevel));
    if (progress) progress->SetProgress(lastEXP, lastRequire);
}

void UIBattlePassButton::OnCollectProccess(int count, float /*percent*/) {
    if (count == 1) PlayAnim();
}

void UIBattlePassButton::PlayAnim() {
    if (playingAnim || !Object().IsActiveInHierarchy()) return;
    playingAnim = true;
    AnimateEXP(lastEXP, lastRequire, lastLevel);
}

void UIBattlePassButton::AnimateEXP(int fromEXP, int require, int currentLevel) {
    if (animSfx) animSfx->Play();
    // Going from level 3 at 40 of 100 to level 5 at 20, the first bar runs from 40 to 100, the
    // next from 0 to level 4's full requirement, and the last from 0 to 20.
    const int toEXP = currentLevel < Arena().Level() ? require : Arena().EXP();
    const auto show = [this, require](int value) {
        if (progress) progress->SetProgress(value, require);
    };
    // Kept so that WhenDisabled can kill it. The duration is the same for a gain of 5 as for one
    // of 500.
    bar_ = platform::Tweens::Integer(this, fromEXP, toEXP, kSecondsPerBar, show)
               .SetEase(platform::DefaultEase)
               .OnComplete(this, [this, currentLevel] { OnBarFinished(currentLevel); });
}

void UIBattlePassButton::OnBarFinished(int currentLevel) {
    // The level is read again after each bar, so one gained meanwhile gets a bar too.
    if (currentLevel >= Arena().Level()) {
        playingAnim = false;
        Remember();
        return DisplayLastValue();
    }
    const ArenaAsset& asset = *ArenaAsset::Ins();
    const BattlePassLevel* next = asset.FindLevel(currentLevel + 1);
    Elements::SetText(levelText, std::to_string(Arena().Level()));
    // Past the last authored level FindLevel gives null, and the final level's requirement serves.
    AnimateEXP(0, (next ? *next : *asset.finalLevel).requireValue, currentLevel + 1);
}

void UIBattlePassButton::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("levelText", levelText);
    fields("progress", progress);
    fields("icon", icon);
    fields("highlightNode", highlightNode);
    fields("animSfx", animSfx);
    fields("tokenCollect", tokenCollect);
}

void UIBattlePassProgress::WhenEnabled() {
    BattlePassRows::Observe(this, {std::to_string(ArenaAsset::Ins()->requireStatId)});
}

void UIBattlePassProgress::WhenDisabled() {
    BattlePassRows::StopObserving(this);
}

void UIBattlePassProgress::OnNotify(IObservable&, const Scopes&) {
    const int require = Arena().Require();
    const int exp = Arena().EXP();
    Elements::SetText(levelText, std::to_string(Arena().Level()));
    if (progress) progress->SetProgress(exp, require);
    // At 120 of 100 the difference is -20, which is shown as 0.
    ShowNumber(requireText, "progress", ArenaAsset::Ins()->requireDescription, std::max(require - exp, 0));
}

void UIBattlePassProgress::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("levelText", levelText);
    fields("requireText", requireText);
    fields("progress", progress);
}

void UIBattlePassSeason::FirstFrame() {
    UserArena::Ins()->Subscribe(this);
}

void UIBattlePassSeason::UpdateUI() {
    if (countDownTime) countDownTime->StartWithDuration(static_cast<float>(Arena().LastSeconds()));
    ShowNumber(seasonText, "season", "Season {0}", Arena().Season());
}

void UIBattlePassSeason::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("seasonText", seasonText);
    fields("countDownTime", countDownTime);
}

} // namespace kessor
