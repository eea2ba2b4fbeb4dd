/*
 * Builds a row for each configured language and keeps two of them apart: `selectedButton` is the
 * language in use, `newLanguageButton` the highlighted choice. A press on a row moves only the
 * highlight; `Confirm` compares the two, switches the language and stores its code in the user
 * data.
 */
#include "_Core/Scripts/UI/UIComponents/UILanguageScroller.h"

#include "Platform/Canvas/ScrollView.h"
#include "Platform/Canvas/Text.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Localization/LocalizedText.h"
#include "Platform/Navigation/ActionButton.h"
#include "_Core/Scripts/PlayerData/UserData.h"

void UILanguageButton::SetData(const kessor::Language& language) {
    language_ = language;
    nameText->Object().FindInChildren<platform::LocalizedText>()->SetTerm(language.text);
}

void UILanguageButton::SetSelected(bool value) {
    selected = value;
    kessor::Elements::Show(highlightNode, selected);
}

void UILanguageButton::FirstFrame() {
    button->onClick.Add(this, [this] { onClick(*this); });
    // Brings the highlight in line with the state, which may have been set before this row's first
    // frame.
    SetSelected(selected);
}

void UILanguageButton::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("button", button);
    fields("nameText", nameText);
    fields("highlightNode", highlightNode);
}

namespace kessor {

void UILanguageScroller::FirstFrame() {
    if (!container) container = scrollRect->Content()->Object();
    listContainer.SetList(container, GlobalConfig::Ins()->languages, [this](UILanguageButton& row) {
        row.onClick = {this, &UILanguageScroller::OnLanguageSelected};
        if (row.Language().code == UserData::Language()) selectedButton = row;
    });
    // If no row has the user's language, nothing is highlighted, and `Confirm` does nothing until
    // a row is pressed.
    if (!selectedButton) return;
    OnLanguageSelected(*selectedButton);
    selectedButton->Object().MoveToFirst();
}

void UILanguageScroller::OnLanguageSelected(UILanguageButton& languageButton) {
    // Deselecting comes first, so that a second press on the same row leaves it highlighted.
    if (newLanguageButton) newLanguageButton->SetSelected(false);
    newLanguageButton = languageButton;
    languageButton.SetSelected(true);
}

void UILanguageScroller::Confirm() {
    if (newLanguageButton == selectedButton) return;
    const std::string code = newLanguageButton->Language().code;
    platform::Localization::SetLanguage(code);
    UserData::SetLanguage(code);
    // A second `Confirm` then finds nothing to change.
    selectedButton = newLanguageButton;
}

void UILanguageScroller::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("scrollRect", scrollRect);
    fields("container", container);
    fields.Operation("Confirm", this, &UILanguageScroller::Confirm);
}

} // namespace kessor
