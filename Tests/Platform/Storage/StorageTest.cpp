/*
 * Runs the storage layer through kills, quits, refused writes and damaged files, then checks what
 * the next start reads back and what it reports. The StorageTest cases share one engine and its
 * shared database. They prepare a state, end the run with Kill, Quit or Restart, and ask for
 * Database::Shared() again afterwards instead of keeping a reference from the run before. Setting
 * writeFault makes writes fail on demand, and it stays set until a test clears it. The
 * DataFolderTest cases need no engine: they take locks on temporary folders, or check a path in a
 * child process.
 */
#include "Platform/Core/Files.h"
#include "Platform/Core/Notices.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/Database.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Storage/SaveStore.h"
#include "Tests/Support/Fixtures.h"

#include <csignal>

namespace platform {
namespace {

using testing::HasSubstr;

class StorageTest : public EngineTest {
protected:
    std::filesystem::path File() const { return setup.dataFolder / Database::fileName; }
};

TEST_F(StorageTest, PreferencesKeepTheirKindAcrossACrash) {
    // The length is given because the text holds a null byte, at which a plain C string would end:
    // 30 characters, the null, and two bytes of UTF-8 for the last letter make 33.
    const std::string awkward("'); DROP TABLE preferences; --\0é", 33);
    Preferences::SetInt("count", -7);
    Preferences::SetFloat("volume", 0.1f);
    Preferences::SetText("digits", "12");
    Preferences::SetText(awkward, awkward);
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    // Nothing has called Save, so each value read below must have reached the disk through its own
    // setter.
    Kill();
    Start();
    EXPECT_EQ(Preferences::GetInt("count"), -7);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Preferences::GetText(awkward), awkward);
    // The text "12" is not converted to a number: asking for another kind than the stored one
    // gives the default, here 5.
    EXPECT_EQ(Preferences::GetInt("digits", 5), 5);
    EXPECT_FALSE(Preferences::HasKey("gone"));

    Preferences::DeleteAll();
    Restart();
    EXPECT_FALSE(Preferences::HasKey("count"));
}

TEST_F(StorageTest, AFullDiskKeepsTheOldEntryAndPreferencesCatchUp) {
    SaveStore::Write("hoard", "old", "secret");
    Database::Shared().writeFault = [] { return true; };
    // The two stores fail differently. SaveStore raises and leaves the old entry, while a
    // preference setter keeps the new value in memory and only logs.
    EXPECT_THROW(SaveStore::Write("hoard", "new", "secret"), IoError);
    Preferences::SetInt("coins", 1);
    Preferences::SetInt("coins", 2);
    // Two sets failed, but only the first failure of a spell is logged, so a full disk does not
    // flood the log.
    EXPECT_EQ(TakeErrors("disk is full"), 1);
    EXPECT_EQ(Preferences::GetInt("coins"), 2);
    // An explicit Save raises, unlike the setters, so its caller learns that the values are not on
    // disk.
    EXPECT_THROW(Preferences::Save(), IoError);

    Database::Shared().writeFault = nullptr;
    // Pausing is the only step between the end of the fault and the kill, so it has to write the
    // value that was still waiting in memory.
    App().SetPaused(true);
    Kill();
    Start();
    EXPECT_EQ(Preferences::GetInt("coins"), 2);
    EXPECT_EQ(SaveStore::Read("hoard", "secret"), "old");
}

// A preference written in a transaction that is then undone has not been saved, so a spell of failures goes on.
TEST_F(StorageTest, SavingWorksAgainOnlyOnceAWriteIsKept) {
    Database::Shared().writeFault = [] { return true; };
    Preferences::SetInt("coins", 1);
    Database::Shared().writeFault = nullptr;
    // The write of 2 succeeds, but the exception rolls it back. The spell that began with the
    // failed write of 1 therefore goes on, and the failure of 3 below adds no second error.
    EXPECT_THROW(Database::Shared().Transaction([] {
        Preferences::SetInt("coins", 2);
        throw ArgumentError("undone");
    }),
                 ArgumentError);
    Database::Shared().writeFault = [] { return true; };
    Preferences::SetInt("coins", 3);
    EXPECT_EQ(TakeErrors("The game cannot save"), 1);
    Database::Shared().writeFault = nullptr;
    // This write is kept and ends the spell, so the failure of 5 is the first of a new one and is
    // logged again. The count is 1 because the check above has already taken the earlier error.
    Preferences::SetInt("coins", 4);
    Database::Shared().writeFault = [] { return true; };
    Preferences::SetInt("coins", 5);
    EXPECT_EQ(TakeErrors("The game cannot save"), 1) << "a write that was kept ends the spell";
    Database::Shared().writeFault = nullptr;
}

TEST_F(StorageTest, TransactionsAreWholeAndNest) {
    Database& database = Database::Shared();
    database.EnsureTable("notes", "body");
    const auto add = [&](const SqlValue& body) { database.Execute("INSERT INTO notes VALUES (?)", {body}); };
    const auto addAndFail = [&] {
        add("lost");
        throw ArgumentError("no");
    };
    EXPECT_THROW(database.Transaction(addAndFail), ArgumentError);
    // The inner failure is caught inside the outer body, so only the inner insert is undone and
    // the outer transaction still commits "kept".
    database.Transaction([&] {
        add("kept");
        EXPECT_THROW(database.Transaction(addAndFail), ArgumentError);
    });

    // The blob below cannot fit: even with SQLite's largest page of 65,536 bytes, 8 pages hold
    // 524,288 bytes, and it needs 1,000,000. The limit belongs to the connection, so it does not
    // outlast the restart.
    database.Query("PRAGMA max_page_count = 8");
    const auto overfill = [&] {
        add("lost");
        add(Bytes(1'000'000));
    };
    EXPECT_THAT(ErrorOf<IoError>([&] { database.Transaction(overfill); }), HasSubstr("full"));
    // SQLite may roll a transaction back by itself when the database is full. This insert shows
    // that the connection is not left in a broken transaction and that later writes are kept.
    add("later");
    Restart();
    EXPECT_EQ(Database::Shared().Query("SELECT body FROM notes"), (std::vector<Database::Row>{{"kept"}, {"later"}}));
}

TEST_F(StorageTest, AFailedWriteUndoesItsWholeTransactionEvenWhereItWasCaught) {
    Database& database = Database::Shared();
    database.EnsureTable("notes", "body");
    const auto add = [&](const char* body) { database.Execute("INSERT INTO notes VALUES (?)", {body}); };
    Preferences::SetInt("coins", 1);
    std::vector<std::string> heard;
    int writes = 0;
    // Counts the writes from here on: "first" is 1, the preference is 2 and "third" is 3, the one
    // that fails. The earlier set of coins to 1 is not counted.
    database.writeFault = [&] { return ++writes == 3; };
    const std::string error = ErrorOf<IoError>([&] {
        database.Transaction([&] {
            database.WhenKept([&] { heard.emplace_back("kept"); });
            database.WhenUndone([&] { heard.emplace_back("undone"); });
            add("first");
            Preferences::SetInt("coins", 5);
            // Catching the error here does not rescue the transaction. It must still end in an
            // IoError, or its caller would take half of the work for saved.
            EXPECT_THROW(add("third"), IoError);
            add("fourth");
        });
    });
    EXPECT_THAT(error, HasSubstr("full"));
    EXPECT_THAT(heard, testing::ElementsAre("undone"));
    // No row is left, neither the one written before the failure nor the one tried after it.
    EXPECT_EQ(database.QueryValue("SELECT count(*) FROM notes"), SqlValue(0));

    // Outside a transaction a write is kept at once, and the preference that was undone is written again.
    database.writeFault = nullptr;
    database.WhenKept([&] { heard.emplace_back("kept at once"); });
    // With no transaction open there is nothing that could be undone, so this handler must not
    // run, neither now nor later.
    database.WhenUndone([&] { heard.emplace_back("never"); });
    // The rollback took coins back to 1 in the file, but memory still holds 5. Save has to notice
    // the difference, or the kill below would bring back 1.
    Preferences::Save();
    Kill();
    Start();
    EXPECT_THAT(heard, testing::ElementsAre("undone", "kept at once"));
    EXPECT_EQ(Preferences::GetInt("coins"), 5);
    EXPECT_EQ(Database::Shared().QueryValue("SELECT count(*) FROM notes"), SqlValue(0));
}

TEST_F(StorageTest, AnInnerTransactionThatRaisesTellsOnlyItsOwnHandlersAndItsCachesCatchUp) {
    Database& database = Database::Shared();
    std::vector<std::string> heard;
    // The returned handler runs after note has returned, so it copies the pointer and refers only
    // to heard, which outlives the transactions.
    const auto note = [&](const char* what) { return [&heard, what] { heard.emplace_back(what); }; };
    Preferences::SetInt("coins", 1);
    database.Transaction([&] {
        database.WhenKept(note("outer kept"));
        database.WhenUndone(note("outer undone"));
        // The innermost transaction ends normally, but it is kept only if those around it are.
        // When this one raises, the handlers of both run as undone, in the order in which they
        // were added.
        EXPECT_THROW(database.Transaction([&] {
            database.Transaction([&] {
                database.WhenKept(note("innermost kept"));
                database.WhenUndone(note("innermost undone"));
            });
            database.WhenKept(note("inner kept"));
            database.WhenUndone(note("inner undone"));
            Preferences::SetInt("coins", 5);
            throw ArgumentError("no");
        }),
                     ArgumentError);
        // Checked while the outer transaction is still open: undone handlers run as soon as their
        // level fails, whereas kept handlers wait for the outermost commit.
        EXPECT_THAT(heard, testing::ElementsAre("innermost undone", "inner undone"));
        database.Transaction([&] { database.WhenKept(note("later kept")); });
    });
    EXPECT_THAT(heard, testing::ElementsAre("innermost undone", "inner undone", "outer kept", "later kept"));

    // The preference that the inner transaction took back is written by the next save, as it is in memory.
    EXPECT_EQ(Preferences::GetInt("coins"), 5);
    Preferences::Save();
    Kill();
    Start();
    EXPECT_EQ(Preferences::GetInt("coins"), 5);
}

TEST_F(StorageTest, EntriesNeedTheirPasswordAndCopyUnread) {
    SaveStore::Save("hoard", std::vector<std::string>{"emerald"}, "secret");
    // Reading without the password does not raise, but what comes back must not show the plain
    // text.
    EXPECT_THAT(SaveStore::Read("hoard"), testing::Not(HasSubstr("emerald")));
    EXPECT_THROW(SaveStore::Read("hoard", "guess"), CryptoError);

    SaveStore::Copy("hoard", "backup");
    SaveStore::Delete("hoard");
    // The source is gone by now. Copying a missing entry must neither raise nor touch the backup
    // made before.
    SaveStore::Copy("hoard", "backup");
    EXPECT_FALSE(SaveStore::Exists("hoard"));
    EXPECT_THROW(SaveStore::Read("hoard"), MissingKeyError);
    // Copy was given no password, yet the backup opens with the original one, so the entry was
    // copied in its encrypted form.
    EXPECT_THAT(SaveStore::Load<std::vector<std::string>>("backup", "secret"), testing::ElementsAre("emerald"));

    // An empty entry is a real one: it reads back as empty text, where a missing entry raises
    // MissingKeyError.
    SaveStore::Write("empty", "");
    EXPECT_EQ(SaveStore::Read("empty"), "");
}

TEST_F(StorageTest, SyncingPutsEverythingIntoTheFileItself) {
    SaveStore::Write("hoard", "a-ruby");
    App().SetPaused(true);
    // A write first goes to the journal beside the file, so finding the text in the file itself
    // proves that pausing has synced it. The entry has no password, which leaves its text
    // searchable.
    EXPECT_THAT(ReadWholeFile(File()), HasSubstr("a-ruby"));
    // A different text, since the first one is already in the file and would prove nothing about
    // quitting.
    SaveStore::Write("hoard", "a-topaz");
    App().Quit();
    EXPECT_THAT(ReadWholeFile(File()), HasSubstr("a-topaz"));
}

TEST_F(StorageTest, AWriteSurvivesTheProcessBeingKilled) {
    const auto writeAndDie = [&] {
        Preferences::SetInt("gems", 60);
        Database::Shared().Transaction([] {
            Preferences::SetInt("gems", 0);
            // SIGKILL cannot be caught, so no destructor runs and nothing is rolled back or
            // flushed. The next reader of the file has to discard the open transaction with its 0.
            std::raise(SIGKILL);
        });
    };
    Restart();
    // The function runs and dies in a child process. The 60 read below by the parent was therefore
    // written by another process that never closed the database.
    EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(Preferences::GetInt("gems"), 60);
    EXPECT_FALSE(Database::Shared().DamageNotice());
}

TEST_F(StorageTest, ADamagedFileIsSetAsideAndNeverOverwritten) {
    // Large enough to spread the file over several pages, so that the cuts below destroy real
    // content and not just unused space.
    SaveStore::Write("hoard", std::string(20'000, 'x'));
    Quit();
    const std::string sound = ReadWholeFile(File());
    // Three kinds of damage: a file without a valid header, one cut in half, and one whose first
    // 4096 bytes are sound while the rest is zeros. The last shows that a good beginning is not
    // enough to accept a file.
    const std::vector<std::string> damaged = {std::string(5000, '?'), sound.substr(0, sound.size() / 2),
                                              sound.substr(0, 4096) + std::string(sound.size() - 4096, '\0')};
    for (const std::string& content : damaged) {
        WriteFile(File(), content);
        Start();
        EXPECT_FALSE(SaveStore::Exists("hoard"));
        EXPECT_THAT(Database::Shared().DamageNotice().value_or(""), HasSubstr("storage.db.damaged-"));
        EXPECT_EQ(TakeErrors("Your saved data was damaged"), 1);
        Quit();
    }
    // Compared only after all rounds, so a later file that replaced an earlier one would show. The
    // numbers start at 1: damaged[0] is in ".damaged-1".
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        EXPECT_EQ(ReadWholeFile(File().string() + ".damaged-" + ToText(i + 1)), damaged[i]);
    }
}

TEST_F(StorageTest, AnotherProgramsFileIsSetAsideButOneOfTheGamesOwnIsKept) {
    // A file of the game's from before its files carried their mark.
    Preferences::SetInt("gems", 60);
    Quit();
    {
        // The block closes this connection before the engine opens the same file.
        Database earlier(File());
        earlier.Execute("PRAGMA application_id = 0");
        earlier.Execute("DROP TABLE IF EXISTS runs");
    }
    Start();
    EXPECT_EQ(Preferences::GetInt("gems"), 60);
    EXPECT_FALSE(Database::Shared().DamageNotice());
    Quit();

    // Each case fails another test of ownership: a foreign mark, no mark and an unknown table, and
    // no mark and a table with a familiar name but other columns.
    const std::vector<std::vector<std::string_view>> foreign = {
        {"PRAGMA application_id = 7"},
        {"PRAGMA application_id = 0", "CREATE TABLE places (url TEXT)"},
        {"PRAGMA application_id = 0", "CREATE TABLE preferences (name TEXT, setting TEXT)"},
    };
    for (std::size_t i = 0; i < foreign.size(); ++i) {
        std::filesystem::remove(File());
        {
            Database other(File());
            for (const std::string_view statement : foreign[i]) other.Execute(statement);
        }
        // Taken before the start, to prove that the file is set aside byte for byte, without a
        // mark or a table added to it.
        const std::string content = ReadWholeFile(File());
        Start();
        EXPECT_THAT(Database::Shared().DamageNotice().value_or(""), HasSubstr("belongs to another program")) << i;
        EXPECT_EQ(TakeErrors("belongs to another program"), 1) << i;
        // The replacement file must work as an ordinary one: it keeps a value over a restart and
        // does not repeat the notice.
        Preferences::SetInt("gems", 5);
        Restart();
        EXPECT_EQ(Preferences::GetInt("gems"), 5) << i;
        EXPECT_FALSE(Database::Shared().DamageNotice()) << i;
        Quit();
        EXPECT_EQ(ReadWholeFile(File().string() + ".damaged-" + ToText(i + 1)), content) << i;
    }
}

TEST_F(StorageTest, ALostOrDamagedJournalCostsWhatCameAfterTheLastSyncAndIsSaid) {
    using Damage = std::function<std::optional<std::string>(const std::string&)>;
    // The journal holds a header of 32 bytes, then frames of a header of 24 bytes and a page.
    const auto flipped = [](std::size_t at) {
        return [at](std::string journal) {
            // at() raises if the journal is shorter than expected, so a flip cannot miss
            // unnoticed. XOR with a value other than zero changes the byte whatever it was.
            journal.at(at) ^= 0x5a;
            return journal;
        };
    };
    // A header that checks out but gives pages of 4 bytes: frames of 28 bytes would end inside each other's words.
    const auto tinyPages = [](std::string journal) {
        // Reads a word as the checksum sees it. The low bit of the fourth header byte tells
        // whether the words count as big-endian. If it is clear, the bytes 01 00 00 00 count as 1
        // and not as 0x01000000.
        const auto word = [&](std::size_t at) {
            std::uint32_t big = 0;
            for (std::size_t i = 0; i < 4; ++i) big = big << 8 | static_cast<unsigned char>(journal[at + i]);
            return (journal[3] & 1) != 0 ? big : __builtin_bswap32(big);
        };
        // Header fields are stored big-endian whatever that bit says, so 4 becomes 00 00 00 04.
        const auto put = [&](std::size_t at, std::uint32_t value) {
            for (std::size_t i = 0; i < 4; ++i) journal[at + i] = static_cast<char>(value >> (24 - 8 * i));
        };
        put(8, 4);
        // Recomputes the header's checksum over its first 24 bytes, two words at a time. The
        // second sum uses the first one just updated, and both wrap at 32 bits. Without this the
        // header would be refused for its checksum, and the page size would never be tested.
        std::uint32_t first = 0, second = 0;
        for (std::size_t at = 0; at < 24; at += 8) {
            first += word(at) + second;
            second += word(at + 4) + first;
        }
        put(24, first);
        put(28, second);
        return journal;
    };
    // A kill in the middle of a write leaves a frame past the last commit cut short, or its header over an older
    // page. Only the journal's index tells that from a cut or a flip that took commits. The journal may go on with
    // frames of an earlier round, written over from its start.
    const auto frameSize = [](const std::string& journal) {
        // The page size is the big-endian word at byte 8: 00 00 10 00 is 4096, which makes a frame
        // of 4120 bytes.
        std::uint32_t pageSize = 0;
        for (std::size_t i = 8; i < 12; ++i) pageSize = pageSize << 8 | static_cast<unsigned char>(journal[i]);
        return 24 + std::size_t{pageSize};
    };
    // Keeps the header and the whole frames whose 8 salt bytes equal the header's. With frames of
    // 4120 bytes, two that match and a third from an earlier round, it ends at 32 + 2 * 4120 =
    // 8272.
    const auto thisRound = [&](const std::string& journal) {
        std::size_t end = 32;
        while (end + frameSize(journal) <= journal.size() && journal.substr(end + 8, 8) == journal.substr(16, 8))
            end += frameSize(journal);
        return journal.substr(0, end);
    };
    const auto cutInAWrite = [&](const std::string& journal) { return thisRound(journal) + journal.substr(32, 24); };
    // The copied frame carries the right salt, but a frame's checksum continues from the frames
    // before it, so out of its place it does not check out.
    const auto staleAfterAWrite = [&](const std::string& journal) {
        return thisRound(journal) + journal.substr(32, frameSize(journal));
    };
    // The older frames are dropped first. Otherwise the cut could fall in them and leave the last
    // commit whole.
    const auto lastCommitCut = [&](const std::string& journal) {
        const std::string round = thisRound(journal);
        return round.substr(0, round.size() - frameSize(journal) / 2);
    };
    // Whether the last commit is lost, and whether a loss is said without the index, which cannot rule one out.
    struct Case {
        Damage damage;
        bool lost;
        bool saidWithoutIndex;
    };
    // Offsets follow the layout above: 32 + 24 + 100 = 156 bytes keep the first frame's header and
    // 100 bytes of its page, 32 + 24 + 2000 lies inside that page, and 32 + 2 in the frame's
    // header. The last case is the control, a plain crash with its journal intact.
    const std::vector<Case> cases = {
        {[](const std::string&) { return std::nullopt; }, true, true},
        {[](const std::string&) { return ""; }, true, true},
        {[](const std::string& journal) { return std::string(journal.size(), '\0'); }, true, true},
        {[](const std::string& journal) { return "?" + journal.substr(1); }, true, true},
        {[](const std::string& journal) { return journal.substr(0, 32); }, true, true},
        {[](const std::string& journal) { return journal.substr(0, 32 + 24 + 100); }, true, true},
        {lastCommitCut, true, true},
        {flipped(32 + 24 + 2000), true, true},
        {flipped(32 + 2), true, true},
        {tinyPages, true, true},
        {cutInAWrite, false, true},
        {staleAfterAWrite, false, true},
        {[](const std::string& journal) { return journal; }, false, false},
    };
    // The last value of "later" that survived, or -1, the default of the reads below, while none
    // has. In the first pass it stays -1 up to case 9 and ends at 12, so case 0 of the second pass
    // expects 12.
    int later = -1;
    for (const bool keepIndex : {true, false}) {
        for (int i = 0; i < static_cast<int>(cases.size()); ++i) {
            const Case& with = cases[i];
            const bool said = keepIndex ? with.lost : with.saidWithoutIndex;
            Preferences::SetInt("kept", i);
            // Puts "kept" into the file itself. Only "later", written after it, depends on the
            // journal that is about to be damaged.
            Database::SyncShared();
            Preferences::SetInt("later", i);
            KillDamagingJournal(with.damage, keepIndex);
            Start();
            if (!with.lost) later = i;
            EXPECT_EQ(Preferences::GetInt("kept", -1), i) << i << keepIndex;
            EXPECT_EQ(Preferences::GetInt("later", -1), later) << i << keepIndex;
            EXPECT_EQ(TakeErrors("The journal beside storage.db was"), said ? 1 : 0) << i << keepIndex;
            const auto notice = Notices::Take();
            EXPECT_EQ(notice.has_value(), said) << i << keepIndex;
            if (notice) EXPECT_EQ(notice->title, "Recent progress lost") << i << keepIndex;
            // One loss gives one notice, so a second take finds nothing.
            EXPECT_FALSE(Notices::Take()) << i << keepIndex;
        }
    }
    // After a run that quit, there is no journal, and nothing to say.
    Restart();
    EXPECT_FALSE(Database::Shared().LossNotice());
}

// The start folds a journal left by a crash into the file at once, with the note that the run is open: losing the
// journal before the first save then costs nothing and is still noticed.
TEST_F(StorageTest, TheStartPutsACrashsJournalAndItsOpenMarkIntoTheFile) {
    Preferences::SetInt("gems", 60);
    // Returns the journal as it was, which makes this a plain crash.
    KillDamagingJournal([](const std::string& journal) { return journal; });
    Start();
    // Opening the database must be enough to fold the journal in, as nothing is written before the
    // next kill takes the journal away.
    Database::Shared();
    KillDamagingJournal();
    Start();
    EXPECT_EQ(Preferences::GetInt("gems"), 60);
    EXPECT_EQ(TakeErrors("The journal beside storage.db was missing"), 1);
    EXPECT_TRUE(Database::Shared().LossNotice());
}

TEST_F(StorageTest, AnEmptyFileIsSetAsideAndSaidWithItsNameAndFolderOnLinesOfTheirOwn) {
    Preferences::SetInt("gems", 60);
    Quit();
    WriteFile(File(), "");
    // An index and a journal left beside the empty file. They must not follow it to its new name,
    // as is checked below.
    WriteFile(File().string() + "-shm", std::string(32768, '\0'));
    WriteFile(File().string() + "-wal", "");
    Start();
    EXPECT_FALSE(Preferences::HasKey("gems"));
    EXPECT_EQ(TakeErrors("The file of your saved data was empty"), 1);
    EXPECT_EQ(Database::Shared().DamageNotice().value_or(""),
              "The file of your saved data was empty, as a full disk or a failed copy can leave it, so the game starts "
              "afresh. The empty file is kept as\nstorage.db.damaged-1\nin the folder\n" +
                  setup.dataFolder.string());
    EXPECT_TRUE(std::filesystem::exists(File().string() + ".damaged-1"));
    for (const char* beside : {"-shm", "-wal"})
        EXPECT_FALSE(std::filesystem::exists(File().string() + ".damaged-1" + beside));
    Preferences::SetInt("gems", 5);
    Restart();
    EXPECT_EQ(Preferences::GetInt("gems"), 5);
    EXPECT_FALSE(Database::Shared().DamageNotice());

    // A folder too long for a line goes on the next one after a "/", never in the middle of a name.
    const std::filesystem::path deep = setup.dataFolder / "the-players-own-folder" / "share" / "kessor-dragons";
    std::filesystem::create_directories(deep);
    WriteFile(deep / Database::fileName, "");
    // The Database is a temporary that ends with this statement, but value_or returns a string of
    // its own.
    const std::string notice = Database(deep / Database::fileName).DamageNotice().value_or("");
    // 14 is the length of "in the folder\n", so the lines start with the folder itself.
    const std::vector<std::string> lines = Split(notice.substr(notice.find("in the folder\n") + 14), '\n');
    EXPECT_GT(lines.size(), 1U);
    EXPECT_TRUE(std::ranges::all_of(lines, [](const std::string& line) { return line.size() <= 40; })) << notice;
    // Joined without a separator, the lines give the exact path, so wrapping neither adds nor
    // drops a character.
    EXPECT_EQ(Join(lines, ""), deep.string());
    TakeErrors("The file of your saved data was empty");
}

TEST(DataFolderTest, OneCopyAtATimeInAFolderThatCanBeWritten) {
    const TemporaryFolder root;
    const auto folder = root.Path() / "a/b";
    {
        // Neither "a" nor "b" exists yet, so taking the lock has to create the folders too.
        const DataFolderLock first(folder);
        EXPECT_THAT(ErrorOf<IoError>([&] { const DataFolderLock second(folder); }), HasSubstr("already running"));
    }
    const DataFolderLock later(folder);
    // The path leads through the lock held in the folder, which is not a folder itself, so nothing
    // can be created below it.
    EXPECT_THAT(ErrorOf<IoError>([&] { const DataFolderLock below(folder / "lock/c"); }), HasSubstr("Cannot write"));
}

TEST(DataFolderTest, ACopyThatFindsTheFolderTakenKnocksOnTheOneThatHasIt) {
    const TemporaryFolder root;
    {
        const DataFolderLock died(root.Path());
    }
    DataFolderLock first(root.Path()); // over the door of the one before
    EXPECT_FALSE(first.TakeKnock());
    // Tries to take the folder a second time and returns whether the holder's door took the knock.
    // Getting the lock would be a failure of the test, hence the logic_error.
    const auto heard = [&] {
        try {
            const DataFolderLock second(root.Path());
        } catch (const FolderInUseError& error) {
            return error.heard;
        }
        throw std::logic_error("the second copy took the folder");
    };
    // Both knocks count as heard before the first copy has looked, so a knock does not wait for an
    // answer. One TakeKnock then clears them together.
    for (int copy = 0; copy < 2; ++copy) EXPECT_TRUE(heard());
    EXPECT_TRUE(first.TakeKnock());
    EXPECT_FALSE(first.TakeKnock());
    // Without a door the second copy must tell the player itself.
    std::filesystem::remove(root.Path() / "knock");
    EXPECT_FALSE(heard());
}

TEST(DataFolderTest, TheDefaultFollowsTheDesktopsConvention) {
    // In a process of its own, since it changes the environment.
    const auto check = [] {
        setenv("HOME", "/home/ada", 1);
        // The XDG convention allows only absolute paths here, so a relative one is ignored and the
        // folder under HOME is used.
        setenv("XDG_DATA_HOME", "relative", 1);
        const auto fallback = DefaultDataFolder("game");
        setenv("XDG_DATA_HOME", "/data", 1);
        // A failed expectation in the child would not reach the parent, so the result travels as
        // the exit code. _Exit leaves without running destructors or exit handlers copied from the
        // parent.
        std::_Exit(fallback == "/home/ada/.local/share/game" && DefaultDataFolder("game") == "/data/game" ? 0 : 1);
    };
    EXPECT_EXIT(check(), testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace platform
