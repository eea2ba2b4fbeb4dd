/*
 * Slides a banner with an achievement's name into view and takes it away again. Show starts the
 * slide and a timer, and both the timer and a tap end in Hide.
 */
#include "_Game/Scripts/Gameplay/Menu/AchievementUnlocked.h"

#include "Platform/Animation/Tween.h"
#include "Platform/Canvas/Text.h"
#include "_Game/Scripts/Gameplay/DataConfigMrg.h"

namespace {
constexpr float SlideSeconds = 0.5f;
constexpr float ShownSeconds = 4;
} // namespace

void AchievementUnlocked::Show(AchievementType::Value achievementType) {
    m_textName->SetText(DataConfigMrg::Instance()->achievementConfig().at(achievementType).m_name);
    Object().SetActive(true);
    Rectangle().SetAnchoredPosition(m_posBegin);
    platform::Tweens::AnchoredMove(Rectangle(), m_posEnd, SlideSeconds);
    // The 4 seconds count from the start of the slide, which takes 0.5, so the banner stands still
    // for about 3.5.
    StartRoutine(HideAfterSeconds(ShownSeconds));
}

void AchievementUnlocked::Hide() {
    // A tap and the timer can both ask for hiding; a second request is ignored while the banner
    // slides out.
    if (std::exchange(m_isHiding, true)) return;
    platform::Tweens::AnchoredMove(Rectangle(), m_posBegin, SlideSeconds).OnComplete(this, [this] {
        Object().SetActive(false);
        m_isHiding = false;
    });
}

Routine AchievementUnlocked::HideAfterSeconds(float seconds) {
    co_await Seconds(seconds);
    Hide();
}

void AchievementUnlocked::AddContents(platform::ScreenContents& contents) const {
    for (const AchievementConfig& row : DataConfigMrg::Instance()->achievementConfig())
        contents.AddText(*m_textName, row.m_name);
}

void AchievementUnlocked::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("m_textName", m_textName);
    fields.Operation("OnClicked", this, &AchievementUnlocked::OnClicked);
}
