#pragma once

#include "Platform/Core/Errors.h"
#include "Platform/Core/Strings.h"

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

/// One cell of a row, or one argument of a statement.
class SqlValue {
public:
    using Content = std::variant<std::monostate, std::int64_t, double, std::string, Bytes>;

    SqlValue() = default;
    SqlValue(std::integral auto number) : content_(static_cast<std::int64_t>(number)) {}
    SqlValue(double number) : content_(number) {}
    SqlValue(std::string text) : content_(std::move(text)) {}
    SqlValue(std::string_view text) : content_(std::string(text)) {}
    SqlValue(const char* text) : content_(std::string(text)) {}
    SqlValue(Bytes bytes) : content_(std::move(bytes)) {}

    bool IsNull() const { return content_.index() == 0; }
    const Content& Get() const { return content_; }

    /// Each raises InvalidCastError for a value of another kind.
    std::int64_t AsLong() const;
    double AsDouble() const;
    const std::string& AsText() const;
    const Bytes& AsBytes() const;

    bool operator==(const SqlValue&) const = default;

private:
    Content content_;
};

/// The program's store cannot be opened at all, as on a disk too full for its journal: nothing can be kept, so the
/// program cannot start.
struct StoreUnavailableError : IoError {
    using IoError::IoError;
};

/// The one file that holds everything the program keeps. A write is atomic and, once it returns, survives the process
/// being killed; after `Sync` it survives a power cut too, and the loss of the journal beside the file. Every failure
/// is an IoError. Main thread only.
///
/// Statements are literals with a "?" for each value: they are compiled once, and no outside text belongs in them.
class Database {
public:
    using Row = std::vector<SqlValue>;
    using Arguments = std::initializer_list<SqlValue>;

    static constexpr std::string_view fileName = "storage.db";

    /// The application's database, opened in its data folder on first use. Raises StoreUnavailableError when it
    /// cannot be opened.
    static Database& Shared();
    /// Syncs the shared database if this run has opened it.
    static void SyncShared();

    /// A damaged file, or another program's, is renamed, never deleted, and an empty one takes its place.
    explicit Database(std::filesystem::path file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// What to tell the player if the file had to be set aside.
    const std::optional<std::string>& DamageNotice() const { return damageNotice_; }
    /// What to tell the player if the run before this one stopped without closing and took some of its last writes
    /// with it, in a journal lost or damaged since.
    const std::optional<std::string>& LossNotice() const { return lossNotice_; }

    /// Makes the table unless it exists: EnsureTable("notes", "id TEXT PRIMARY KEY, body TEXT").
    void EnsureTable(std::string_view name, std::string_view columns);
    /// Runs a statement that writes, and counts the rows that it changed.
    int Execute(std::string_view sql, Arguments arguments = {});
    std::vector<Row> Query(std::string_view sql, Arguments arguments = {});
    /// The first cell of the first row, if there is a row.
    std::optional<SqlValue> QueryValue(std::string_view sql, Arguments arguments = {});

    /// Keeps all of the writes, or none if the callback raises. Transactions nest: an inner one that raises undoes only
    /// its own writes. A write that fails, though, undoes the outermost transaction even where its error was caught
    /// inside, and the outermost raises it.
    void Transaction(const std::function<void()>& writes);
    /// Runs the handler once the open outermost transaction has been kept, or at once outside a transaction. Never if
    /// the innermost open transaction, or one around it, is undone.
    void WhenKept(std::function<void()> handler);
    /// Runs the handler as soon as the innermost open transaction, or one around it, is undone; outside a transaction,
    /// never. It lets a cache mark again as unwritten what it took for written, also when an inner transaction that
    /// raised took back only its own writes.
    void WhenUndone(std::function<void()> handler);

    /// Waits until the disk has everything written so far, in the file itself: from then on, losing or damaging the
    /// journal beside it loses nothing written before. False if it could not yet, inside a transaction or while
    /// another program reading the file holds part of the journal back; the next sync tries again.
    bool Sync();

    /// Keeps the text of a damaged record in a file of its own beside the database, and answers where. The name says
    /// what the record was; the file never replaces an earlier one.
    std::filesystem::path KeepDamaged(std::string_view name, std::string_view content) const;
    /// A file's name, then "in the folder" and its folder, each on lines of its own for a notice, which would break
    /// a long path inside a name.
    static std::string PlaceInLines(const std::filesystem::path& file);

    /// Asked before each `Execute`; answering true fails that write as a full disk would. For tests.
    std::function<bool()> writeFault;

private:
    enum class Opening { Sound, Damaged, Foreign, Empty };
    enum class Journal { Missing, Damaged, Sound };

    static Journal CheckJournal(const std::filesystem::path& file);
    static std::optional<std::uint32_t> CommittedFrames(const std::filesystem::path& file, std::string_view salts);
    Opening TryOpen();
    bool IsOurs();
    void MarkOpen(Journal journal);
    void Close();
    void SetAside(Opening found);
    sqlite3_stmt* Compile(std::string_view sql);
    std::vector<Row> Run(std::string_view sql, Arguments arguments = {});
    [[noreturn]] void Fail() const;
    void Undo(int level);
    void Finish(int level, bool kept);

    /// A handler waits for the transaction that was innermost when it was asked for: level 1 is the outermost.
    struct Waiting {
        int level;
        std::function<void()> handler;
    };

    std::filesystem::path file_;
    sqlite3* connection_ = nullptr;
    std::map<std::string, sqlite3_stmt*, std::less<>> statements_;
    std::optional<std::string> damageNotice_;
    std::optional<std::string> lossNotice_;
    bool unsynced_ = false;
    /// Whether this run has told the file that it is open, which closing undoes.
    bool markedOpen_ = false;
    int depth_ = 0;
    std::optional<std::string> failedWrite_;
    std::vector<Waiting> whenKept_;
    std::vector<Waiting> whenUndone_;
};

} // namespace platform
