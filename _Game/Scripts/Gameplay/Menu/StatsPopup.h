#pragma once

#include "Platform/Canvas/ScreenContents.h"
#include "_Game/Scripts/CommonPopup/GameScreen.h"

namespace platform {
class Text;
}

/// One line of the statistics: a name and its value.
class ParamText final : public Component, public platform::ForeseesContents {
public:
    void SetNameText(std::string_view text);
    void SetValueText(std::string_view text);

    /// What the statistics write into a line: their names, the creatures' and the counts.
    void AddContents(platform::ScreenContents& contents) const override;
    void Describe(Fields& fields) override;

private:
    Ref<platform::Text> m_nameText;
    Ref<platform::Text> m_valueText;
};

/// The player's totals, and how many creatures of each level they have ever had.
class StatsPopup final : public MenuSubScreen {
public:
    void Show() override;

    void Describe(Fields& fields) override;

private:
    /// The template gives the first, which is the pattern for the rest.
    std::vector<Ref<ParamText>> m_lineText;
    Ref<SceneObject> m_holder;
};
