/*
 * Loads content files and gathers what is wrong in them as lines of text, or, in ReadAllAhead,
 * raises the first problem. A file's raw JSON is searched for unknown terms, the real loaders then
 * build it, and CheckWhole looks at the JSON and the built objects together. Checker collects the
 * problems across files, with Try keeping an Error in one from ending the run. Localization has to
 * be initialized before the term and place checks, because they ask it.
 */
#include "Platform/Scene/ContentCheck.h"

#include "Platform/Localization/Localization.h"
#include "Platform/Localization/LocalizedText.h"
#include "Platform/Scene/ObjectBuilder.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/Stage.h"
#include "Platform/Scene/Template.h"

#include <functional>
#include <map>
#include <set>

namespace platform {
namespace {

/// The "{name}" places of a text, as LocalizedParameters fills them.
std::vector<std::string> PlacesIn(std::string_view text) {
    std::vector<std::string> places;
    // Each closing brace is paired with the nearest opening one after the last close. "{a} x} {b}"
    // gives "a" and "b": the second close finds only the brace at 0, which lies before `from` (3),
    // and is passed over.
    for (std::size_t from = 0, close = text.find('}'); close != std::string_view::npos;
         from = close + 1, close = text.find('}', from)) {
        const std::size_t open = text.rfind('{', close);
        if (open != std::string_view::npos && open >= from)
            places.emplace_back(text.substr(open + 1, close - open - 1));
    }
    return places;
}

/// A place of a localised text that nothing fills shows as "{name}". A LocalizedParameters without values is filled
/// by code; one with values names every place that it fills.
void CheckPlaces(const SceneObject& object, const std::string& place, std::vector<std::string>& problems) {
    if (const auto text = object.Get<LocalizedText>(); text && !text->Term().empty()) {
        const auto parameters = object.Get<LocalizedParameters>();
        std::set<std::string> told;
        // A translation whose places differ from the first language's is the texts file's mistake, named there.
        const auto first = Localization::TryTranslate(
            text->Term(), {.fixRightToLeft = false, .language = std::string(Localization::DefaultLanguage)});
        // Without a translation in the first language this stays empty, and the test of `first`
        // below then excuses no place.
        const std::vector<std::string> firstPlaces = first ? PlacesIn(*first) : std::vector<std::string>();
        for (const std::string& language : Localization::Languages()) {
            const auto shown =
                Localization::TryTranslate(text->Term(), {.fixRightToLeft = false, .language = language});
            if (!shown || (parameters && parameters->Values().size() == 0)) break;
            for (const std::string& name : PlacesIn(*shown)) {
                if (first && std::ranges::find(firstPlaces, name) == firstPlaces.end()) continue;
                // A value is looked for before the name goes into `told`, so a place that lacks
                // one in three languages is reported once, for the first of them.
                if ((parameters && parameters->Values().Find(name)) || !told.insert(name).second) continue;
                problems.push_back(fmt::format("{}: LocalizedText: term: expected a value for {{{}}} in the text of {} "
                                               "among the \"values\" of a LocalizedParameters beside it, found {}",
                                               place, name, text->Term(),
                                               parameters ? "none" : "no LocalizedParameters"));
            }
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = object.Child(i);
        // The place grows by one name per level, as in "menu.json > Panel > Title", the same form
        // that ObjectBuilder gives its own mistakes.
        CheckPlaces(child, place + " > " + child.Name(), problems);
    }
}

/// Two records of one list in an asset with the same id: a look-up by id finds only the first.
void CheckIds(const JsonValue& value, const std::string& file, const std::string& path,
              std::vector<std::string>& problems) {
    if (value.IsObject()) {
        for (const auto& [name, member] : value.AsObject()) {
            // Members that begin with '$', such as "$type", are not searched. The path of a nested
            // record reads like "shop.items[3]".
            if (!name.starts_with('$')) CheckIds(member, file, path.empty() ? name : path + '.' + name, problems);
        }
        return;
    }
    if (!value.IsArray()) return;
    // Holds the index at which each id first stood. It is made anew for each list, so two separate
    // lists may use the same ids.
    std::map<std::int64_t, std::size_t> first;
    for (std::size_t i = 0; i < value.AsArray().size(); ++i) {
        const JsonValue& record = value.AsArray()[i];
        CheckIds(record, file, fmt::format("{}[{}]", path, i), problems);
        const JsonValue* id = record.Find("id");
        if (!id || !id->TryLong()) continue;
        // emplace leaves an earlier entry alone, so repeats are all told against the first record:
        // ids 4, 7, 4 in "items" report items[2].id, which items[0] has too.
        if (const auto [seen, fresh] = first.emplace(*id->TryLong(), i); !fresh) {
            problems.push_back(fmt::format("{}: {}[{}].id: expected an id that no other record of the list has, found "
                                           "{}, which {}[{}] has too",
                                           file, path, i, *id->TryLong(), path, seen->second));
        }
    }
}

/// A "TXT_" text that no text table has shows as the key itself.
void CheckTerms(const JsonValue& value, const std::string& place, std::vector<std::string>& problems) {
    if (value.IsObject()) {
        // Members are joined by '/' and elements by their index, so a bad title reads "shop.json:
        // /items[0]/title: no such term: ...".
        for (const auto& [name, member] : value.AsObject()) CheckTerms(member, place + '/' + name, problems);
    } else if (value.IsArray()) {
        int index = 0;
        for (const JsonValue& element : value.AsArray()) {
            CheckTerms(element, fmt::format("{}[{}]", place, index++), problems);
        }
    } else if (value.IsText() && value.AsText().starts_with("TXT_") && !Localization::HasTerm(value.AsText())) {
        problems.push_back(place + ": no such term: " + value.AsText());
    }
}

/// The problems that only the whole of a file shows, after its loader has taken it.
std::vector<std::string> CheckWhole(const std::string& path, const JsonValue& stored, const SceneObject* built) {
    std::vector<std::string> problems;
    // The id check is for files with a "$type", the definition assets; `built` is null for those,
    // and the place check is then left out.
    if (stored.Find("$type")) CheckIds(stored, path + ".json", {}, problems);
    if (built) CheckPlaces(*built, path + ".json", problems);
    return problems;
}

class Checker {
public:
    ContentReport Run() {
        // Listening starts before the first load, so that the records named by any file are in
        // Heard() at the end.
        NamedRecords::Listen();
        Try([] { Localization::Initialize(); });
        for (const std::string& path : Resources::List({}, ".json")) {
            if (path.starts_with("texts/") || path.starts_with("sprites/")) continue;
            // Each file has its own Try, so one that raises an Error loses only the rest of its
            // own checks.
            Try([&] { Check(path); });
        }
        return {std::move(problems_), NamedRecords::Heard()};
    }

private:
    /// Each mistake of the step's file, those that its readers went past and then the one that stopped them.
    void Try(const std::function<void()>& step) {
        // Gathers for as long as the step runs, which lets readers note a mistake and go on
        // instead of stopping at the first.
        ContentMistakes mistakes;
        try {
            step();
        } catch (const Error& error) {
            // The noted mistakes go in before the error that ended the step, which keeps them in
            // the order in which they were met.
            std::ranges::move(mistakes.Take(), std::back_inserter(problems_));
            problems_.emplace_back(error.what());
        }
        std::ranges::move(mistakes.Take(), std::back_inserter(problems_));
    }

    void Check(const std::string& path) {
        if (path.starts_with("scenes/")) {
            std::ranges::move(CheckScene(path), std::back_inserter(problems_));
            return;
        }
        // A path that gives no JSON raises here, and Try turns that into a problem.
        const JsonValue stored = Deref(Resources::ReadJson(path));
        CheckTerms(stored, path + ".json: ", problems_);
        // Read again what an earlier start may have loaded, so that the records that it names are heard.
        Resources::Forget(path);
        const auto loaded = std::dynamic_pointer_cast<Template>(Resources::LoadAnyKind(path));
        std::ranges::move(CheckWhole(path, stored, loaded ? &*loaded->Root() : nullptr), std::back_inserter(problems_));
        // An instance is made and destroyed at once, so that what fails only in instantiating a
        // template is told with its file.
        if (loaded) InstantiateInactive(loaded->Root())->DestroyNow();
    }

    std::vector<std::string> problems_;
};

} // namespace

std::vector<std::string> CheckScene(const std::string& path) {
    const JsonValue stored = Deref(Resources::ReadJson(path));
    std::vector<std::string> problems;
    // Terms are looked up in the raw JSON before the build, so they are reported even when the
    // build then fails.
    CheckTerms(stored, path + ".json: ", problems);
    ContentMistakes mistakes;
    SceneObject* scene = nullptr;
    try {
        // Nothing here wakes the scene: Build only makes and fills the objects.
        scene = &ObjectBuilder::Build(stored, path + ".json", Stage::Current().Shelf());
    } catch (const ContentError& error) {
        // Only a ContentError is turned into a line of the result; another kind of error goes on
        // to the caller.
        std::ranges::move(mistakes.Take(), std::back_inserter(problems));
        problems.emplace_back(error.what());
        return problems;
    }
    std::ranges::move(mistakes.Take(), std::back_inserter(problems));
    std::ranges::move(CheckWhole(path, stored, scene), std::back_inserter(problems));
    // The scene goes only after CheckWhole, which walks its objects.
    scene->DestroyNow();
    return problems;
}

ContentReport CheckContent() {
    return Checker().Run();
}

void ReadAllAhead() {
    for (const std::string& path : Resources::List({}, ".json")) {
        if (path.starts_with("texts/") || path.starts_with("sprites/") || path.starts_with("scenes/")) continue;
        const auto stored = Resources::ReadJson(path);
        if (!stored) continue;
        std::vector<std::string> terms;
        CheckTerms(*stored, path + ".json: ", terms);
        // CheckTerms gathers the whole file's terms, but only the first is raised, as this reading
        // ends at one problem.
        if (!terms.empty()) throw ContentError(terms.front());
        const SceneObject* built = nullptr;
        if (stored->Find("$type")) {
            Asset::LoadFrom(path);
        } else if (const auto loaded = Resources::Load<Template>(path)) {
            // `loaded` ends with this branch, yet `built` is used after it; that holds because a
            // loaded template is kept.
            built = &*loaded->Root();
        }
        if (const auto problems = CheckWhole(path, *stored, built); !problems.empty()) {
            throw ContentError(problems.front());
        }
    }
}

void RequireValuesFor(Fields& fields, std::string_view name, std::string_view pattern, int values) {
    if (!fields.IsReadingAuthored()) return;
    // Walks the opening braces. With `values` 2, "{0} of {1:00}" passes, while "{2}" fails and so
    // does a place that is not a number.
    for (std::size_t open = pattern.find('{'); open != std::string_view::npos; open = pattern.find('{', open + 1)) {
        if (pattern.substr(open + 1).starts_with('{')) {
            ++open; // "{{" is a brace
            continue;
        }
        const std::string_view place = pattern.substr(open + 1, pattern.find('}', open) - open - 1);
        // What follows a comma or colon is formatting, so "{1:00}" is read as index 1.
        const auto index = ParseInt(place.substr(0, place.find_first_of(",:")));
        if (index && *index >= 0 && *index < values) continue;
        fields.FailAt(name, fmt::format("expected places {{0}} to {{{}}}, which are filled, found {{{}}}, which is "
                                        "not",
                                        values - 1, place));
    }
}

} // namespace platform
