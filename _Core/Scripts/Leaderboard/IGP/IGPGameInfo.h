/*
 * Holds the catalogue records as the service sends them, with the names their fields are read by.
 * An answer carries a list of game records, and AfterRead tidies that list. The records are
 * shared, so a card can go on holding its game after the catalogue has been replaced.
 */
#pragma once

#include "_Core/Scripts/Engine.h"

namespace kessor {

/// One of our other games, as the catalogue describes it.
struct IGPGameInfo {
    std::string Id;
    std::string Name;
    std::string Excludes;
    bool Show = false;
    /// The package name in the store.
    std::string Identifier;
    std::string IosAppId;
    std::string IconUrl;
    std::string ImageUrl;
    float IosRankPoint = 0;
    // Counted in stars: 3.5 fills three and a half on the card.
    float AndroidRankPoint = 0;
    std::string PolicyLink;

    void Describe(Fields& fields) {
        fields("Id", Id);
        fields("Name", Name);
        fields("Excludes", Excludes);
        fields("Show", Show);
        fields("Identifier", Identifier);
        fields("IosAppId", IosAppId);
        fields("IconUrl", IconUrl);
        fields("ImageUrl", ImageUrl);
        fields("IosRankPoint", IosRankPoint);
        fields("AndroidRankPoint", AndroidRankPoint);
        fields("PolicyLink", PolicyLink);
    }
};

using IGPGames = std::vector<std::shared_ptr<IGPGameInfo>>;

/// The service's answer with the catalogue.
struct IGPGameInfos {
    int result = 0;
    IGPGames data;

    void Describe(Fields& fields) {
        fields("result", result);
        fields("data", data);
    }

    // A null in the list would otherwise reach code that dereferences each game, such as
    // PrecacheResources.
    void AfterRead() { std::erase(data, nullptr); }
};

struct IGPGameSelection {
    std::shared_ptr<IGPGameInfo> Game1;
    std::shared_ptr<IGPGameInfo> Game2;
};

} // namespace kessor
