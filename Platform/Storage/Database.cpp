#include "Platform/Storage/Database.h"

#include "Platform/Core/AppStatic.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/Errors.h"
#include "Platform/Core/Files.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Notices.h"
#include "Platform/Scene/Application.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>

namespace platform {
namespace {

AppStatic<std::unique_ptr<Database>> shared;

template <class Kind>
const Kind& Expect(const SqlValue::Content& content) {
    if (const auto* value = std::get_if<Kind>(&content)) return *value;
    throw InvalidCastError("A stored value is of another kind than expected");
}

// Nothing is copied: the arguments outlive the statement's run.
int Bind(sqlite3_stmt* statement, int position, const SqlValue::Content& content) {
    if (const auto* number = std::get_if<std::int64_t>(&content)) {
        return sqlite3_bind_int64(statement, position, *number);
    }
    if (const auto* real = std::get_if<double>(&content)) return sqlite3_bind_double(statement, position, *real);
    if (const auto* text = std::get_if<std::string>(&content)) {
        return sqlite3_bind_text64(statement, position, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    if (const auto* bytes = std::get_if<Bytes>(&content)) {
        if (bytes->empty()) return sqlite3_bind_zeroblob(statement, position, 0);
        return sqlite3_bind_blob64(statement, position, bytes->data(), bytes->size(), SQLITE_STATIC);
    }
    return sqlite3_bind_null(statement, position);
}

SqlValue ReadCell(sqlite3_stmt* statement, int column) {
    const int kind = sqlite3_column_type(statement, column);
    if (kind == SQLITE_NULL) return {};
    if (kind == SQLITE_INTEGER) return sqlite3_column_int64(statement, column);
    if (kind == SQLITE_FLOAT) return sqlite3_column_double(statement, column);
    const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, column));
    const std::span bytes(data, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
    if (kind == SQLITE_TEXT) return FromBytes(bytes);
    return Bytes(bytes.begin(), bytes.end());
}

struct ResetStatement {
    void operator()(sqlite3_stmt* statement) const {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

struct DamagedFileError : IoError {
    using IoError::IoError;
};

// Written into the header of every file this program makes, so that another program's file is told apart.
constexpr std::int64_t applicationId = 0x4B657373;

// The tables of the files written before they carried the mark, with their columns: such a file is still the
// program's, and takes the mark on opening.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> unmarkedTables{{
    {"saves", "id,content"},
    {"preferences", "key,value"},
    {"service_records", "kind,id,body"},
    {"runs", "open,synced"},
}};

std::uint32_t BigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < 4; ++i) word = word << 8 | static_cast<unsigned char>(bytes[at + i]);
    return word;
}

// The first of "stem-1", "stem-2" and so on that names no file yet.
std::string UnusedName(const std::string& stem) {
    std::string name;
    for (int number = 1; name.empty() || std::filesystem::exists(name); ++number)
        name = fmt::format("{}-{}", stem, number);
    return name;
}

// The folder for a notice, in lines that each end before a "/": a notice breaks a line that is too long after a
// hyphen or in the middle of a word, which a path has no room for. A notice's line holds some 40 characters of one.
std::string FolderInLines(const std::filesystem::path& folder) {
    constexpr std::size_t lineLength = 34;
    std::string lines, line;
    bool first = true;
    for (const auto& part : folder.relative_path()) {
        const std::string piece =
            (std::exchange(first, false) && !folder.has_root_directory() ? "" : "/") + part.string();
        if (!line.empty() && line.size() + piece.size() > lineLength) lines += std::exchange(line, {}) + "\n";
        line += piece;
    }
    return lines + (line.empty() ? folder.string() : line);
}

} // namespace

// What the journal beside the file holds, looked at before SQLite opens the file. SQLite reads a journal that is
// missing, emptied or overwritten as one that holds nothing, and one that is cut or changed as far as its last sound
// commit; it says nothing of either.
Database::Journal Database::CheckJournal(const std::filesystem::path& file) {
    std::ifstream stream(file.string() + "-wal", std::ios::binary);
    const std::string journal{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    if (journal.size() < 32) return Journal::Missing;
    const std::uint32_t magic = BigEndian(journal, 0);
    if ((magic & ~1u) != 0x377f0682) return Journal::Missing;
    // The magic number's last bit says in which byte order the checksums read their words. Each checksum goes on from
    // the one before it: the header's, then each frame's over its first 8 bytes and its page.
    std::uint32_t first = 0, second = 0;
    const auto add = [&](std::size_t from, std::size_t to) {
        for (std::size_t at = from; at < to; at += 8) {
            const auto word = [&](std::size_t where) {
                const std::uint32_t big = BigEndian(journal, where);
                return (magic & 1) != 0 ? big : __builtin_bswap32(big);
            };
            first += word(at) + second;
            second += word(at + 4) + first;
        }
    };
    add(0, 24);
    if (first != BigEndian(journal, 24) || second != BigEndian(journal, 28)) return Journal::Missing;
    // SQLite takes a journal whose pages are of a size that no file can have for an empty one.
    const std::uint32_t pageSize = BigEndian(journal, 8);
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0) return Journal::Missing;
    const std::size_t frameSize = 24 + std::size_t{pageSize};
    const std::string_view salts = std::string_view(journal).substr(16, 8);
    // The frames of this round that check out, up to the first that does not; the round of the journal ends where a
    // frame of an earlier one begins, since the journal starts over with new salts once the file has taken it all.
    std::uint32_t sound = 0, committed = 0;
    bool torn = false;
    for (std::size_t at = 32; at < journal.size(); at += frameSize) {
        if (journal.size() - at >= 16 && std::string_view(journal).substr(at + 8, 8) != salts) break;
        if (journal.size() - at < frameSize) {
            torn = true;
            break;
        }
        add(at, at + 8);
        add(at + 24, at + frameSize);
        if (first != BigEndian(journal, at + 16) || second != BigEndian(journal, at + 20)) {
            torn = true;
            break;
        }
        ++sound;
        if (BigEndian(journal, at + 4) != 0) committed = sound;
    }
    // A kill in the middle of a write leaves its frames cut short, or a frame's header over an older page, past the
    // last commit. The index of the journal says how many frames the last commit took in.
    if (const std::optional<std::uint32_t> indexed = CommittedFrames(file, salts)) {
        return sound >= *indexed ? Journal::Sound : Journal::Damaged;
    }
    // Without its index, the journal must end whole, and hold a commit at least, since a run writes and commits
    // before anything else.
    return !torn && committed > 0 ? Journal::Sound : Journal::Damaged;
}

// SQLite keeps the index of the journal in a file mapped into memory, which survives a kill of the process that wrote
// it. Its header, written twice and checked by a sum, names the frames of the journal that the last commit took in,
// and the salts of their round. Nothing when there is no sound header: the index was removed, or never written.
std::optional<std::uint32_t> Database::CommittedFrames(const std::filesystem::path& file, std::string_view salts) {
    std::ifstream stream(file.string() + "-shm", std::ios::binary);
    std::array<char, 96> headers{};
    if (!stream.read(headers.data(), headers.size())) return std::nullopt;
    // The header's fields: its version, 4 unused bytes, a change count, a flag that it is set and one of the byte
    // order, the page size, the frames taken in, the file's pages, the last frame's checksum, the salts, its checksum.
    constexpr std::size_t size = 48, summed = 40;
    const auto native = [](const char* at) {
        std::uint32_t word = 0;
        std::memcpy(&word, at, sizeof word);
        return word;
    };
    const auto sound = [&](const char* header) {
        std::uint32_t first = 0, second = 0;
        for (std::size_t at = 0; at < summed; at += 8) {
            first += native(header + at) + second;
            second += native(header + at + 4) + first;
        }
        return native(header) == 3007000 && header[12] == 1 && first == native(header + summed) &&
               second == native(header + summed + 4);
    };
    // The second copy is written first, so a kill between the two leaves it the newer.
    const char* header = sound(headers.data() + size) ? headers.data() + size
                         : sound(headers.data())      ? headers.data()
                                                      : nullptr;
    if (header == nullptr) return std::nullopt;
    const std::uint32_t frames = native(header + 16);
    // Once the file has taken a round of the journal, the index starts the next one before the journal does.
    if (frames == 0) return 0;
    if (std::string_view(header + 32, 8) != salts) return std::nullopt;
    return frames;
}

std::int64_t SqlValue::AsLong() const {
    return Expect<std::int64_t>(content_);
}

double SqlValue::AsDouble() const {
    return Expect<double>(content_);
}

const std::string& SqlValue::AsText() const {
    return Expect<std::string>(content_);
}

const Bytes& SqlValue::AsBytes() const {
    return Expect<Bytes>(content_);
}

Database& Database::Shared() {
    if (!*shared) {
        const std::filesystem::path& folder = Application::Setup().dataFolder;
        if (folder.empty()) throw IoError("The application has no data folder");
        try {
            *shared = std::make_unique<Database>(folder / fileName);
        } catch (const IoError& error) {
            // The library reports a disk too full for its journal as a failure to read or write.
            std::error_code unknown;
            const bool full = std::filesystem::space(folder, unknown).available == 0 && !unknown;
            throw StoreUnavailableError(fmt::format("Cannot open the saved data in {}: {}{}", folder.string(),
                                                    error.what(), full ? " (the disk is full)" : ""));
        }
        if (const auto& damage = (*shared)->DamageNotice()) Notices::Post({"Saved data damaged", *damage});
        if (const auto& loss = (*shared)->LossNotice()) Notices::Post({"Recent progress lost", *loss});
    }
    return **shared;
}

void Database::SyncShared() {
    if (*shared) (*shared)->Sync();
}

Database::Database(std::filesystem::path file) : file_(std::move(file)) {
    try {
        const Opening found = TryOpen();
        if (found == Opening::Sound) return;
        SetAside(found);
        if (TryOpen() != Opening::Sound) throw IoError("Cannot make a new " + file_.string());
    } catch (...) {
        Close();
        throw;
    }
}

Database::~Database() {
    // Closing folds the journal into the file, so this run leaves nothing behind that could be lost.
    if (markedOpen_) sqlite3_exec(connection_, "UPDATE runs SET open = 0", nullptr, nullptr, nullptr);
    Close();
}

Database::Opening Database::TryOpen() {
    // Looked at before SQLite opens the file, which takes what it can of the journal and says nothing of the rest.
    const Journal journal = CheckJournal(file_);
    // SQLite takes an empty file for a new database, but the game never leaves its file empty: a full disk or a copy
    // that failed did.
    std::error_code unknown;
    const bool wasEmpty = std::filesystem::file_size(file_, unknown) == 0 && !unknown;
    constexpr int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file_.c_str(), &connection_, flags, nullptr) != SQLITE_OK) Fail();
    // Until the file is known to be sound, closing must not fold the journal into it.
    sqlite3_db_config(connection_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    try {
        if (QueryValue("PRAGMA quick_check(1)") != SqlValue("ok")) return Opening::Damaged;
        // Unless the journal beside it brought everything back.
        if (wasEmpty && !QueryValue("SELECT 1 FROM sqlite_schema")) return Opening::Empty;
        if (!IsOurs()) return Opening::Foreign;
        // A commit appends to the journal without waiting for the disk, which is what makes frequent saves cheap.
        Run("PRAGMA journal_mode = WAL");
        Run("PRAGMA synchronous = NORMAL");
        // Once the file has taken them, a burst of writes leaves the journal no longer than this.
        Run("PRAGMA journal_size_limit = 1048576");
    } catch (const DamagedFileError&) {
        return Opening::Damaged;
    }
    sqlite3_db_config(connection_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    try {
        if (QueryValue("PRAGMA application_id") != SqlValue(applicationId)) {
            Run(fmt::format("PRAGMA application_id = {}", applicationId));
        }
    } catch (const IoError&) {
        // A full disk, most likely: the next run marks it.
    }
    MarkOpen(journal);
    // The file itself takes the open mark, and whatever a run that did not close left in the journal, before anything
    // is built on them: lost with the journal, the one would leave the next loss unseen, and the other would take back
    // what this run already confirmed, such as a purchase.
    unsynced_ = true;
    try {
        Sync();
    } catch (const IoError& error) {
        Log::Warning("{} cannot take its journal at the start, and tries again at the next save: {}", fileName,
                     error.what());
    }
    return Opening::Sound;
}

bool Database::IsOurs() {
    const std::int64_t id = QueryValue("PRAGMA application_id").value_or(SqlValue(0)).AsLong();
    if (id != 0) return id == applicationId;
    for (const Row& table : Run("SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite%'")) {
        const std::string& name = table.at(0).AsText();
        const auto known = std::ranges::find(unmarkedTables, name, [](const auto& entry) { return entry.first; });
        if (known == unmarkedTables.end()) return false;
        const auto columns = QueryValue(
            "SELECT group_concat(name, ',') FROM (SELECT name FROM pragma_table_info(?) ORDER BY cid)", {name});
        if (columns != SqlValue(known->second)) return false;
    }
    return true;
}

// A run marks the file as open until it closes. A run that ends without closing always leaves its journal behind, so
// the next one can tell a lost or damaged journal from a clean end, though not how much was in it.
void Database::MarkOpen(Journal journal) {
    try {
        Run("CREATE TABLE IF NOT EXISTS runs (open INTEGER NOT NULL, synced INTEGER)");
        const std::vector<Row> marks = Run("SELECT open, synced FROM runs");
        if (journal != Journal::Sound && !marks.empty() && marks[0][0] == SqlValue(1)) {
            const SqlValue& synced = marks[0][1];
            Log::Error("The journal beside {} was {} after the game last stopped without closing the file. The game "
                       "goes on from what it had saved {}; anything saved after that is lost",
                       fileName, journal == Journal::Missing ? "missing" : "damaged",
                       synced.IsNull() ? std::string("when that run started")
                                       : "by " + DateTime(synced.AsLong()).ToString() + " UTC");
            lossNotice_ =
                "The game stopped last time before it had finished saving, and the record of its last "
                "moments has been lost or damaged. It goes on from where it saved before that, so a little of "
                "what you played just before it stopped is missing.";
        }
        Run(marks.empty() ? "INSERT INTO runs VALUES (1, NULL)" : "UPDATE runs SET open = 1");
        markedOpen_ = true;
    } catch (const IoError& error) {
        Log::Warning("{} cannot note that it is open, so a lost journal would go unnoticed: {}", fileName,
                     error.what());
    }
}

void Database::Close() {
    for (const auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    statements_.clear();
    sqlite3_close(std::exchange(connection_, nullptr));
}

void Database::SetAside(Opening found) {
    Close();
    const std::string aside = UnusedName(file_.string() + ".damaged");
    // The journal goes first: left behind, it would be replayed into the new file. It stays beside the file that it
    // belongs to, which it completes; the index of the journal is only SQLite's cache of it, made again from the
    // journal, and goes.
    for (const char* suffix : {"-wal", "-shm", "-journal", ""}) {
        std::error_code problem;
        // Opening the damaged file left an empty journal beside it, which has nothing of the file's to keep.
        std::error_code unknown;
        const bool empty = std::filesystem::file_size(file_.string() + suffix, unknown) == 0 && !unknown;
        if (std::string_view(suffix) == "-shm" || (empty && *suffix != '\0')) {
            std::filesystem::remove(file_.string() + suffix, problem);
        } else {
            std::filesystem::rename(file_.string() + suffix, aside + suffix, problem);
        }
        if (problem && problem != std::errc::no_such_file_or_directory) {
            throw IoError(fmt::format("Cannot set aside the damaged {}: {}", file_.string(), problem.message()));
        }
    }
    std::string_view why;
    switch (found) {
    case Opening::Foreign:
        why = "The file of your saved data belongs to another program, so the game starts afresh. That file is";
        break;
    case Opening::Empty:
        why = "The file of your saved data was empty, as a full disk or a failed copy can leave it, so the game starts "
              "afresh. The empty file is";
        break;
    default: why = "Your saved data was damaged, so the game starts afresh. The old file is";
    }
    Log::Error("{} kept as {}", why, aside);
    // The player reads the name and the folder on lines of their own: a notice breaks a line after a hyphen.
    damageNotice_ = fmt::format("{} kept as\n{}", why, PlaceInLines(aside));
}

std::string Database::PlaceInLines(const std::filesystem::path& file) {
    return fmt::format("{}\nin the folder\n{}", file.filename().string(), FolderInLines(file.parent_path()));
}

std::filesystem::path Database::KeepDamaged(std::string_view name, std::string_view content) const {
    std::string safe;
    for (const char letter : name.substr(0, 80)) {
        safe += std::isalnum(static_cast<unsigned char>(letter)) != 0 || letter == '-' || letter == '_' ? letter : '_';
    }
    const std::filesystem::path kept = UnusedName(fmt::format("{}.damaged-{}", file_.string(), safe));
    WriteWholeFile(kept, content);
    return kept;
}

void Database::EnsureTable(std::string_view name, std::string_view columns) {
    Run(fmt::format("CREATE TABLE IF NOT EXISTS {} ({})", name, columns));
}

int Database::Execute(std::string_view sql, Arguments arguments) {
    try {
        if (writeFault && writeFault()) throw IoError(fmt::format("{}: {}", fileName, sqlite3_errstr(SQLITE_FULL)));
        // Some failures undo the open transaction by themselves; what followed would then be kept on its own.
        if (depth_ > 0 && sqlite3_get_autocommit(connection_) != 0) {
            throw IoError(fmt::format("{}: the transaction was undone by an earlier failure", fileName));
        }
        unsynced_ = true;
        Run(sql, arguments);
    } catch (const IoError& error) {
        // The enclosing transaction must not be kept without this write, even if a caller inside catches the error.
        if (depth_ > 0 && !failedWrite_) failedWrite_ = error.what();
        throw;
    }
    return sqlite3_changes(connection_);
}

std::vector<Database::Row> Database::Query(std::string_view sql, Arguments arguments) {
    return Run(sql, arguments);
}

std::optional<SqlValue> Database::QueryValue(std::string_view sql, Arguments arguments) {
    std::vector<Row> rows = Run(sql, arguments);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front().front());
}

void Database::Transaction(const std::function<void()>& writes) {
    const bool outermost = depth_ == 0;
    Run("SAVEPOINT writes");
    const int level = ++depth_;
    try {
        writes();
        if (outermost && failedWrite_) throw IoError(*failedWrite_);
    } catch (...) {
        --depth_;
        Undo(level);
        throw;
    }
    --depth_;
    try {
        Run("RELEASE writes");
    } catch (...) {
        Undo(level);
        throw;
    }
    Finish(level, true);
}

void Database::Undo(int level) {
    // After some failures, a full disk among them, everything has been undone already and this finds nothing to do.
    sqlite3_exec(connection_, level == 1 ? "ROLLBACK" : "ROLLBACK TO writes; RELEASE writes", nullptr, nullptr,
                 nullptr);
    Finish(level, false);
}

// An inner transaction that is kept hands its handlers on to the one around it, which decides for them in turn.
void Database::Finish(int level, bool kept) {
    if (level == 1) failedWrite_.reset();
    std::vector<std::function<void()>> due;
    for (std::vector<Waiting>* waiting : {&whenKept_, &whenUndone_}) {
        const bool runs = kept == (waiting == &whenKept_);
        for (auto entry = waiting->begin(); entry != waiting->end();) {
            if (entry->level < level) {
                ++entry;
            } else if (kept && level > 1) {
                (entry++)->level = level - 1;
            } else {
                if (runs) due.push_back(std::move(entry->handler));
                entry = waiting->erase(entry);
            }
        }
    }
    for (const auto& handler : due) Guarded(handler);
}

void Database::WhenKept(std::function<void()> handler) {
    if (depth_ == 0) return handler();
    whenKept_.push_back({depth_, std::move(handler)});
}

void Database::WhenUndone(std::function<void()> handler) {
    if (depth_ > 0) whenUndone_.push_back({depth_, std::move(handler)});
}

bool Database::Sync() {
    // A checkpoint cannot run inside a transaction; the next sync takes these writes too.
    if (depth_ > 0) return false;
    if (!unsynced_) return true;
    if (markedOpen_) Run("UPDATE runs SET synced = ?", {DateTime::UtcNow().Ticks()});
    // The file takes the whole journal, and the disk has both, unless another program reading the file holds part of
    // the journal back; then the next sync tries again. The journal is kept to be written over, not emptied: after a
    // crash, an empty journal would pass for a lost one.
    const std::vector<Row> outcome = Run("PRAGMA wal_checkpoint(PASSIVE)");
    if (outcome.at(0).at(1) == outcome.at(0).at(2)) unsynced_ = false;
    return !unsynced_;
}

sqlite3_stmt* Database::Compile(std::string_view sql) {
    if (const auto known = statements_.find(sql); known != statements_.end()) return known->second;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection_, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) {
        Fail();
    }
    statements_.emplace(sql, statement);
    return statement;
}

std::vector<Database::Row> Database::Run(std::string_view sql, Arguments arguments) {
    const std::unique_ptr<sqlite3_stmt, ResetStatement> statement(Compile(sql));
    int position = 0;
    for (const SqlValue& argument : arguments) {
        if (Bind(statement.get(), ++position, argument.Get()) != SQLITE_OK) Fail();
    }
    std::vector<Row> rows;
    for (int outcome; (outcome = sqlite3_step(statement.get())) != SQLITE_DONE;) {
        if (outcome != SQLITE_ROW) Fail();
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement.get()); ++column) {
            row.push_back(ReadCell(statement.get(), column));
        }
    }
    return rows;
}

void Database::Fail() const {
    const std::string message = fmt::format("{}: {}", file_.filename().string(), sqlite3_errmsg(connection_));
    const int code = sqlite3_errcode(connection_);
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) throw DamagedFileError(message);
    throw IoError(message);
}

} // namespace platform
