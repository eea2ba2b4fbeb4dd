#pragma once

#include "Platform/Canvas/Selectable.h"

#include <string>
#include <vector>

namespace platform {

class Button;
class Text;

/// Shows one of several texts, and opens a list of them all when clicked.
class Dropdown : public Selectable, public PointerClickHandler {
public:
    SceneEvent<int> onValueChanged;

    const std::vector<std::string>& Options() const { return options_; }
    void SetOptions(std::vector<std::string> options);
    void AddOption(std::string option);
    void ClearOptions() { SetOptions({}); }

    /// The chosen index; 0 when there are no options.
    int Value() const { return value_; }
    /// Clamped to the options. Raises `onValueChanged` if it differs.
    void SetValue(int index);

    void Open();
    void Close();

    void OnPointerClick(const PointerEvent& event) override;
    /// "options", "value", "onValueChanged", and the parts: "caption", "list" (active while open), "panel" (its
    /// visible box, shortened to fit a few rows) and "row" (an inactive button, copied for each option).
    void Describe(Fields& fields) override;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void ShowCaption();

    std::vector<std::string> options_;
    int value_ = 0;
    float maxHeight_ = 420;
    Ref<Text> caption_;
    Ref<SceneObject> list_;
    Ref<RectTransform> panel_;
    Ref<Button> row_;
};

} // namespace platform
