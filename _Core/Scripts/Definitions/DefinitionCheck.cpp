/*
 * Checks that ids named by loaded data are defined, and that the store's price list and the
 * packages agree on their products. CheckDefinitions runs both checks, which append their messages
 * to one shared list. The id check looks up each name's kind in a table of definers and first
 * gathers the unknown ids, so that one mistake in a template is not told again for each of its
 * users. The price check compares the two sides in both directions.
 */
#include "_Core/Scripts/Definitions/DefinitionCheck.h"

#include "Platform/Services/Local/StorePrices.h"
#include "_Core/Scripts/Definitions/GameDefinitionAsset.h"
#include "_Core/Scripts/Definitions/IAPPackageAsset.h"
#include "_Core/Scripts/Definitions/ItemAsset.h"
#include "_Core/Scripts/Definitions/UserPropertyAsset.h"

#include <set>

namespace kessor {
namespace {

/// Where the records of a kind are defined, and whether one of them has that id.
struct Definer {
    std::string_view kind;
    std::string_view asset;
    bool (*defines)(int id);
};

// The kinds must match the words that the data's records carry, letter for letter, because a kind
// missing from this table is not checked at all. An asset that has no instance defines nothing, so
// each id of its kinds is then reported.
const Definer definers[] = {
    {"currency", "GameAssets/GameDefinitionAsset",
     [](int id) { return GameDefinitionAsset::Ins() && GameDefinitionAsset::Ins()->FindCurrency(id); }},
    {"game event", "GameAssets/GameDefinitionAsset",
     [](int id) { return GameDefinitionAsset::Ins() && GameDefinitionAsset::Ins()->FindGameEvent(id); }},
    {"stat", "GameAssets/UserPropertyAsset",
     [](int id) { return UserPropertyAsset::Ins() && UserPropertyAsset::Ins()->FindStat(id); }},
    {"item", "GameAssets/ItemAsset", [](int id) { return ItemAsset::Ins() && ItemAsset::Ins()->Find(id); }},
    {"item kind", "GameAssets/ItemAsset",
     [](int id) { return ItemAsset::Ins() && ItemAsset::Ins()->FindDefinition(id); }},
    {"random item table", "GameAssets/ItemAsset",
     [](int id) { return ItemAsset::Ins() && ItemAsset::Ins()->FindRandomDetail(id); }},
};

/// What follows the file in a place: " > Gems: kessor.UICurrency: currencyId".
std::string_view WithinItsFile(std::string_view place) {
    // The 5 is the length of ".json", so "prefabs/hud/Top.json > Gems: x" leaves " > Gems: x". A
    // place without a file name is returned whole.
    const std::size_t file = place.find(".json");
    return file == std::string_view::npos ? place : place.substr(file + 5);
}

/// A template's field is read again by each node that starts from it, at that node's place: "prefabs/hud/Top.json >
/// Gems: ...: currencyId" comes again as "scenes/Gameplay.json > Hud > Top > Gems: ...: currencyId". Such a record is
/// told once, at the template.
bool SameField(const platform::NamedRecord& inTemplate, const platform::NamedRecord& inUser) {
    // The leading " > " stays in the compared ending, so a node "Gems" does not match one called
    // "BigGems".
    return inTemplate.kind == inUser.kind && inTemplate.id == inUser.id &&
           inUser.place.ends_with(WithinItsFile(inTemplate.place));
}

// Works in two passes, because a record gathered early can still be dropped when its template
// turns up later. `told` points into `named`, which must not change meanwhile.
void CheckNames(const std::vector<platform::NamedRecord>& named, std::vector<std::string>& problems) {
    std::vector<const platform::NamedRecord*> told;
    for (const platform::NamedRecord& name : named) {
        const auto definer = std::ranges::find(definers, name.kind, &Definer::kind);
        if (definer == std::end(definers) || definer->defines(static_cast<int>(name.id))) continue;
        // Looks both ways, since a template may come before or after its users. If the template
        // came first, the user is skipped here; if the user came first, the next line removes it
        // and the template takes its place.
        if (std::ranges::any_of(told, [&](const auto* earlier) { return SameField(*earlier, name); })) continue;
        std::erase_if(told, [&](const auto* earlier) { return SameField(name, *earlier); });
        told.push_back(&name);
    }
    for (const platform::NamedRecord* name : told) {
        // This search cannot fail: only names whose kind is in the table got into `told`. For the
        // same reason the kind is not empty, and `front()` has a letter to read.
        const Definer& definer = *std::ranges::find(definers, name->kind, &Definer::kind);
        // Picks the article for the message: "an item", but "a currency".
        const bool vowel = std::string_view("aeiou").find(name->kind.front()) != std::string_view::npos;
        problems.push_back(fmt::format("{}: expected the id of {} {} that {} defines, found {}, which none has",
                                       name->place, vowel ? "an" : "a", name->kind, definer.asset, name->id));
    }
}

// Without a price list or without packages there is nothing to compare, so it adds no problem.
void CheckStorePrices(std::vector<std::string>& problems) {
    constexpr std::string_view pricesPath = "services/store_prices";
    const auto prices = platform::Resources::Load<platform::StorePrices>(pricesPath);
    const auto packages = IAPPackageAsset::Ins();
    if (!prices || !packages) return;
    std::set<std::string, std::less<>> sold;
    for (const IAPPackage* package : packages->Packages()) {
        // A package can sell under two product ids, its normal one and a promotional one. An empty
        // id means that it has no such product.
        for (const std::string* product : {&package->ProductId(), &package->promotionProductId}) {
            if (product->empty()) continue;
            // Entered before the price is looked up, so `sold` holds every product of the
            // packages, priced or not. The second loop relies on the full set.
            sold.insert(*product);
            if (prices->products.Find(*product)) continue;
            problems.push_back(fmt::format("GameAssets/IAPPackageAsset.json: the package \"{}\" (id {}): expected its "
                                           "product \"{}\" in the price list {}.json, found none",
                                           package->name, package->id, *product, pricesPath));
        }
    }
    // The other direction: a price that belongs to no package, such as one left behind when its
    // package was removed.
    for (const auto& [product, entry] : prices->products) {
        if (sold.contains(product)) continue;
        problems.push_back(fmt::format("{}.json: products.{}: expected a product that a package of "
                                       "GameAssets/IAPPackageAsset sells, found none that does",
                                       pricesPath, product));
    }
}

} // namespace

std::vector<std::string> CheckDefinitions(const std::vector<platform::NamedRecord>& named) {
    std::vector<std::string> problems;
    // An error ends the checks but keeps the problems found so far, as the list is made outside
    // the try. If the names fail, the prices are not checked.
    try {
        CheckNames(named, problems);
        CheckStorePrices(problems);
    } catch (const platform::Error& error) {
        // An asset that does not load is named by the loads before this.
        problems.emplace_back(error.what());
    }
    return problems;
}

} // namespace kessor
