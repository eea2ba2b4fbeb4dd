#pragma once

#include "Platform/Core/OrderedMap.h"
#include "Platform/Scene/Component.h"

#include <string>
#include <string_view>

namespace platform {

/// Keeps the text on its object showing a term in the current language. A term that no table has is shown as it is,
/// and an empty one, or a disabled component, leaves the text alone.
class LocalizedText final : public Component {
public:
    const std::string& Term() const { return term_; }
    void SetTerm(std::string term);
    /// Writes the text again.
    void Localize();

    /// "term".
    void Describe(Fields& fields) override;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    std::string term_;
};

/// Values for the "{name}" places in the text of the LocalizedText on the same object.
class LocalizedParameters final : public Component {
public:
    /// With `localize`, the text is written again at once.
    void SetParameterValue(std::string name, std::string value, bool localize = true);
    /// Empty when it is not set.
    std::string ParameterValue(std::string_view name) const { return values_.GetOr(name); }
    const OrderedMap<std::string, std::string>& Values() const { return values_; }

    /// Places without a value stay as they are.
    std::string Fill(std::string_view text) const;

    /// "values".
    void Describe(Fields& fields) override;

private:
    OrderedMap<std::string, std::string> values_;
};

} // namespace platform
