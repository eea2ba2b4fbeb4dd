#pragma once

#include "_Core/Scripts/Foundation/GlobalConfig.h"
#include "_Core/Scripts/UI/Helper/Elements.h"
#include "_Core/Scripts/UI/Helper/UIListContainer.h"

namespace platform {
class ActionButton;
class ScrollView;
} // namespace platform

/// One row of the language list.
class UILanguageButton : public kessor::BaseUIData<kessor::Language> {
public:
    void SetData(const kessor::Language& language) override;
    const kessor::Language& Language() const { return language_; }
    bool Selected() const { return selected; }
    void SetSelected(bool value);

    void Describe(Fields& fields) override;

    Handler<UILanguageButton&> onClick;

protected:
    void FirstFrame() override;

private:
    Ref<platform::ActionButton> button;
    /// It, or something below it, has a LocalizedText.
    Ref<platform::Text> nameText;
    Ref<SceneObject> highlightNode;

    kessor::Language language_;
    bool selected = false;
};

namespace kessor {

/// Lists the configured languages, the one in use first. A choice takes effect only on `Confirm`.
class UILanguageScroller : public Component {
public:
    void OnLanguageSelected(UILanguageButton& languageButton);
    void Confirm();

    /// Also the operation "Confirm".
    void Describe(Fields& fields) override;

protected:
    void FirstFrame() override;

private:
    Ref<platform::ScrollView> scrollRect;
    /// The scroll view's content unless another is given.
    Ref<SceneObject> container;

    UIListContainer<Language, UILanguageButton> listContainer;
    Ref<UILanguageButton> selectedButton;
    Ref<UILanguageButton> newLanguageButton;
};

} // namespace kessor
