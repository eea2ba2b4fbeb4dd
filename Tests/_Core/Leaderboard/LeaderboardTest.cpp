/*
 * Checks the leaderboard client and the REST layer below it by what they send to the fixture's
 * server and what they keep. Loads with the same board, period and form share one request and one
 * cached entry, and further pages are added to that entry. A submission drops the entries of its
 * boards, while changes to the name or metadata are written into cached rows. What earlier calls
 * left in the cache decides whether a later one sends anything, so the order of calls within a
 * test matters.
 */
#include "_Core/Scripts/Leaderboard/Leaderboard.h"

#include "Platform/Net/Url.h"
#include "Tests/_Core/Leaderboard/ServiceFixture.h"
#include "_Core/Scripts/Leaderboard/FakeName.h"

#include <set>

namespace {

using kessor::Leaderboard;
using kessor::LeaderboardRestAPI;
using enum kessor::LeaderboardTimespan;
using enum kessor::LeaderboardTimeForm;

struct Meta {
    // The default differs from the periods the service sends, so a field that was not read shows
    // up.
    int span = -1;
    void Describe(Fields& fields) { fields("span", span); }
};

class LeaderboardClient : public ServiceFixture {
protected:
    // Targets are compared decoded, so the expected text does not depend on which characters get
    // escaped.
    std::string LastTarget() const { return platform::PercentDecode(server.Requests().back().target); }
    std::string LastWrite() const {
        const auto request = server.Requests().back();
        // Bodies of writes are encrypted, and the service turns them back into text for the
        // comparison.
        return request.path + " " + service->Decrypt(request).ToString();
    }
};

TEST_F(LeaderboardClient, ReadsSendTheirPairsInOrder) {
    Finish(Leaderboard::LoadLastTopScores("b", Weekly));
    EXPECT_EQ(LastTarget(), "/leaderboard/top?id=kessor-dragons:b&userId=me&timeSpan=2&timeForm=1&maxRow=25");
    // The next page starts at the number of rows already held, here 25.
    Finish(Leaderboard::LoadMoreLastScores("b", Weekly));
    EXPECT_EQ(LastTarget(),
              "/leaderboard/more?id=kessor-dragons:b&userId=me&timeSpan=2&timeForm=1&fromRow=25&maxRow=25");
    // A request for 30 rows is cut to 21. Asking for 21 below then finds the same entry, so the
    // count of requests stays at five.
    Finish(Leaderboard::LoadCenterScores("b", Monthly, 30));
    EXPECT_EQ(LastTarget(), "/leaderboard/center?id=kessor-dragons:b&userId=me&timeSpan=1&timeForm=0&maxRow=21");
    Finish(Leaderboard::LoadScores("b", AllTime, 7));
    EXPECT_EQ(LastTarget(), "/leaderboard/scores?id=kessor-dragons:b&timeSpan=3&fromRow=7&maxRow=20");
    Finish(Leaderboard::LoadScoresByRange("b", 5, 900));
    EXPECT_EQ(LastTarget(),
              "/leaderboard/range-scores?id=kessor-dragons:b&minScore=5&maxScore=900&fromRow=0&maxRow=25");

    EXPECT_EQ(Finish(Leaderboard::LoadCenterScores("b", Monthly, 21)).size(), 21U);
    EXPECT_EQ(server.Requests().size(), 5U);
}

TEST_F(LeaderboardClient, LoadsShareOneRequestAndPagesFollowOn) {
    // Rank 30 lies beyond the first page of 25, so the entry knows no player row until the second
    // page brings it at index 29.
    service->Fill(10'000, 30);
    const auto first = Leaderboard::LoadTopScores("b", Daily);
    const auto entry = Finish(Leaderboard::GetLeaderboardAsync("b", Daily));
    EXPECT_EQ(Finish(first), entry->Scores());
    EXPECT_EQ(Asked("/leaderboard/top"), 1);
    EXPECT_EQ(entry->PlayerScore(), nullptr);

    // Rank 26 of 10,000 has the score (10,001 - 26) * 10 = 99,750.
    EXPECT_EQ(Finish(Leaderboard::LoadMoreScores("b", Daily)).at(0)->ToString(), "26:u26:99750");
    EXPECT_EQ(entry->PlayerScore(), entry->Scores().at(29));
    EXPECT_FALSE(Leaderboard::HasAllScores("b", Daily, Current));

    // An error while paging counts as the end of the board, and the next call is done at once.
    server.Answer("/leaderboard/more", R"({"code": 4})");
    EXPECT_TRUE(Finish(Leaderboard::LoadMoreScores("b", Daily)).empty());
    EXPECT_TRUE(Leaderboard::HasAllScores("b", Daily, Current));
    EXPECT_TRUE(Leaderboard::LoadMoreScores("b", Daily).IsDone());
}

TEST_F(LeaderboardClient, ARangeStaysOpenUntilAPageIsShort) {
    // Scores from 10 to 490 in steps of ten make 49 rows, so the pages have 25 and 24. Only the
    // short one closes the range.
    EXPECT_EQ(Finish(Leaderboard::LoadScoresByRange("b", 10, 490)).size(), 25U);
    EXPECT_FALSE(Leaderboard::HasAllScoresByRange("b", 10, 490));
    EXPECT_EQ(Finish(Leaderboard::LoadMoreScoresByRange("b", 10, 490)).size(), 24U);
    EXPECT_TRUE(Leaderboard::HasAllScoresByRange("b", 10, 490));
}

TEST_F(LeaderboardClient, BadAnswersGiveNoRowsAndAreAskedAgain) {
    // Each answer is bad in its own way: a failed status, no JSON, null, no rows, rows of the
    // wrong type, and an error code beside a row.
    const std::pair<const char*, int> answers[] = {
        {"", 500},   {"<html>", 200},           {"null", 200},
        {"{}", 200}, {R"({"scores": 5})", 200}, {R"({"code": 2, "scores": [{}]})", 200}};
    for (const auto& [body, status] : answers) {
        server.Answer("/", body, status);
        // The comma starts two loads and keeps the second. Both share one request, and a failure
        // is not cached, so the top is asked for just once per answer.
        const auto waiter = (Leaderboard::LoadTopScores("b", Daily), Leaderboard::LoadTopScores("b", Daily));
        EXPECT_TRUE(Finish(waiter).empty()) << body;
        EXPECT_EQ(Finish(Leaderboard::LoadMyScore("b", Daily)), nullptr) << body;
        EXPECT_TRUE(Finish(Leaderboard::LoadScoresByRange("b", 1, 2)).empty()) << body;
        EXPECT_TRUE(Finish(Leaderboard::LoadScores("b", Daily, 0)).empty()) << body;
    }
    EXPECT_EQ(Asked("/leaderboard/top"), std::ssize(answers));
    TakeAllErrors();

    server.Answer("/", R"({"scores": [null, {"userId": "x"}]})");
    // The null row is skipped. The other has only a user, so its rank stays -1 and its score 0,
    // and a page this short also ends the board.
    EXPECT_EQ(Finish(Leaderboard::LoadTopScores("b", Daily)).at(0)->ToString(), "-1:x:0");
    EXPECT_TRUE(Leaderboard::HasAllScores("b", Daily, Current));
}

TEST_F(LeaderboardClient, SilenceEndsAfterAMinute) {
    Hold("/");
    const auto first = Leaderboard::LoadTopScores("b", Daily);
    const auto waiter = Leaderboard::LoadTopScores("b", Daily);
    // One frame of 61 seconds passes the limit of a minute. Both waiters hang on the same request,
    // so there is one error and not two.
    RunLongFrame(61);
    ASSERT_TRUE(first.IsDone() && waiter.IsDone());
    EXPECT_TRUE(waiter.Result().empty());
    EXPECT_EQ(TakeErrors("did not answer"), 1);
}

TEST_F(LeaderboardClient, AnEmptyBoardIdSendsNothing) {
    // An empty id is turned away before anything is sent, with code -1 and one logged error for
    // each of the two calls.
    EXPECT_EQ(Finish(LeaderboardRestAPI::LoadScores("", 0, 0, 5)).code, -1);
    Finish(Leaderboard::SubmitScoreAsync("", 5));
    EXPECT_EQ(TakeErrors("GameId and LeaderboardId can not be empty"), 2);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(LeaderboardClient, ASubmissionShowsInTheNextLoadOfEveryPeriod) {
    EXPECT_EQ(Leaderboard::GetLastRank("b", Daily), -1);
    // Every period is loaded first, so that each has a rank the submission can keep as the last
    // known one.
    for (const auto period : {Daily, Monthly, Weekly, AllTime}) Finish(Leaderboard::LoadMyScore("b", period));
    Finish(Leaderboard::LoadTopScores("b", Daily));
    EXPECT_EQ(Finish(Leaderboard::LoadMyLastScore("b", Daily)), nullptr);

    // The score travels as text. Readers that hold JSON numbers as doubles would lose digits of a
    // value this large.
    Finish(Leaderboard::SubmitScoreAsync("b", UINT64_MAX));
    EXPECT_EQ(LastWrite(), R"(/leaderboard/report-v3 {"id":"kessor-dragons:b","score":"18446744073709551615",)"
                           R"("userId":"me","metadata":"","override":"false"})");
    for (const auto period : {Daily, Monthly, Weekly, AllTime}) {
        // The cached score is gone for all periods, yet the rank from before is still known. The
        // rank-up animation starts from it.
        EXPECT_FALSE(Leaderboard::HaveMyScore("b", period));
        EXPECT_EQ(Leaderboard::GetLastRank("b", period), 5'000);
        EXPECT_EQ(Finish(Leaderboard::LoadMyScore("b", period))->Rank(), 1);
    }
    EXPECT_EQ(Finish(Leaderboard::LoadTopScores("b", Daily)).at(0)->Value(), UINT64_MAX);
}

TEST_F(LeaderboardClient, APageForADroppedBoardChangesNothing) {
    Finish(Leaderboard::LoadTopScores("b", Daily));
    Hold("/leaderboard/more");
    const auto page = Leaderboard::LoadMoreScores("b", Daily);
    // The submission drops the entry that the held page belongs to, and the next load makes a new
    // one. The page must then come back empty and leave the new entry at 25 rows.
    Finish(Leaderboard::SubmitScoreAsync("b", 1));
    const auto entry = Finish(Leaderboard::GetLeaderboardAsync("b", Daily));
    server.Release();
    EXPECT_TRUE(Finish(page).empty());
    EXPECT_EQ(entry->Scores().size(), 25U);
}

TEST_F(LeaderboardClient, PatchesReachCachedRowsAndSurviveAFailedRequest) {
    // The middle one of five centre rows is the player's own. It belongs to another board than
    // those patched below and must change all the same.
    const auto row = Finish(Leaderboard::LoadCenterScores("other", Weekly, 5)).at(2);
    EXPECT_EQ(row->GetMetaObject<Meta>()->span, 2);
    // From here on requests fail, so the changes seen in the row were made on the client.
    server.Answer("/", "", 500);

    Finish(Leaderboard::UpdateMetaData({"a", "b"}, Meta{9}));
    // The ids and the metadata are themselves JSON packed into strings, hence the escaped quotes.
    EXPECT_EQ(LastWrite(), R"(/leaderboard/update-metas {"ids":"[\"kessor-dragons:a\",\"kessor-dragons:b\"]",)"
                           R"("userId":"me","metadata":"{\"span\":9}"})");
    EXPECT_EQ(row->GetMetaObject<Meta>()->span, 9);

    kessor::UserData::SetUserName("Cinder");
    Finish(Leaderboard::UpdateUserData("a", "7"));
    EXPECT_EQ(LastWrite(), R"(/leaderboard/update {"id":"kessor-dragons:a","userId":"me","data":"{\"userId\":\"me\",)"
                           R"(\"userName\":\"Cinder\",\"value\":0,\"rank\":-1,\"metadata\":\"7\"}"})");
    EXPECT_EQ(row->UserName(), "Cinder");
    EXPECT_FALSE(TakeAllErrors().empty());

    // With empty metadata there is nothing to wait for, whereas a null object is an error.
    EXPECT_TRUE(Leaderboard::UpdateMetaData("a", "").IsDone());
    EXPECT_EQ(ErrorOf([] { Leaderboard::UpdateMetaData("a", std::shared_ptr<Meta>()); }),
              "Metadata object must be not null");
}

TEST_F(LeaderboardClient, TheOtherWritesTakeTheirOwnActions) {
    kessor::UserData::SetUserName("Cinder");
    Finish(Leaderboard::UpdateName("a"));
    EXPECT_EQ(LastWrite(), R"(/leaderboard/update-name {"id":"kessor-dragons:a","userId":"me","userName":"Cinder"})");

    Finish(Leaderboard::LoadMyScore("b", Weekly));
    Finish(Leaderboard::SubmitScoreAsync({"a", "b"}, 5, "7", true));
    // The list of ids in the middle is left out of the comparison.
    EXPECT_THAT(LastWrite(), testing::AllOf(testing::StartsWith(R"(/leaderboard/reports-v3 {"ids":)"),
                                            testing::EndsWith(R"("metadata":"7","override":"true"})")));
    EXPECT_FALSE(Leaderboard::HaveMyScore("b", Weekly));

    server.Answer("/leaderboard/register", R"({"appId": "x1"})");
    EXPECT_EQ(Finish(LeaderboardRestAPI::RegisterGameID("g", "com.g")).value().appId, "x1");
    EXPECT_EQ(LastWrite(), R"(/leaderboard/register {"gameId":"g","appId":"com.g"})");
}

TEST_F(LeaderboardClient, TheAddressIsReadOnceAProfileIsSelected) {
    // Without a profile the load gives no rows and logs one error. That failure must not be
    // remembered, since the same load works after Connect.
    kessor::GlobalConfig::Ins()->SelectedProfile = nullptr;
    EXPECT_TRUE(Finish(Leaderboard::LoadTopScores("b", Daily)).empty());
    EXPECT_EQ(TakeAllErrors().size(), 1U);
    Connect();
    EXPECT_EQ(Finish(Leaderboard::LoadTopScores("b", Daily)).size(), 25U);
}

TEST(FakeNames, AreShortAndAllButOneDistinct) {
    const auto names = FakeName::nameList();
    EXPECT_EQ(names.size(), 1138U);
    // Exactly one name appears twice, so a change to the list has to keep both counts in step.
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), 1137U);
    for (const auto name : names) EXPECT_TRUE(!name.empty() && name.size() <= 18) << name;
}

} // namespace
