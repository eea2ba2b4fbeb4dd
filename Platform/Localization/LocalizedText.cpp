/*
 * Writes the translation of a term into the Text on the same object, and again whenever the term,
 * the language or a parameter changes or the component is enabled. LocalizedText fetches the text,
 * and LocalizedParameters, if present, fills its places.
 */
#include "Platform/Localization/LocalizedText.h"

#include "Platform/Canvas/Text.h"
#include "Platform/Core/Fields.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Scene/SceneObject.h"

namespace platform {

void LocalizedText::SetTerm(std::string term) {
    term_ = std::move(term);
    Localize();
}

void LocalizedText::Localize() {
    const auto label = Object().Get<Text>();
    if (!label || !IsEnabled() || term_.empty()) return;
    // The right-to-left fix waits until the values are in, since it reorders whole lines; a value
    // filled in later would miss both the reordering and the letter shapes.
    std::string text = Localization::Translate(term_, {.fixRightToLeft = false});
    if (const auto parameters = Object().Get<LocalizedParameters>()) text = parameters->Fill(text);
    label->SetText(Localization::FixRightToLeft(text));
}

void LocalizedText::WhenEnabled() {
    Localization::LanguageChanged().Add(this, &LocalizedText::Localize);
    // Language changes went unheard while the component was disabled, so the text may be out of
    // date.
    Localize();
}

void LocalizedText::WhenDisabled() {
    Localization::LanguageChanged().Remove(this, &LocalizedText::Localize);
}

void LocalizedText::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("term", term_);
    fields.Operation("SetTerm", this, &LocalizedText::SetTerm);
}

void LocalizedParameters::SetParameterValue(std::string name, std::string value, bool localize) {
    values_.Set(std::move(name), std::move(value));
    if (const auto text = Object().Get<LocalizedText>(); text && localize) text->Localize();
}

std::string LocalizedParameters::Fill(std::string_view text) const {
    std::string filled;
    // Each round handles the text up to the next "}". With only b = "5", "{a} of {b}" first copies
    // "{a}" unchanged, then adds " of " and "5". Values are not searched for places themselves. A
    // "}" without a "{" before it makes rfind return npos, which fails open < close.
    for (std::size_t close = text.find('}'); close != std::string_view::npos; close = text.find('}')) {
        const std::size_t open = text.rfind('{', close);
        const std::string* value = open < close ? values_.Find(text.substr(open + 1, close - open - 1)) : nullptr;
        filled += text.substr(0, value ? open : close + 1);
        if (value) filled += *value;
        text.remove_prefix(close + 1);
    }
    return filled += text;
}

void LocalizedParameters::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("values", values_);
}

} // namespace platform
