/*
 * Fills the list of achievements and pays out their gems. Show gets one entry per configuration
 * row and SetInfo draws it, either as progress or as a reward whose button leads to Claim. Claim
 * marks the row in the game data, adds the gems and calls SetInfo again to show the new state. A
 * row's index is also its place in the saved done and claimed arrays, so reordering the rows would
 * attach saved progress to the wrong achievements.
 */
#include "_Game/Scripts/Gameplay/Menu/AchievementPopup.h"

#include "Platform/Canvas/Button.h"
#include "Platform/Canvas/Image.h"
#include "Platform/Canvas/Text.h"
#include "Platform/Core/Numbers.h"
#include "_Core/Scripts/PlayerData/LocalData.h"
#include "_Game/Scripts/Audio/AudioManager.h"
#include "_Game/Scripts/Gameplay/DataConfigMrg.h"
#include "_Game/Scripts/Gameplay/Gameplay.h"
#include "_Game/Scripts/Helper/UIHelper.h"
#include "_Game/Scripts/_gen/Currencies/Gem.h"

void AchievementEntry::SetInfo(int idx, const AchievementConfig& config) {
    const bool done = Gameplay::Instance()->gameData().arrAchievementDone.at(idx);
    m_filled = true;
    m_nameText->SetText(config.m_name);
    m_descText->SetText(config.m_condition);
    // Entries can be filled again, and ShowProgress writes a percentage only for counted
    // achievements, so an old one is cleared here.
    m_processText->SetText("");
    m_rewardButton->Object().SetActive(done);
    if (done) {
        ShowReward(idx, config);
    } else {
        ShowProgress(idx, config);
    }
}

namespace {
constexpr const char* claimedText = "Claimed!";
} // namespace

void AchievementEntry::AddContents(platform::ScreenContents& contents) const {
    if (m_filled) return;
    for (const AchievementConfig& row : DataConfigMrg::Instance()->achievementConfig()) {
        contents.AddText(*m_nameText, row.m_name);
        contents.AddText(*m_descText, row.m_condition);
    }
    contents.AddText(*m_rewardText, claimedText);
    contents.AddNumbers(*m_rewardText);
    contents.AddNumbers(*m_processText);
    // Every entry shows one of them, and which changes as the player goes on.
    contents.AddPictures(m_medals->All());
}

void AchievementEntry::ShowProgress(int idx, const AchievementConfig& config) {
    // A target of -1 marks an achievement without a count: its bar stays empty, it gets no
    // percentage and its medal is "unknown". A counted one at 0.25 shows 25% and the "onItsWay"
    // medal.
    const bool counted = config.m_targetValue != -1;
    const float amount = counted ? Gameplay::Instance()->GetAchievementAmount(idx) : 0;
    m_processFillImage->SetFillAmount(amount);
    if (counted) m_processText->SetText(fmt::format("{}%", platform::Saturate<int>(amount * 100)));
    m_icon->SetSprite(m_medals->Named(amount > 0 ? "onItsWay" : "unknown"));
}

void AchievementEntry::ShowReward(int idx, const AchievementConfig& config) {
    const bool claimed = Gameplay::Instance()->gameData().arrAchievementClaimed.at(idx);
    m_processFillImage->SetFillAmount(1);
    m_icon->SetSprite(m_medals->Named("done"));
    m_rewardText->SetText(claimed ? claimedText : fmt::format("+{}", config.m_rewardRuby));
    // A claimed reward keeps its button in view but cannot be pressed again.
    m_rewardButton->SetInteractable(!claimed);
    // SetInfo may run several times on one entry; without the clearing, each run would add one
    // more Claim to a single press.
    m_rewardButton->onClick.Clear();
    m_rewardButton->onClick.Add(this, [this, idx, config] { Claim(idx, config); });
}

void AchievementEntry::Claim(int idx, const AchievementConfig& config) {
    const auto game = Gameplay::Instance();
    AudioManager::Instance()->PlayInterfaceSound();
    // The claim lives in the saved game and the gems in the currencies: both are written in one step, or a crash
    // between the two would let the reward be claimed again.
    try {
        kessor::LocalData::SaveTogether([&] {
            game->gameData().arrAchievementClaimed.at(idx) = true;
            Gem::AddValue(config.m_rewardRuby, true);
            game->SaveProfile();
            game->SaveProfile(true);
        });
    } catch (const platform::IoError& error) {
        Log::Error("The achievement's claim was not saved, and is saved with the next record: {}", error.what());
        game->SaveProfile();
    }
    // This runs after a failed write too, so the entry follows whatever the claimed flag now says.
    SetInfo(idx, config);
}

void AchievementEntry::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("m_icon", m_icon);
    fields.Required("m_nameText", m_nameText);
    fields.Required("m_descText", m_descText);
    fields.Required("m_processText", m_processText);
    fields.Required("m_rewardText", m_rewardText);
    fields.Required("m_rewardButton", m_rewardButton);
    fields.Required("m_processFillImage", m_processFillImage);
    fields.Required("m_medals", m_medals);
}

void AchievementPopup::Show() {
    MenuSubScreen::Show();
    const auto& rows = DataConfigMrg::Instance()->achievementConfig();
    const int count = static_cast<int>(rows.size());
    const auto entries = UIHelper::FillList(m_holder, m_sampleAchievementEntry, count);
    // All entries are filled anew at each opening, so progress made in between appears.
    for (int idx = 0; idx < count; ++idx) entries[idx]->SetInfo(idx, rows[idx]);
}

void AchievementPopup::AddContents(platform::ScreenContents& contents) const {
    // A sample that never went through SetInfo lists the texts of all rows, so it can stand for
    // the whole list.
    contents.AddTree(m_sampleAchievementEntry->Object());
}

void AchievementPopup::Describe(Fields& fields) {
    MenuSubScreen::Describe(fields);
    fields.Required("m_sampleAchievementEntry", m_sampleAchievementEntry);
    fields.Required("m_holder", m_holder);
}
