#pragma once

#include "_Game/Scripts/CommonPopup/GameScreen.h"

namespace platform {
class Text;
}

/// One line of the statistics: a name and its value.
class ParamText final : public Component {
public:
    void SetNameText(std::string_view text);
    void SetValueText(std::string_view text);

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
