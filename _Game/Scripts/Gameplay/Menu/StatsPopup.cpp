/*
 * Fills a list of name and value lines whenever the statistics are shown: the totals first, then a
 * line for each row of the creature table. Lines are created on demand and kept for the next
 * showing. The line component also reports in advance the texts that it may have to display.
 */
#include "_Game/Scripts/Gameplay/Menu/StatsPopup.h"

#include "Platform/Canvas/Text.h"
#include "_Game/Scripts/Gameplay/DataConfigMrg.h"
#include "_Game/Scripts/Gameplay/Gameplay.h"

void ParamText::SetNameText(std::string_view text) {
    m_nameText->SetText(text);
}

void ParamText::SetValueText(std::string_view text) {
    m_valueText->SetText(text);
}

namespace {
// Show and AddContents share these names, so the texts reported in advance are those that get
// written.
constexpr std::string_view mergesName = "Merges done:";
constexpr std::string_view purchasesName = "Dragons purchased:";
constexpr std::string_view unknownName = "????";
} // namespace

void ParamText::AddContents(platform::ScreenContents& contents) const {
    for (const std::string_view name : {mergesName, purchasesName, unknownName}) contents.AddText(*m_nameText, name);
    for (const CowConfig& row : DataConfigMrg::Instance()->CowConfigs()) contents.AddText(*m_nameText, row.m_name);
    contents.AddNumbers(*m_valueText);
}

void ParamText::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("m_nameText", m_nameText);
    fields.Required("m_valueText", m_valueText);
}

void StatsPopup::Show() {
    MenuSubScreen::Show();
    const auto game = Gameplay::Instance();
    const GameData& data = game->gameData();

    std::size_t used = 0;
    const auto write = [&](std::string_view name, std::string_view value) {
        if (used == m_lineText.size()) m_lineText.push_back(Instantiate(m_lineText.at(0), m_holder));
        m_lineText[used]->SetNameText(name);
        m_lineText[used++]->SetValueText(value);
    };
    write(mergesName, std::to_string(data.mergesDone));
    write(purchasesName, std::to_string(data.purchasedCount));
    write("", "");
    const int highest = game->GetLastOwnPet();
    for (const CowConfig& row : DataConfigMrg::Instance()->CowConfigs()) {
        write(row.m_level > highest ? unknownName : std::string_view(row.m_name),
              std::to_string(data.arrStatictisCows.at(row.m_level)));
    }
    // Surplus lines are switched off, not removed, so the list never shrinks.
    for (; used < m_lineText.size(); ++used) m_lineText[used]->Object().SetActive(false);
}

void StatsPopup::Describe(Fields& fields) {
    MenuSubScreen::Describe(fields);
    fields.Required("m_lineText", m_lineText);
    fields.Required("m_holder", m_holder);
}
