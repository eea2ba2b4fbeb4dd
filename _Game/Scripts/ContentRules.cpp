/*
 * Builds or loads the content files one after another and walks their object trees, gathering
 * problems as text. Rules that one object can settle, on pools, pictures and labels, report during
 * the walk. Events have two sides that may lie in different files, so the walk only notes who
 * raises and who awaits each name, HearNavigation adds the navigation's share, and CheckEvents
 * compares them last. CheckContentRules then appends the problems of the built pictures, which
 * another thread may have looked at already.
 */
#include "_Game/Scripts/ContentRules.h"

#include "Platform/Canvas/ScreenContents.h"
#include "Platform/Canvas/Text.h"
#include "Platform/Graphics/Sprite.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Localization/LocalizedText.h"
#include "Platform/Navigation/ActionButton.h"
#include "Platform/Navigation/GameEvents.h"
#include "Platform/Navigation/Panel.h"
#include "Platform/Scene/ObjectBuilder.h"
#include "Platform/Scene/Stage.h"
#include "Platform/Scene/Template.h"
#include "_Core/Scripts/Boot/BootLoader.h"
#include "_Core/Scripts/Definitions/GameDefinitionAsset.h"
#include "_Core/Scripts/Foundation/Input/GameEventTrigger.h"
#include "_Core/Scripts/UI/Navigation/NavigationListeners.h"
#include "_Game/Scripts/GameObjectPool.h"
#include "_Game/Scripts/Gameplay/GameDefines.h"
#include "_Game/Scripts/Gameplay/Gameplay.h"
#include "_Game/Scripts/Gameplay/Menu/EncyclopediaPopup.h"
#include "_Game/Scripts/Gameplay/PetShop.h"

#include <map>
#include <set>

namespace {

using platform::SceneObject;

/// A pool that copies any dragon's template is the field's, which takes a dragon of each level out of it.
constexpr std::string_view dragonTemplate = "PetObject_";

// Good for a single Run: the problems are moved out at its end, while the event names stay
// gathered.
class Rules {
public:
    std::vector<std::string> Run() {
        for (const std::string& path : platform::Resources::List({}, ".json")) {
            if (path.starts_with("texts/") || path.starts_with("sprites/")) continue;
            // A file that does not read is told by its reader.
            try {
                // The try stands inside the loop, so a file that fails costs only its own checks
                // and the next one is still read.
                Read(path);
            } catch (const platform::Error&) { // NOLINT(bugprone-empty-catch)
            }
        }
        try {
            HearNavigation();
        } catch (const platform::Error&) { // NOLINT(bugprone-empty-catch): told by the asset's reader
        }
        // A name may be raised in the last file and awaited in the first, so this has to follow
        // the whole walk and the navigation.
        CheckEvents();
        return std::move(problems_);
    }

private:
    /// Where a game event is raised or awaited.
    using Places = std::map<std::string, std::vector<std::string>>;

    void Read(const std::string& path) {
        // The listed paths lack their extension; it is put back so that a problem names the real
        // file.
        const std::string file = path + ".json";
        if (path.starts_with("scenes/")) {
            const auto stored = platform::Resources::ReadJson(path);
            if (!stored) return;
            SceneObject& scene = platform::ObjectBuilder::Build(*stored, file, platform::Stage::Current().Shelf());
            Walk(scene, file);
            // This scene was built for the walk alone and goes at once. The template below is kept
            // by others, so it is only read.
            scene.DestroyNow();
        } else if (const auto loaded = platform::Resources::Load<platform::Template>(path)) {
            // Kept since the boot read it; an asset is no template.
            Walk(*loaded->Root(), file);
        }
    }

    // Goes depth first and lengthens the place on the way down, as in "scenes/A.json > Field >
    // Box". The root's own name is not in it, since only children add theirs.
    void Walk(const SceneObject& object, const std::string& place) {
        CheckPool(object, place);
        CheckPictures(object, place);
        CheckLabel(object, place);
        HearEvents(object, place);
        for (int i = 0; i < object.ChildCount(); ++i) {
            const SceneObject& child = object.Child(i);
            Walk(child, place + " > " + child.Name());
        }
    }

    /// A saved dragon of a level that the pool lacks would not show on the field, while its income went on.
    void CheckPool(const SceneObject& object, const std::string& place) {
        const auto pool = object.Get<GameObjectPool>();
        if (!pool) return;
        std::set<std::string> names;
        for (const auto& sample : pool->Samples()) {
            if (sample) names.insert(sample->Name());
        }
        // A single dragon template is enough to demand the full set; a pool with none is not held
        // to the rule.
        if (std::ranges::none_of(names, [](const std::string& name) { return name.starts_with(dragonTemplate); }))
            return;
        for (int level = 0; level < GameDefines::MAX_COWS; ++level) {
            // Levels count from 0 but template names from 1, so level 0 wants PetObject_1 and
            // level 4 wants PetObject_5.
            const std::string wanted = fmt::format("{}{}", dragonTemplate, level + 1);
            if (names.contains(wanted)) continue;
            problems_.push_back(fmt::format("{}: GameObjectPool: m_samples: expected a template {} for the dragons of "
                                            "level {}, found none: a saved dragon of that level would not show",
                                            place, wanted, level));
        }
    }

    /// The screens take a dragon's picture by its level + 1, and show nothing where the set has none.
    void CheckPictures(const SceneObject& object, const std::string& place) {
        // One generic lambda serves three classes, as each has a DragonPictures. An object without
        // the component, or with no set assigned, passes without a problem.
        const auto check = [&](const auto component, std::string_view kind) {
            if (!component || !component->DragonPictures()) return;
            const platform::SpriteSet& set = *component->DragonPictures();
            // Pictures are numbered like the templates, from 1 up to and including MAX_COWS, and
            // each gap is a problem of its own.
            for (int number = 1; number <= GameDefines::MAX_COWS; ++number) {
                if (set.Numbered(number)) continue;
                problems_.push_back(fmt::format("{}: {}: m_dragonPictures: expected a picture for each of the {} "
                                                "dragon levels, numbered 1 to {}, found none numbered {} in the "
                                                "SpriteSet of {}",
                                                place, kind, GameDefines::MAX_COWS, GameDefines::MAX_COWS, number,
                                                set.Object().Name()));
            }
        };
        check(object.Get<Gameplay>(), "Gameplay");
        check(object.Get<PetShopEntry>(), "PetShopEntry");
        check(object.Get<EncyclopediaPage>(), "EncyclopediaPage");
    }

    /// A term's key in a plain label shows as the key itself; a LocalizedText beside it shows the term's text.
    void CheckLabel(const SceneObject& object, const std::string& place) {
        const auto text = object.Get<platform::Text>();
        // Text counts only if the whole of it is a term's key.
        if (!text || object.Get<platform::LocalizedText>() || !platform::Localization::HasTerm(text->GetText())) return;
        problems_.push_back(fmt::format("{}: Text: text: expected the words to show, or a LocalizedText beside it for "
                                        "a term, found the term {}, which would show as it stands",
                                        place, text->GetText()));
    }

    // Notes this object's part in the events. Views and ActionButtons are kept with their places,
    // because CheckEvents reports them; the rest only vouch for a name, so the name is enough.
    void HearEvents(const SceneObject& object, const std::string& place) {
        if (const auto view = object.Get<platform::View>()) {
            for (const std::string& name : view->ShowOn()) shown_[name].push_back(place + ": View: showOn");
            for (const std::string& name : view->HideOn()) shown_[name].push_back(place + ": View: hideOn");
        }
        if (const auto button = object.Get<platform::ActionButton>()) {
            for (const std::string& name : button->gameEvents) raised_[name].push_back(place + ": ActionButton");
        }
        // A trigger raises its own event, and any other that a call of its DoTrigger names.
        if (object.Get<kessor::GameEventTrigger>()) raisesAny_ = true;
        if (const auto loader = object.Get<kessor::BootLoader>(); loader && !loader->bootCompletedEvent.empty()) {
            raisers_.insert(loader->bootCompletedEvent);
        }
        if (const auto listener = object.Get<platform::GameEventListener>()) {
            // One that names no event hears them all.
            listener->gameEvent.empty() ? void(hearsAll_ = true) : void(awaiters_.insert(listener->gameEvent));
        }
        for (const auto& component : object.Components()) {
            // These listeners are found by their common base, so a new class derived from it is
            // heard without a change here.
            const auto* listener = dynamic_cast<const BaseNavigationListener*>(component.get());
            if (listener && listener->GameEvent()) awaiters_.insert(listener->GameEvent()->name);
        }
    }

    /// A way of the navigation raises the event of each of its steps.
    void HearNavigation() {
        const auto navigation = kessor::NavigationAsset::Ins();
        const auto definitions = kessor::GameDefinitionAsset::Ins();
        if (!navigation || !definitions) return;
        for (const auto& way : navigation->navigationDatas) {
            for (const auto& step : way->paths) {
                // A step whose id has no definition adds nothing, so it cannot vouch for any
                // event.
                if (const auto* event = definitions->FindGameEvent(step->gameEventId)) raisers_.insert(event->name);
            }
        }
    }

    /// An event is told once, at its first place: the others are mostly copies of that template.
    static std::string Elsewhere(const std::vector<std::string>& places) {
        // The list is never empty, as an entry is made together with its first place. One place
        // adds no words, two give "1 more place" and five give "4 more places".
        if (places.size() == 1) return {};
        return places.size() == 2 ? std::string(", and 1 more place names it")
                                  : fmt::format(", and {} more places name it", places.size() - 1);
    }

    void CheckEvents() {
        // When a trigger may raise any name, no awaited event can be called unraised, so the loop
        // gets an empty map. The choice yields a temporary, a copy of shown_ in the other case,
        // which lives until the loop ends.
        for (const auto& [name, places] : raisesAny_ ? Places() : shown_) {
            if (raised_.contains(name) || raisers_.contains(name)) continue;
            problems_.push_back(fmt::format("{}: expected a game event that a button or a trigger raises, found "
                                            "\"{}\", which none does{}",
                                            places.front(), name, Elsewhere(places)));
        }
        // A listener without a name hears every raised event, so none of them can go unheard.
        if (hearsAll_) return;
        for (const auto& [name, places] : raised_) {
            if (shown_.contains(name) || awaiters_.contains(name)) continue;
            problems_.push_back(fmt::format("{}: gameEvents: expected a game event that a view or a listener "
                                            "awaits, found \"{}\", which none does{}",
                                            places.front(), name, Elsewhere(places)));
        }
    }

    std::vector<std::string> problems_;
    Places shown_;
    Places raised_;
    // Names raised by something other than an ActionButton.
    std::set<std::string> raisers_;
    // Names awaited by something other than a View.
    std::set<std::string> awaiters_;
    bool hearsAll_ = false;
    bool raisesAny_ = false;
};

} // namespace

std::vector<std::string> CheckContentRules(std::future<std::vector<std::string>> pictures) {
    std::vector<std::string> problems = Rules().Run();
    // An invalid future means that none was handed in, and the pictures are checked here.
    // Otherwise get waits for the thread and rethrows what it threw.
    std::ranges::move(pictures.valid() ? pictures.get() : platform::Sprite::CheckBuiltFiles(),
                      std::back_inserter(problems));
    return problems;
}

std::future<std::vector<std::string>> CheckPicturesSoon() {
    // The policy is named because the default one may put the work off until get. The future must
    // be kept: one from std::async waits in its destructor, so dropping it would hold up the
    // caller.
    return std::async(std::launch::async, &platform::Sprite::CheckBuiltFiles);
}
