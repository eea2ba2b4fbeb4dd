#pragma once

#include "Tests/Support/LoopbackServer.h"
#include "_Core/Scripts/Leaderboard/LeaderboardRecords.h"

#include <mutex>

/// Plays the leaderboard service and the promotion catalogue. Every board and period has the same rows: rank R scores
/// 10 for each place from the bottom, and a row's metadata names the period that was asked for. The player sat out
/// every last period. Ranks count from 1 and rows from 0. It may be called from any thread.
class FakeGameService {
public:
    static constexpr char playerId[] = "me";
    static constexpr char playerName[] = "Ember";

    /// `address` is where its pictures are said to be. Needs a running program.
    explicit FakeGameService(std::string address);

    /// Answers for the selected profile's host inside this process, makes the player one of its rows and fetches the
    /// catalogue: all that the gallery's scenes need.
    static void ServeGallery();

    void Fill(int rowCount, int playerRank);
    LoopbackServer::Response Respond(const LoopbackServer::Request& request);
    /// The pairs of an encrypted form.
    JsonValue Decrypt(const LoopbackServer::Request& request) const;

private:
    std::string Read(const std::string& action, const LoopbackServer::Request& request) const;
    void Report(const JsonValue& pairs);
    std::string Catalogue() const;

    const std::string address_;
    const std::string key_;
    OrderedMap<std::string, std::string> pictures_;
    std::mutex lock_;
    std::vector<kessor::LeaderboardScore> rows_;
};
