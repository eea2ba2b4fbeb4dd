#pragma once

#include "_Core/Scripts/Engine.h"

#include <string>
#include <vector>

namespace kessor {

/// One labelled value of a UIRadioButton.
struct RadioNode {
    std::string name;
    int value = 0;

    void Describe(Fields& fields);
};

/// Makes the ActionButton on its object cycle through a list of values and show the current one's name. It starts on
/// `defaultValue`, or on the first node if none has that.
class UIRadioButton : public Component {
public:
    int Value() const { return value_; }
    const std::string& DisplayValue() const { return displayValue_; }
    /// -1 if no node has the value.
    int GetIndex(int value) const;
    /// Raises no event.
    void SetIndex(int nodeIndex);

    void Describe(Fields& fields) override;

    SceneEvent<int> onChanged;

protected:
    void FirstFrame() override;

private:
    void OnClick();

    int defaultValue = 0;
    std::vector<RadioNode> nodes;

    int index = 0;
    int value_ = 0;
    std::string displayValue_;
};

} // namespace kessor
