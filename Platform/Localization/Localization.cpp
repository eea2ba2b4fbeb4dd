#include "Platform/Localization/Localization.h"

#include "Platform/Core/AppStatic.h"
#include "Platform/Scene/Application.h"
#include "Platform/Scene/Resources.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace platform::Localization {
namespace {

using TextsByLanguage = OrderedMap<std::string, std::string>;
using Table = OrderedMap<std::string, TextsByLanguage>;

struct State {
    Table terms;
    std::vector<std::string> languages{std::string(DefaultLanguage)};
    std::string language{DefaultLanguage};
    std::function<bool(const std::string&)> mayUpdate;
    Event<> languageChanged;
    bool initialized = false;
};

AppStatic<State> state;

Table ReadTable(const JsonValue& stored, const std::string& source) {
    Table table;
    for (const auto& [term, texts] : FromJson<JsonValue::Object>(stored, Strictness::Authored, source)) {
        if (term.starts_with('$')) continue;
        if (texts.IsText()) {
            table[term][DefaultLanguage] = texts.AsText();
        } else {
            ReadJson(texts, table[term], Strictness::Authored, source + ": " + term);
        }
    }
    return table;
}

void LayUpdateOver(Table& terms, const std::string& source) {
    std::ifstream file(Application::Setup().dataFolder / (source + ".json"));
    if (!file || !state->mayUpdate || !state->mayUpdate(source)) return;
    try {
        const JsonValue update = JsonValue::Parse(std::string(std::istreambuf_iterator<char>(file), {}));
        for (const auto& [term, texts] : ReadTable(update, source)) {
            for (const auto& [language, text] : texts) terms[term][language] = text;
        }
    } catch (const Error& error) {
        Log::Warning("The update of {} is ignored: {}", source, error.what());
    }
}

} // namespace

void Initialize() {
    if (state->initialized) return;
    Table terms;
    const auto sources = Resources::List("texts", ".json");
    for (const std::string& source : sources) {
        for (auto& [term, texts] : ReadTable(Resources::ReadJson(source).value_or(JsonValue()), source + ".json")) {
            const TextsByLanguage* known = terms.Find(term);
            if (known && *known != texts)
                throw ContentError(source + ".json: another table has other texts for " + term);
            // Every language falls back to this one, so without it the term shows as nothing at all.
            if (texts.GetOr(std::string(DefaultLanguage)).empty()) {
                throw ContentError(fmt::format("{}.json: {}: expected a text in \"{}\", the language that the others "
                                               "fall back to, found {}",
                                               source, term, DefaultLanguage,
                                               texts.Find(std::string(DefaultLanguage)) ? "an empty one" : "none"));
            }
            terms.Set(term, std::move(texts));
        }
    }
    for (const std::string& source : sources) LayUpdateOver(terms, source);

    for (const auto& [term, texts] : terms) {
        for (const auto& [language, text] : texts) {
            if (std::ranges::count(state->languages, language) == 0) state->languages.push_back(language);
        }
    }
    state->terms = std::move(terms);
    state->initialized = true;
}

bool IsInitialized() {
    return state->initialized;
}

void SetUpdatePermission(std::function<bool(const std::string&)> allow) {
    state->mayUpdate = std::move(allow);
    // A label may have looked up its term already; the tables are then read again under the new rule.
    state->initialized = false;
}

const std::string& CurrentLanguage() {
    return state->language;
}

void SetLanguage(std::string_view code) {
    if (code == state->language || std::ranges::count(Languages(), code) == 0) return;
    state->language = code;
    state->languageChanged.Raise();
}

const std::vector<std::string>& Languages() {
    Initialize();
    return state->languages;
}

Event<>& LanguageChanged() {
    return state->languageChanged;
}

bool HasTerm(std::string_view term) {
    Initialize();
    return state->terms.Contains(term);
}

std::optional<std::string> TryTranslate(std::string_view term, const TranslationOptions& options) {
    Initialize();
    const TextsByLanguage* texts = state->terms.Find(term);
    if (!texts) return std::nullopt;
    std::string text = texts->GetOr(options.language.empty() ? state->language : options.language);
    if (text.empty()) text = texts->GetOr(DefaultLanguage);
    return options.fixRightToLeft ? FixRightToLeft(text) : text;
}

std::string Translate(std::string_view term, const TranslationOptions& options) {
    return TryTranslate(term, options).value_or(std::string(term));
}

} // namespace platform::Localization
