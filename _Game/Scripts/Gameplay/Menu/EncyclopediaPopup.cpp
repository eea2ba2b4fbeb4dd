/*
 * Shows one page per dragon in a sideways pager, with question marks for those never obtained.
 * Show adds pages until there is one for each configured dragon, then refills them all from the
 * obtained counts. The lists m_pages and m_pageHolders grow together in AddPage, so a page's index
 * is its dragon's level. Page changes come back through OnPageChangedEvent, which sets the arrows.
 */
#include "_Game/Scripts/Gameplay/Menu/EncyclopediaPopup.h"

#include "Platform/Canvas/Image.h"
#include "Platform/Canvas/Pager.h"
#include "Platform/Canvas/Text.h"
#include "Platform/Core/Numbers.h"
#include "_Game/Scripts/Audio/AudioManager.h"
#include "_Game/Scripts/Gameplay/DataConfigMrg.h"
#include "_Game/Scripts/Gameplay/Gameplay.h"

#include <algorithm>

namespace {
constexpr Vec2 PageSize{590, 856};
}

void EncyclopediaPage::SetInfo(int level) {
    m_filled = true;
    if (level == -1) {
        ShowUnknown();
        return;
    }
    // Pictures are numbered from 1 and levels from 0, so level 0 takes picture 1.
    m_iconImage->SetSprite(m_dragonPictures->Numbered(level + 1));
    if (m_iconImage->GetSprite()) {
        // The native size must be set first, because the fit is worked out from it.
        m_iconImage->SetNativeSize();
        const Vec2 fit = m_iconImage->Object().Parent()->Rectangle()->Size() / m_iconImage->Rectangle().Size();
        // The picture is shrunk but never enlarged: 800 by 400 in a parent of 400 by 300 gives 0.5
        // and 0.75, and takes 0.5, while a smaller one stays at 1.
        m_iconImage->Object().SetLocalScale(std::min({1.0f, fit.x, fit.y}));
    }
    const CowConfig& row = DataConfigMrg::Instance()->GetCowByLevel(level);
    std::string cps = platform::FormatValue(row.m_cps, "N1");
    // A whole number loses its decimal, so 12.0 shows as 12 while 12.5 stays.
    if (cps.ends_with(".0")) cps.resize(cps.size() - 2);
    m_nameText->SetText(row.m_name);
    m_cpsValueText->SetText(cps);
    m_sizeValueText->SetText(row.m_size);
    m_descText->SetText(row.m_description);
}

void EncyclopediaPage::ShowUnknown() {
    m_iconImage->SetSprite(m_dragonPictures->Named("unknown"));
    m_iconImage->SetNativeSize();
    // A dragon shown here earlier may have left the icon shrunk.
    m_iconImage->Object().SetLocalScale(1);
    for (const auto& text : {m_nameText, m_cpsValueText, m_sizeValueText, m_descText}) text->SetText("???");
}

void EncyclopediaPage::AddContents(platform::ScreenContents& contents) const {
    if (m_filled) return;
    // A dragon never obtained shows as unknown, and its own picture is never shown.
    if (const auto game = Gameplay::Instance()) {
        // The counts are stored by level, so level runs beside them to find the matching picture.
        for (int level = 0; const int obtained : game->gameData().arrStatictisCows) {
            contents.AddPicture(obtained >= 1 ? m_dragonPictures->Numbered(level + 1)
                                              : m_dragonPictures->Named("unknown"));
            ++level;
        }
    }
    for (const CowConfig& row : DataConfigMrg::Instance()->CowConfigs()) {
        contents.AddText(*m_nameText, row.m_name);
        contents.AddText(*m_sizeValueText, row.m_size);
        contents.AddText(*m_descText, row.m_description);
    }
    for (const auto& text : {m_nameText, m_cpsValueText, m_sizeValueText, m_descText}) contents.AddText(*text, "???");
    contents.AddNumbers(*m_cpsValueText);
}

void EncyclopediaPage::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("m_dragonPictures", m_dragonPictures);
    fields.Required("m_iconImage", m_iconImage);
    fields.Required("m_nameText", m_nameText);
    fields.Required("m_cpsValueText", m_cpsValueText);
    fields.Required("m_sizeValueText", m_sizeValueText);
    fields.Required("m_descText", m_descText);
}

void EncyclopediaPopup::Show() {
    MenuSubScreen::Show();
    while (m_pageHolders.size() < DataConfigMrg::Instance()->CowConfigs().size()) AddPage();
    const auto& everObtained = Gameplay::Instance()->gameData().arrStatictisCows;
    for (int level = 0; level < std::ssize(m_pages); ++level) {
        // Passing -1 asks for the unknown page, which keeps a dragon's name and picture hidden
        // until one has been obtained.
        m_pages[level]->SetInfo(everObtained.at(level) >= 1 ? level : -1);
    }
}

void EncyclopediaPopup::AddPage() {
    const auto holder = SceneObject::Create("Page");
    holder->Add<RectTransform>()->SetSize(PageSize);
    m_horizontalScrollSnap->AddPage(holder);
    m_pageHolders.push_back(holder);
    m_pages.push_back(Instantiate(m_sampleEncyclopediaPage, holder));
}

void EncyclopediaPopup::FirstFrame() {
    m_horizontalScrollSnap->onPageChanged.Add(this, &EncyclopediaPopup::OnPageChangedEvent);
    // No page has been turned yet, so -1 sets the arrows for the first page without the click
    // sound.
    OnPageChangedEvent(-1);
}

void EncyclopediaPopup::OnPageChangedEvent(int page) {
    if (page == -1) {
        page = 0;
    } else {
        AudioManager::Instance()->PlayInterfaceSound();
    }
    m_leftArrow->SetActive(page > 0);
    // With 3 pages the right arrow goes out at page 2. The signed size matters when there are
    // none: 0 - 1 is -1, and the arrow is hidden.
    m_rightArrow->SetActive(page < std::ssize(m_pages) - 1);
}

void EncyclopediaPopup::AddContents(platform::ScreenContents& contents) const {
    contents.AddTree(m_sampleEncyclopediaPage->Object());
}

void EncyclopediaPopup::Describe(Fields& fields) {
    MenuSubScreen::Describe(fields);
    fields.Required("m_leftArrow", m_leftArrow);
    fields.Required("m_rightArrow", m_rightArrow);
    fields.Required("m_sampleEncyclopediaPage", m_sampleEncyclopediaPage);
    fields.Required("m_horizontalScrollSnap", m_horizontalScrollSnap);
}
