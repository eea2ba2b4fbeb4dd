/*
 * Keeps the leaderboard pages that the service has sent and answers from them while they last.
 * First pages go through LoadFirstPage, which lets one request at a time run for an entry, and
 * further pages are added to the same rows by AppendPage. Top and centre pages have separate
 * caches for the running and the last period, and score ranges have one of their own. Submitting a
 * score drops the board's pages, so the next load asks the service again. Changes of name or
 * metadata are written into the cached rows at once and then sent.
 */
#include "_Core/Scripts/Leaderboard/Leaderboard.h"

#include "_Core/Scripts/PlayerData/UserData.h"

#include <algorithm>

namespace kessor {
namespace {

using enum LeaderboardTimeForm;

constexpr int mostCenterRows = 21;
// The player's own score is read from a centre page of this size, which is cached like any other.
constexpr int myScoreRows = 5;
constexpr auto waitingForBoard = "_ prevent stuck, dont remove";
constexpr auto waitingForRange = "Leaderboard LoadScoresByRange waiting thread";

// The row count keeps centre pages of different sizes apart: board "main" over AllTime gives
// "main:AllTime:5" for five rows. Top pages leave it at 0, as in "main:AllTime:0". Whoever clears
// an entry must build the same key.
std::string ToId(const std::string& leaderboardId, LeaderboardTimespan timeSpan, int maxRow = 0) {
    return fmt::format("{0}:{1}:{2}", leaderboardId, platform::EnumName(timeSpan), maxRow);
}

std::string ToId(const std::string& leaderboardId, std::uint64_t minScore, std::uint64_t maxScore) {
    return fmt::format("{0}:{1}:{2}", leaderboardId, minScore, maxScore);
}

// Makes an empty record on first use, so the result is not null but may hold no data. Callers that
// arrive during a request get the same record and can wait on it.
Leaderboard::Entry EntryAt(OrderedMap<std::string, Leaderboard::Entry>& cache, const std::string& key) {
    Leaderboard::Entry& entry = cache[key];
    if (!entry) entry = std::make_shared<LeaderboardData>();
    return entry;
}

// Accepts null, which is what a cache lookup gives for a key that was not asked for yet.
bool IsLoaded(const Leaderboard::Entry& entry) {
    return entry && entry->Exist();
}

// Returns the very object in the list, not a copy, so a local change of name or metadata shows in
// the rows as well. Null if the player is not among them.
std::shared_ptr<LeaderboardScore> FindPlayer(const LeaderboardScores& rows) {
    const auto row = std::ranges::find(rows, UserData::UserId(), &LeaderboardScore::UserId);
    return row == rows.end() ? nullptr : *row;
}

/// A range answer does not say how many rows there are: only a page that is not full shows the end.
int RangeEnd(std::size_t pageRows, std::size_t allRows) {
    // A full page gives -1, for an end not yet known. A shorter one, even an empty one after full
    // pages, gives the number of rows held, which marks the list as complete.
    return pageRows == Leaderboard::kMaxRow ? -1 : static_cast<int>(allRows);
}

// Turns a failed load into an empty list. The list is a copy, but its rows are the cached objects.
Leaderboard::Rows RowsOf(Task<Leaderboard::Entry> load) {
    const Leaderboard::Entry entry = co_await load;
    co_return entry->Exist() ? entry->Scores() : LeaderboardScores();
}

} // namespace

AppStatic<Leaderboard::Caches> Leaderboard::caches;

Leaderboard::Cache& Leaderboard::TopCache(LeaderboardTimeForm timeForm) {
    return timeForm == Last ? caches->lastTopLeaderboards : caches->topLeaderboards;
}

Leaderboard::Cache& Leaderboard::CenterCache(LeaderboardTimeForm timeForm) {
    return timeForm == Last ? caches->lastCenterLeaderboards : caches->centerLeaderboards;
}

// Returns the entry in every case, and callers test Exist to learn whether the load worked. A
// failed or refused request leaves the entry empty, so the next call sends a new one. The entry is
// held by value, which keeps it alive through the wait even if the cache lets go of it.
Task<Leaderboard::Entry> Leaderboard::LoadFirstPage(Entry entry, const char* waitingNote,
                                                    std::function<LeaderboardRestAPI::Answer()> request,
                                                    Acceptor accept) {
    if (entry->Exist()) co_return entry;
    if (entry->requesting) {
        Log::Info(waitingNote);
        // The waiters share the outcome, good or bad, and do not send a request of their own.
        co_await *entry->requesting;
        co_return entry;
    }

    // A copy, because the reset below destroys the one inside the entry before the waiters are
    // released.
    const TaskSource<> finished = entry->requesting.emplace();
    // Nothing may escape from here: the request would stay marked as running, and each later
    // caller would wait for it without end.
    try {
        LeaderboardDataInternal answer = co_await request();
        if (answer.Succeeded()) accept(*entry, std::move(answer));
    } catch (...) {
        Log::Failure(std::current_exception());
    }
    // Cleared first, since a waiter may load again as it resumes.
    entry->requesting.reset();
    finished.SetResult();
    co_return entry;
}

// Stores a first page and sets the tokens for the pages after it. MarkedRow is the offset of the
// next page: the first one covered the offsets from 0 to kMaxRow - 1, so the next begins at
// kMaxRow.
void Leaderboard::StartPaging(LeaderboardData& entry, LeaderboardDataInternal answer, const std::string& leaderboardId,
                              LeaderboardTimespan timeSpan) {
    // The answer brings the player's row as an object of its own. It is swapped for the one in the
    // list, so that both stay in step, and becomes null if the player is below this page.
    if (answer.playerScore) answer.playerScore = FindPlayer(*answer.scores);
    entry.data = std::make_shared<LeaderboardDataInternal>(std::move(answer));
    entry.prevPageToken.emplace(leaderboardId, timeSpan, PageDirection::Backward).MarkedRow = kMaxRow;
    entry.nextPageToken.emplace(leaderboardId, timeSpan, PageDirection::Forward).MarkedRow = kMaxRow;
}

// Adds one page to a loaded board and returns the new rows alone, so a view can append them to
// what it shows. The request is already made when it is handed in, with the offset of that moment.
Leaderboard::Rows Leaderboard::AppendPage(Entry entry, LeaderboardRestAPI::Answer request, bool endIsUnknown) {
    // Held through the wait, both to keep the rows alive and to recognise a replaced board
    // afterwards.
    const auto data = entry->data;
    const LeaderboardDataInternal page = co_await request;
    // A submission may have dropped the board meanwhile, and a reload replaced it.
    if (entry->data != data) co_return {};

    LeaderboardScores& rows = *data->scores;
    if (!page.Succeeded()) {
        // Declares the list complete, which stops further paging: with 100 rows held, the maximum
        // becomes 100 and HasAllScores turns true. A fresh load of the board lifts this.
        data->maxRange = static_cast<int>(rows.size());
        co_return {};
    }
    rows.insert(rows.end(), page.scores->begin(), page.scores->end());
    data->maxRange = endIsUnknown ? RangeEnd(page.scores->size(), rows.size()) : page.maxRange;
    entry->nextPageToken->MarkedRow += kMaxRow;
    // The player may first turn up on a later page. A row found earlier is kept.
    if (page.playerScore && !data->playerScore) data->playerScore = FindPlayer(rows);
    co_return *page.scores;
}

Task<Leaderboard::Entry> Leaderboard::_LoadTopScores(const std::string& leaderboardId, LeaderboardTimespan timeSpan,
                                                     LeaderboardTimeForm timeForm) {
    const auto request = [=] {
        return LeaderboardRestAPI::LoadTopScores(UserData::UserId(), leaderboardId, static_cast<int>(timeSpan),
                                                 static_cast<int>(timeForm), kMaxRow);
    };
    // Runs when the answer arrives, after this function has returned, so the board id is captured
    // as a copy and not as the reference.
    const auto accept = [=](LeaderboardData& entry, LeaderboardDataInternal answer) {
        StartPaging(entry, std::move(answer), leaderboardId, timeSpan);
    };
    return LoadFirstPage(EntryAt(TopCache(timeForm), ToId(leaderboardId, timeSpan)), waitingForBoard, request, accept);
}

Leaderboard::Rows Leaderboard::LoadTopScores(const std::string& leaderboardId, LeaderboardTimespan timeSpan) {
    return RowsOf(_LoadTopScores(leaderboardId, timeSpan, Current));
}

Leaderboard::Rows Leaderboard::LoadLastTopScores(const std::string& leaderboardId, LeaderboardTimespan timeSpan) {
    return RowsOf(_LoadTopScores(leaderboardId, timeSpan, Last));
}

Task<Leaderboard::Entry> Leaderboard::GetLeaderboardAsync(const std::string& leaderboardId,
                                                          LeaderboardTimespan timeSpan) {
    return _LoadTopScores(leaderboardId, timeSpan, Current);
}

// Needs a first page. Before one has loaded, or once all rows are held, it answers with an empty
// list and sends nothing.
Leaderboard::Rows Leaderboard::_LoadMoreScores(const std::string& leaderboardId, LeaderboardTimespan timeSpan,
                                               LeaderboardTimeForm timeForm) {
    const Entry entry = TopCache(timeForm).GetOr(ToId(leaderboardId, timeSpan));
    if (!IsLoaded(entry) || HasAllScores(leaderboardId, timeSpan, timeForm))
        return platform::CompletedTask(LeaderboardScores());
    const auto request = LeaderboardRestAPI::LoadMoreScore(UserData::UserId(), *entry->nextPageToken,
                                                           static_cast<int>(timeForm), kMaxRow);
    return AppendPage(entry, request, false);
}

Leaderboard::Rows Leaderboard::LoadMoreScores(const std::string& leaderboardId, LeaderboardTimespan timeSpan) {
    return _LoadMoreScores(leaderboardId, timeSpan, Current);
}

Leaderboard::Rows Leaderboard::LoadMoreLastScores(const std::string& leaderboardId, LeaderboardTimespan timeSpan) {
    return _LoadMoreScores(leaderboardId, timeSpan, Last);
}

// False for a board that is not loaded. With 100 rows held out of 250 it is false too, and it
// turns true when the count reaches the maximum.
bool Leaderboard::HasAllScores(const std::string& leaderboardId, LeaderboardTimespan timeSpan,
                               LeaderboardTimeForm timeForm) {
    const Entry entry = TopCache(timeForm).GetOr(ToId(leaderboardId, timeSpan));
    return IsLoaded(entry) && std::ssize(entry->Scores()) >= entry->MaxRange();
}

Task<Leaderboard::Entry> Leaderboard::_LoadLeaderboardCenter(const std::string& leaderboardId,
                                                             LeaderboardTimespan timeSpan, LeaderboardTimeForm timeForm,
                                                             int maxRow) {
    // Cut before the key is built, so requests for 21 and for 50 rows share one entry.
    maxRow = std::min(maxRow, mostCenterRows);
    const auto request = [=] {
        return LeaderboardRestAPI::LoadCenterScores(UserData::UserId(), leaderboardId, static_cast<int>(timeSpan),
                                                    static_cast<int>(timeForm), maxRow);
    };
    const auto accept = [maxRow](LeaderboardData& entry, LeaderboardDataInternal answer) {
        // An empty page is not stored, so the next call asks the service again.
        if (answer.scores->empty()) return;
        answer.playerScore = FindPlayer(*answer.scores);
        // Kept on the entry and not in its data, so it outlasts RemoveAllCached and can be
        // compared with the rank after a new score.
        if (answer.playerScore) entry.lastRank = answer.playerScore->Rank();
        entry.data = std::make_shared<LeaderboardDataInternal>(std::move(answer));
        // The sizes in use have to be remembered, because RemoveAllCached can rebuild the keys of
        // the centre pages only from them.
        if (std::ranges::count(caches->maxCenterRowCacheds, maxRow) == 0) caches->maxCenterRowCacheds.push_back(maxRow);
    };
    const Entry entry = EntryAt(CenterCache(timeForm), ToId(leaderboardId, timeSpan, maxRow));
    return LoadFirstPage(entry, waitingForBoard, request, accept);
}

Leaderboard::Rows Leaderboard::LoadCenterScores(const std::string& leaderboardId, LeaderboardTimespan timeSpan,
                                                int maxRow) {
    return RowsOf(_LoadLeaderboardCenter(leaderboardId, timeSpan, Current, maxRow));
}

Leaderboard::Rows Leaderboard::LoadLastCenterScores(const std::string& leaderboardId, LeaderboardTimespan timeSpan,
                                                    int maxRow) {
    return RowsOf(_LoadLeaderboardCenter(leaderboardId, timeSpan, Last, maxRow));
}

// Keyed by the exact bounds, so overlapping ranges are loaded and kept separately. The tokens need
// a timespan, and a range is entered there as AllTime.
Leaderboard::Rows Leaderboard::LoadScoresByRange(std::string leaderboardId, std::uint64_t minScore,
                                                 std::uint64_t maxScore) {
    const auto request = [=] {
        return LeaderboardRestAPI::LoadScoresByRange(UserData::UserId(), leaderboardId, minScore, maxScore, 0, kMaxRow);
    };
    const auto accept = [leaderboardId](LeaderboardData& entry, LeaderboardDataInternal answer) {
        answer.maxRange = RangeEnd(answer.scores->size(), answer.scores->size());
        StartPaging(entry, std::move(answer), leaderboardId, LeaderboardTimespan::AllTime);
    };
    const Entry entry = EntryAt(caches->byRangeLeaderboards, ToId(leaderboardId, minScore, maxScore));
    return RowsOf(LoadFirstPage(entry, waitingForRange, request, accept));
}

Leaderboard::Rows Leaderboard::LoadMoreScoresByRange(std::string leaderboardId, std::uint64_t minScore,
                                                     std::uint64_t maxScore) {
    const Entry entry = caches->byRangeLeaderboards.GetOr(ToId(leaderboardId, minScore, maxScore));
    if (!IsLoaded(entry) || HasAllScoresByRange(leaderboardId, minScore, maxScore)) co_return {};
    // The next offset comes from the token, which AppendPage moves on by kMaxRow after each page
    // that succeeds.
    const auto request = LeaderboardRestAPI::LoadScoresByRange(UserData::UserId(), leaderboardId, minScore, maxScore,
                                                               entry->nextPageToken->MarkedRow, kMaxRow);
    co_return co_await AppendPage(entry, request, true);
}

bool Leaderboard::HasAllScoresByRange(const std::string& leaderboardId, std::uint64_t minScore,
                                      std::uint64_t maxScore) {
    const Entry entry = caches->byRangeLeaderboards.GetOr(ToId(leaderboardId, minScore, maxScore));
    // The test for a positive maximum rules out -1, the unknown end, since any number of rows
    // would pass a comparison with it.
    return IsLoaded(entry) && entry->MaxRange() > 0 && std::ssize(entry->Scores()) >= entry->MaxRange();
}

// Null if the load failed or if the player is not among the rows around the centre.
Leaderboard::Row Leaderboard::_LoadMyScoreAsync(std::string leaderboardId, LeaderboardTimespan timeSpan,
                                                LeaderboardTimeForm timeForm) {
    const Entry entry = co_await _LoadLeaderboardCenter(leaderboardId, timeSpan, timeForm, myScoreRows);
    co_return entry->Exist() ? entry->PlayerScore() : nullptr;
}

Leaderboard::Row Leaderboard::LoadMyScore(const std::string& leaderboardId, LeaderboardTimespan timeSpan) {
    return _LoadMyScoreAsync(leaderboardId, timeSpan, Current);
}

Leaderboard::Row Leaderboard::LoadMyLastScore(const std::string& leaderboardId, LeaderboardTimespan timeSpan) {
    return _LoadMyScoreAsync(leaderboardId, timeSpan, Last);
}

// The page size that was loaded first in this run decides which entry is looked at. If LoadMyScore
// came first, that is the page of five rows, even after one of 21 has been loaded. Null if no
// centre page was stored yet.
Leaderboard::Entry Leaderboard::FirstCenterEntry(const std::string& leaderboardId, LeaderboardTimespan timeSpan,
                                                 LeaderboardTimeForm timeForm) {
    if (caches->maxCenterRowCacheds.empty()) return nullptr;
    return CenterCache(timeForm).GetOr(ToId(leaderboardId, timeSpan, caches->maxCenterRowCacheds.front()));
}

// Looks at the cache alone, so false may simply mean that nothing has been loaded.
bool Leaderboard::_CheckHaveMyScore(const std::string& leaderboardId, LeaderboardTimespan timeSpan,
                                    LeaderboardTimeForm timeForm) {
    const Entry entry = FirstCenterEntry(leaderboardId, timeSpan, timeForm);
    return IsLoaded(entry) && entry->PlayerScore();
}

bool Leaderboard::HaveMyScore(const std::string& leaderboardId, LeaderboardTimespan timeSpan) {
    return _CheckHaveMyScore(leaderboardId, timeSpan, Current);
}

bool Leaderboard::HaveMyLastScore(const std::string& leaderboardId, LeaderboardTimespan timeSpan) {
    return _CheckHaveMyScore(leaderboardId, timeSpan, Last);
}

// Still answers after a submission has dropped the page. Read it before loading that page again,
// because the load overwrites it with the new rank. Without an entry it is -1.
int Leaderboard::GetLastRank(const std::string& leaderboardId, LeaderboardTimespan timeSpan) {
    const Entry entry = FirstCenterEntry(leaderboardId, timeSpan, Current);
    return entry ? entry->lastRank : -1;
}

// Goes past the caches in both directions: each call sends a request, and the rows are not kept.
Leaderboard::Rows Leaderboard::LoadScores(std::string leaderboardId, LeaderboardTimespan timeSpan, int fromIndex,
                                          int limit) {
    const auto answer =
        co_await LeaderboardRestAPI::LoadScores(leaderboardId, static_cast<int>(timeSpan), fromIndex, limit);
    co_return answer.Succeeded() ? *answer.scores : LeaderboardScores();
}

void Leaderboard::RemoveAllCached(const std::string& leaderboardId) {
    // The daily board too: a kept one would go on showing the old score, and a climb on it could never be seen.
    const auto periods = platform::EnumValues<LeaderboardTimespan>();
    for (Cache* cache : {&TopCache(Current), &TopCache(Last)}) {
        for (const LeaderboardTimespan timespan : periods) ClearLearderboard(*cache, leaderboardId, timespan);
    }
    // The row count is part of a centre page's key, so each size in use has to be cleared
    // separately.
    for (const int maxRow : caches->maxCenterRowCacheds) {
        for (Cache* cache : {&CenterCache(Current), &CenterCache(Last)}) {
            for (const LeaderboardTimespan timespan : periods)
                ClearLearderboard(*cache, leaderboardId, timespan, maxRow);
        }
    }
    // The ranges of all boards go, not just those of this one. They are loaded again when asked
    // for.
    caches->byRangeLeaderboards.Clear();
}

// Drops the data and keeps the entry, with its last rank and a request that may be under way.
// AppendPage notices the missing data and discards its page.
void Leaderboard::ClearLearderboard(Cache& cache, const std::string& leaderboardId, LeaderboardTimespan timespan,
                                    int maxRow) {
    if (const Entry entry = cache.GetOr(ToId(leaderboardId, timespan, maxRow))) entry->data.reset();
}

// Collects the player's rows from the top and centre pages of every board for the running period.
// Rows of the last period and of score ranges are left out, so local changes do not reach them.
LeaderboardScores Leaderboard::RunningPlayerRows() {
    LeaderboardScores rows;
    for (const Cache* cache : {&TopCache(Current), &CenterCache(Current)}) {
        for (const auto& [key, entry] : *cache) {
            if (entry->Exist() && entry->PlayerScore()) rows.push_back(entry->PlayerScore());
        }
    }
    return rows;
}

void Leaderboard::UpdateMetadataLocally(const std::string& metadata) {
    for (const auto& row : RunningPlayerRows()) row->UpdateMetadata(metadata);
}

void Leaderboard::UpdateNameLocally() {
    const std::string userName = UserData::UserName();
    for (const auto& row : RunningPlayerRows()) row->UpdateUserName(userName);
}

// Raises on null, so that a missing object is not sent as the text of a JSON null.
std::string Leaderboard::MetadataText(const JsonValue& metadata) {
    if (metadata.IsNull()) throw platform::NullReferenceError("Metadata object must be not null");
    return metadata.ToString();
}

// Does not wait for the result, and passes empty metadata, which leaves the cached rows as they
// are.
void Leaderboard::SubmitScore(const std::string& leaderboardId, std::uint64_t score, bool isOverride) {
    SubmitScoreAsync(leaderboardId, score, {}, isOverride);
}

Task<> Leaderboard::SubmitScoreAsync(const BoardIds& boards, std::uint64_t score, const std::string& metadata,
                                     bool isOverride) {
    // Dropped before the score is sent. The metadata below therefore reaches the player's rows on
    // other boards, as those of the given boards are gone.
    for (const std::string& id : boards.ids) RemoveAllCached(id);
    if (!metadata.empty()) UpdateMetadataLocally(metadata);
    return LeaderboardRestAPI::ReportScoreAsync(UserData::UserId(), boards, score, metadata, isOverride);
}

// Empty metadata means that nothing happens at all: the name is not sent either. UpdateName sends
// a name by itself.
Task<> Leaderboard::UpdateUserData(const BoardIds& boards, const std::string& metadata) {
    if (metadata.empty()) return platform::CompletedTask();
    UpdateMetadataLocally(metadata);
    UpdateNameLocally();
    return LeaderboardRestAPI::UpdateDataAsync(UserData::UserId(), boards, UserData::UserName(), metadata);
}

Task<> Leaderboard::UpdateMetaData(const BoardIds& boards, const std::string& metadata) {
    if (metadata.empty()) return platform::CompletedTask();
    // Written locally before the request, so the cached rows show the change without a reload. It
    // is not taken back if the request fails.
    UpdateMetadataLocally(metadata);
    return LeaderboardRestAPI::UpdateMetadataAsync(UserData::UserId(), boards, metadata);
}

// Reads the name from UserData, so the new name must be stored there before this call.
Task<> Leaderboard::UpdateName(const BoardIds& boards) {
    UpdateNameLocally();
    return LeaderboardRestAPI::UpdateNameAsync(UserData::UserId(), boards, UserData::UserName());
}

} // namespace kessor
