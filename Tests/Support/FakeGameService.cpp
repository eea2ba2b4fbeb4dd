/*
 * Answers leaderboard and catalogue requests from rows kept in memory, sorted from the highest
 * score down. Respond takes the lock and chooses by path and method: Read pages through the rows,
 * Report moves a user's row, and Catalogue lists games whose pictures the constructor prepared.
 * Those helpers take no lock themselves and rely on Respond holding it.
 */
#include "Tests/Support/FakeGameService.h"

#include "Platform/Graphics/Sprite.h"
#include "Platform/Graphics/Texture.h"
#include "Platform/Net/Network.h"
#include "Platform/Net/Url.h"
#include "Platform/Net/WebRequest.h"
#include "_Core/Scripts/Crypto/XXTEA.h"
#include "_Core/Scripts/Foundation/GlobalConfig.h"
#include "_Core/Scripts/Leaderboard/FakeName.h"
#include "_Core/Scripts/Leaderboard/IGP/IGP.h"
#include "_Core/Scripts/PlayerData/UserData.h"

#include <algorithm>

using kessor::LeaderboardScore;

namespace {

/// A band across the middle of one of the game's sprites, as a PNG file.
std::string Picture(const std::string& sprite, int halvings, int widthPerHeight) {
    const platform::Bitmap whole = platform::Sprite::LoadFrom(sprite)->ReadPixels(halvings);
    // The band is at most width / widthPerHeight rows tall. A 200 by 300 sprite with a ratio of 2
    // gives 100 rows, from row (300 - 100) / 3 = 66. Equal widths let the rows be copied in one
    // run.
    platform::Bitmap band(whole.width, std::min(whole.height, whole.width / widthPerHeight));
    std::copy_n(whole.Row((whole.height - band.height) / 3), band.pixels.size(), band.pixels.begin());
    return platform::FromBytes(platform::Texture(std::move(band)).EncodePng());
}

} // namespace

FakeGameService::FakeGameService(std::string address)
    : address_(std::move(address)), key_(kessor::GlobalConfig::Ins()->payloadKey) {
    pictures_["/pictures/isles"] = Picture("sprites/field/background_3", 2, 2);
    pictures_["/pictures/isles-icon"] = Picture("sprites/icons/chest_open", 0, 1);
    pictures_["/pictures/brew"] = Picture("sprites/field/background_2", 2, 2);
    pictures_["/pictures/brew-icon"] = Picture("sprites/icons/potion", 0, 1);
    Fill(10'000, 5'000);
}

void FakeGameService::ServeGallery() {
    // The profile comes first because the address read below depends on it.
    kessor::GlobalConfig::SelectProfile();
    kessor::UserData::SetUserId(playerId);
    const std::string address = kessor::GlobalConfig::LeaderboardURL();
    const auto service = std::make_shared<FakeGameService>(address);
    // The handler shares ownership of the service, which therefore outlives this function.
    platform::Network::AnswerInProcess(
        platform::Url::Parse(address)->host, [service](const platform::WebRequest& sent) {
            const platform::Url url = *platform::Url::Parse(sent.Address());
            const auto response = service->Respond(
                {sent.Method(), url.path + "?" + url.query, url.path, sent.RequestHeaders(), sent.Upload()});
            return platform::WebAnswer{response.status, response.body};
        });
    // Asked for last, when the handler that answers it is in place.
    kessor::IGP::GetGameSelectionAsync();
}

void FakeGameService::Fill(int rowCount, int playerRank) {
    const std::scoped_lock locked(lock_);
    const auto names = FakeName::nameList();
    rows_.clear();
    // With 10,000 rows, rank 1 scores 100,000 and the last rank 10. A playerRank outside 1 to
    // rowCount leaves the player out of the table.
    for (int rank = 1; rank <= rowCount; ++rank) {
        const bool player = rank == playerRank;
        rows_.emplace_back(player ? playerId : fmt::format("u{}", rank),
                           player ? playerName : std::string(names[rank * 37 % names.size()]),
                           (rowCount + 1 - rank) * 10, "");
    }
}

LoopbackServer::Response FakeGameService::Respond(const LoopbackServer::Request& request) {
    const std::scoped_lock locked(lock_);
    if (request.path == "/igp/game-selections") return {.body = Catalogue()};
    if (const std::string* picture = pictures_.Find(request.path)) return {.body = *picture};
    if (!request.path.starts_with("/leaderboard/")) return {.status = 404};

    const std::string action = request.path.substr(request.path.rfind('/') + 1);
    if (request.method == "GET") return {.body = Read(action, request)};
    // Other requests that are not GET get the same success reply but change no row.
    if (action.starts_with("report")) Report(Decrypt(request));
    return {.body = R"({"code": 0})"};
}

// Reads only the request and the constant key, so it needs no lock and can run while Respond holds
// it.
JsonValue FakeGameService::Decrypt(const LoopbackServer::Request& request) const {
    return JsonValue::Parse(kessor::XXTEA::DecryptFromBase64(request.Parameter("data"), key_));
}

std::string FakeGameService::Read(const std::string& action, const LoopbackServer::Request& request) const {
    // The leading 0 turns an empty parameter into 0, where stoll would throw, and leaves other
    // numbers unchanged: 025 is still 25 in base 10.
    const auto number = [&](const char* name) { return std::stoll("0" + request.Parameter(name)); };
    // Gives the number of rows when none matches, which is why the player's index is compared with
    // the size below.
    const auto indexWhere = [&](auto condition) { return std::ranges::find_if(rows_, condition) - rows_.begin(); };
    const std::int64_t player = indexWhere([](const auto& row) { return row.UserId() == playerId; });
    const bool played = number("timeForm") == 0 && player < std::ssize(rows_);
    const auto rowAt = [&](std::int64_t index) {
        const LeaderboardScore& row = rows_[index];
        // In a period that the player sat out, the row keeps its place under another id, so the
        // ranks around it do not shift.
        auto sent =
            std::make_shared<LeaderboardScore>(index == player && !played ? "other" : row.UserId(), row.UserName(),
                                               row.Value(), fmt::format(R"({{"span":{}}})", number("timeSpan")));
        sent->UpdateRank(static_cast<int>(index) + 1);
        return sent;
    };

    std::int64_t first = number("fromRow");
    std::int64_t end = std::ssize(rows_);
    // Starts half a page above the player: index 4,999 with maxRow 20 gives rows 4,989 to 5,008.
    // Near the top, the start stops at 0.
    if (action == "center") first = std::max<std::int64_t>(0, player - number("maxRow") / 2);
    if (action == "range-scores") {
        const auto below = [&](std::uint64_t score) {
            return indexWhere([=](const auto& row) { return row.Value() < score; });
        };
        // As scores descend, the first row below maxScore + 1 opens the range and the first below
        // minScore is one past its end. With 10,000 rows, 99,990 down to 99,970 gives indices 1 to
        // 3. Adding to first keeps fromRow as an offset within the range.
        first += below(number("maxScore") + 1);
        end = below(number("minScore"));
    }
    // A start at or past the end leaves the loop nothing to do, and the answer carries an empty
    // list.
    end = std::min<std::int64_t>(end, first + number("maxRow"));

    kessor::LeaderboardDataInternal answer{.scores = kessor::LeaderboardScores(),
                                           .maxRange = static_cast<int>(rows_.size())};
    for (std::int64_t index = first; index < end; ++index) answer.scores->push_back(rowAt(index));
    if (played && request.Parameter("userId") == playerId) answer.playerScore = rowAt(player);
    return platform::ToJson(answer).ToString();
}

void FakeGameService::Report(const JsonValue& pairs) {
    const std::string userId = pairs["userId"].AsText();
    const std::uint64_t score = std::stoull(pairs["score"].AsText());
    // The old row goes first, so a user never has two, and a lower score replaces a higher one.
    // The new row goes before the first smaller score, hence after equal ones, which keeps the
    // order that Read's range search needs.
    std::erase_if(rows_, [&](const auto& row) { return row.UserId() == userId; });
    rows_.emplace(std::ranges::find_if(rows_, [&](const auto& row) { return row.Value() < score; }), userId, playerName,
                  score, "");
}

// Each id is also part of the picture paths, so it must match the keys filled in by the
// constructor; Respond answers 404 for a picture it does not hold.
std::string FakeGameService::Catalogue() const {
    const auto game = [this](const std::string& id, const char* name, float rating) {
        return std::make_shared<kessor::IGPGameInfo>(
            kessor::IGPGameInfo{.Id = id,
                                .Name = name,
                                .Identifier = "com.kessor." + id,
                                .IconUrl = address_ + "/pictures/" + id + "-icon",
                                .ImageUrl = address_ + "/pictures/" + id,
                                .AndroidRankPoint = rating,
                                .PolicyLink = "https://kessor.invalid/privacy/" + id});
    };
    const kessor::IGPGameInfos answer{
        .data = {game("isles", "Kessor Treasure Isles", 4.5f), game("brew", "Kessor Moon Brew", 3.5f)}};
    return platform::ToJson(answer).ToString();
}
