#include "Platform/Storage/Database.h"

#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Errors.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Application.h"

#include <sqlite3.h>

#include <memory>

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

} // namespace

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
        *shared = std::make_unique<Database>(folder / fileName);
    }
    return **shared;
}

void Database::SyncShared() {
    if (*shared) (*shared)->Sync();
}

Database::Database(std::filesystem::path file) : file_(std::move(file)) {
    try {
        if (TryOpen()) return;
        SetAside();
        if (!TryOpen()) throw IoError("Cannot make a new " + file_.string());
    } catch (...) {
        Close();
        throw;
    }
}

Database::~Database() {
    Close();
}

bool Database::TryOpen() {
    constexpr int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file_.c_str(), &connection_, flags, nullptr) != SQLITE_OK) Fail();
    // Until the file is known to be sound, closing must not fold the journal into it.
    sqlite3_db_config(connection_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    try {
        if (QueryValue("PRAGMA quick_check(1)") != SqlValue("ok")) return false;
        // A commit appends to the journal without waiting for the disk, which is what makes frequent saves cheap.
        Run("PRAGMA journal_mode = WAL");
        Run("PRAGMA synchronous = NORMAL");
    } catch (const DamagedFileError&) {
        return false;
    }
    sqlite3_db_config(connection_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return true;
}

void Database::Close() {
    for (const auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    statements_.clear();
    sqlite3_close(std::exchange(connection_, nullptr));
}

void Database::SetAside() {
    Close();
    std::string aside;
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", file_.string(), number);
    }
    // The journal goes first: left behind, it would be replayed into the new file.
    for (const char* suffix : {"-wal", "-shm", "-journal", ""}) {
        std::error_code problem;
        std::filesystem::rename(file_.string() + suffix, aside + suffix, problem);
        if (problem && problem != std::errc::no_such_file_or_directory) {
            throw IoError(fmt::format("Cannot set aside the damaged {}: {}", file_.string(), problem.message()));
        }
    }
    damageNotice_ = "Your saved data was damaged, so the game starts afresh. The old file is kept as " + aside;
    Log::Warning(*damageNotice_);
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

void Database::Sync() {
    // A checkpoint cannot run inside a transaction; the next sync takes these writes too.
    if (!unsynced_ || depth_ > 0) return;
    Run("PRAGMA wal_checkpoint(PASSIVE)");
    unsynced_ = false;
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
