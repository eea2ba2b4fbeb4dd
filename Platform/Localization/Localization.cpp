/*
 * Builds one table of terms from the JSON resources under "texts", lays permitted newer copies
 * from the data folder over it, and answers look-ups from the result. Everything lives in one
 * shared state, which a look-up fills through Initialize on first use. A look-up goes from the
 * term to the language and falls back to the default language. A new update permission marks the
 * state as unread, so the next look-up reads the tables again; a new language only raises an
 * event, on which listeners fetch their texts anew.
 */
#include "Platform/Localization/Localization.h"

#include "Platform/Core/AppStatic.h"
#include "Platform/Scene/Application.h"
#include "Platform/Scene/Resources.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

namespace platform::Localization {
namespace {

using TextsByLanguage = OrderedMap<std::string, std::string>;
using Table = OrderedMap<std::string, TextsByLanguage>;

struct State {
    Table terms;
    // The default language stands first and is offered before any table is read. Initialize
    // appends only codes that are not yet listed, so a second reading makes no duplicates.
    std::vector<std::string> languages{std::string(DefaultLanguage)};
    std::string language{DefaultLanguage};
    std::function<bool(const std::string&)> mayUpdate;
    Event<> languageChanged;
    bool initialized = false;
};

AppStatic<State> state;

/// The "{name}" places of a text, each once.
std::set<std::string_view> PlacesOf(std::string_view text) {
    std::set<std::string_view> places;
    // A second "{" before the "}" makes the first one plain text: "{a{b}" yields only "{b}". The
    // places are views into the text, which must outlive the set.
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        const std::size_t close = text.find_first_of("{}", open + 1);
        if (close != std::string_view::npos && text[close] == '}') places.insert(text.substr(open, close - open + 1));
    }
    return places;
}

/// A translation may leave out a place of the first language's text, but one that the text lacks is filled by nothing
/// and shows as it stands: mostly a place misspelt in the translation.
void RequireKnownPlaces(const std::string& term, const TextsByLanguage& texts, const DataContext& context) {
    const std::string* first = texts.Find(DefaultLanguage);
    // An update may bring a term in other languages only, and then there is nothing here to
    // compare with.
    if (!first) return;
    const auto known = PlacesOf(*first);
    for (const auto& [language, text] : texts) {
        std::vector<std::string> strange;
        for (const std::string_view place : PlacesOf(text)) {
            // With "{count} left" as the first text, "Noch {cuont}" is flagged for "{cuont}",
            // while "Noch einige" passes.
            if (!known.contains(place)) strange.emplace_back(place);
        }
        if (strange.empty()) continue;
        const std::vector<std::string> names(known.begin(), known.end());
        context.Flag(fmt::format("{}.{}: expected only the places of its \"{}\" text, {}, found {}, which it has not",
                                 term, language, DefaultLanguage, names.empty() ? "none" : Join(names, " "),
                                 Join(strange, " ")));
    }
}

Table ReadTable(const JsonValue& stored, const std::string& source) {
    Table table;
    const DataContext context(Strictness::Authored, source);
    for (const auto& [term, texts] : FromJson<JsonValue::Object>(stored, Strictness::Authored, source)) {
        // A key such as "$note" never becomes a term.
        if (term.starts_with('$')) continue;
        if (texts.IsText()) {
            table[term][DefaultLanguage] = texts.AsText();
        } else if (!texts.IsObject()) {
            table[term]; // known, so that what names it is not blamed as well
            context.Flag(fmt::format("{}: expected a text, or an object with a text per language such as {{\"{}\": "
                                     "\"Free\", \"de\": \"Gratis\"}}, found {}",
                                     term, DefaultLanguage, texts.IsNumber() ? texts.ToString() : texts.KindName()));
        } else if (ReadNoting([&] { ReadJson(texts, table[term], Strictness::Authored, source + ": " + term); })) {
            RequireKnownPlaces(term, table[term], context);
        }
    }
    return table;
}

void LayUpdateOver(Table& terms, const std::string& source) {
    std::ifstream file(Application::Setup().dataFolder / (source + ".json"));
    // The permission is asked only once the file has opened. No file, no callback or a refusal
    // leaves the terms untouched.
    if (!file || !state->mayUpdate || !state->mayUpdate(source)) return;
    try {
        const JsonValue update = JsonValue::Parse(std::string(std::istreambuf_iterator<char>(file), {}));
        // ReadTable finishes before the first text is laid over, so an Error from parsing or
        // reading leaves the terms as they were.
        for (const auto& [term, texts] : ReadTable(update, source)) {
            // The merge is by language: an update with only "de" for a term keeps its shipped "en"
            // text.
            for (const auto& [language, text] : texts) terms[term][language] = text;
        }
    } catch (const Error& error) {
        Log::Warning("The update of {} is ignored: {}", source, error.what());
    }
}

} // namespace

void Initialize() {
    if (state->initialized) return;
    // Filled locally and moved into the state only at the end. If a table throws on the way, the
    // state keeps its former terms and stays uninitialized, so the next look-up tries again.
    Table terms;
    const auto sources = Resources::List("texts", ".json");
    for (const std::string& source : sources) {
        for (auto& [term, texts] : ReadTable(Resources::ReadJson(source).value_or(JsonValue()), source + ".json")) {
            // Two tables may share a term as long as all its texts are equal.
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
    // Updates follow once every shipped table is in, so the checks above see shipped texts only
    // and an update may differ from them. Where two updates give the same term and language, the
    // later source wins.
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
    // Languages() reads the tables if need be, so a language can be chosen before the first
    // look-up. Choosing the current one again raises no event.
    if (code == state->language || std::ranges::count(Languages(), code) == 0) return;
    // Stored before the event is raised, because listeners translate with the current language
    // while they are being called.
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
    // An empty translation counts as a missing one. For {"en": "Free", "de": "Gratis"}, "fr" finds
    // nothing and gives "Free".
    if (text.empty()) text = texts->GetOr(DefaultLanguage);
    return options.fixRightToLeft ? FixRightToLeft(text) : text;
}

std::string Translate(std::string_view term, const TranslationOptions& options) {
    return TryTranslate(term, options).value_or(std::string(term));
}

} // namespace platform::Localization
