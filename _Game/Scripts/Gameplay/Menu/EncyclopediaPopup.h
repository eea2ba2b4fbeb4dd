#pragma once

#include "Platform/Canvas/ScreenContents.h"
#include "_Game/Scripts/CommonPopup/GameScreen.h"

namespace platform {
class Image;
class Pager;
class Text;
} // namespace platform

/// One creature's picture and story.
class EncyclopediaPage final : public Component, public platform::ForeseesContents {
public:
    /// -1 shows a creature that the player has never had.
    void SetInfo(int level);
    /// For the content check, which holds the set to the table's dragons.
    const Ref<platform::SpriteSet>& DragonPictures() const { return m_dragonPictures; }

    /// Every creature's texts and the pictures that the book shows, for the sample that the pages are copied from. A
    /// page that shows one holds what it shows in its labels and image, which are read as they are.
    void AddContents(platform::ScreenContents& contents) const override;
    void Describe(Fields& fields) override;

private:
    void ShowUnknown();

    Ref<platform::Image> m_iconImage;
    Ref<platform::Text> m_nameText;
    Ref<platform::Text> m_cpsValueText;
    Ref<platform::Text> m_sizeValueText;
    Ref<platform::Text> m_descText;
    /// By level + 1, and "unknown".
    Ref<platform::SpriteSet> m_dragonPictures;
    bool m_filled = false;
};

/// The book of creatures, a page to a level.
class EncyclopediaPopup final : public MenuSubScreen, public platform::ForeseesContents {
public:
    void Show() override;
    /// -1 stands for the first page, without the sound.
    void OnPageChangedEvent(int page);

    /// Its pages, as the sample shows them.
    void AddContents(platform::ScreenContents& contents) const override;
    void Describe(Fields& fields) override;

private:
    void FirstFrame() override;
    void AddPage();

    Ref<SceneObject> m_leftArrow;
    Ref<SceneObject> m_rightArrow;
    Ref<EncyclopediaPage> m_sampleEncyclopediaPage;
    std::vector<Ref<EncyclopediaPage>> m_pages;
    Ref<platform::Pager> m_horizontalScrollSnap;
    std::vector<Ref<SceneObject>> m_pageHolders;
};
