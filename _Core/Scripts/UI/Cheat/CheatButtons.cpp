/*
 * Wires tester buttons to the tutorials and the currencies. The tutorial and currency buttons
 * subscribe to clicks when created, the skip button in its first frame, and each looks up the
 * player data or manager it changes at the click. The last three classes only expose their fields
 * and handle no click here.
 */
#include "_Core/Scripts/UI/Cheat/CheatButtons.h"

#include "Platform/Canvas/Button.h"
#include "Platform/Canvas/Dropdown.h"
#include "Platform/Navigation/ActionButton.h"
#include "_Core/Scripts/PlayerData/UserCurrency.h"
#include "_Core/Scripts/PlayerData/UserTutorial.h"
#include "_Core/Scripts/Screens/Tutorial/TutorialAsset.h"
#include "_Core/Scripts/Screens/Tutorial/TutorialManager.h"

namespace kessor {

void CheatSkipButton::FirstFrame() {
    Object().Get<platform::Button>()->onClick.Add(this, [] {
        // Looked up at each click, so a click while there is no manager does nothing.
        if (const auto manager = TutorialManager::Ins()) manager->EndTutorial(false);
    });
}

void CheatTutorial::WhenCreated() {
    // The base call does the hiding, which this override would otherwise lose.
    CheatButton::WhenCreated();
    replayButton->onClick.Add(this, &CheatTutorial::OnReplayClick);
}

// Rebuilt on every enabling, in the order of the asset's list, because the replay click uses the
// option's index as an index into that list.
void CheatTutorial::WhenEnabled() {
    dropdown->ClearOptions();
    for (const auto& tutorial : TutorialAsset::Ins()->tutorials) dropdown->AddOption(tutorial->name);
}

void CheatTutorial::OnReplayClick() {
    const auto& tutorials = TutorialAsset::Ins()->tutorials;
    // A negative value turns into a huge index, so the one bound check covers it as well as an
    // empty list.
    const auto index = static_cast<std::size_t>(dropdown->Value());
    if (index < tutorials.size()) UserTutorial::Ins()->ResetTutorial(tutorials[index]->id);
}

void CheatTutorial::Describe(Fields& fields) {
    CheatButton::Describe(fields);
    fields("replayButton", replayButton);
    fields("dropdown", dropdown);
}

void CheatCurrencyBtn::WhenCreated() {
    CheatButton::WhenCreated();
    Object().Get<platform::Button>()->onClick.Add(this, &CheatCurrencyBtn::CheatMoney);
}

void CheatCurrencyBtn::CheatMoney() {
    if (const auto currency = UserCurrency::Get(currencyName)) currency->AddValue(value, true);
}

void CheatCurrencyBtn::Describe(Fields& fields) {
    CheatButton::Describe(fields);
    fields("currencyName", currencyName);
    fields("value", value);
}

void CheatActionButton::Describe(Fields& fields) {
    CheatButton::Describe(fields);
    fields("actionId", actionId);
    fields("time", time);
}

void CheatBattleButton::Describe(Fields& fields) {
    CheatButton::Describe(fields);
    fields("value", value);
}

void CheatUserStatButton::Describe(Fields& fields) {
    CheatButton::Describe(fields);
    fields("id", id);
    fields("value", value);
}

} // namespace kessor
