#include "Platform/Crypto/Base64.h"
#include "Platform/Crypto/Ciphers.h"
#include "Platform/Services/Local/LocalStore.h"
#include "Platform/Storage/Database.h"
#include "Tests/Support/Scenario.h"
#include "Tests/_Game/GameTest.h"
#include "_Core/Scripts/PlayerData/LocalData.h"
#include "_Core/Scripts/PlayerData/UserOnlineReward.h"
#include "_Game/Scripts/Gameplay/DataConfigMrg.h"
#include "_Game/Scripts/_gen/Currencies/Gem.h"

#include <filesystem>
#include <limits>
#include <set>

namespace {

namespace fs = std::filesystem;
using platform::Database;

constexpr int firstGems = 7;
/// The game grants the pack's gems itself, and the package carries some of its own, as another game would author it.
constexpr int packGems = 60;
constexpr int packageGems = 15;

/// The gems of the achievement that a play-through claims, as its table has them. It needs the game to run.
int ClaimGems() {
    return DataConfigMrg::Instance()->achievementConfig().at(AchievementType::Fusion).m_rewardRuby;
}

/// A gift of the framework's own, claimed in the same play-through.
constexpr int giftGems = 30;

/// Every entry of the store, by table and key, as the game reads it.
using Entries = std::map<std::string, std::string>;

Entries ReadEntries(Database& database, const std::string& password) {
    Entries entries;
    std::set<std::string> tables;
    for (const auto& row : database.Query("SELECT name FROM sqlite_master WHERE type = 'table'")) {
        tables.insert(row[0].AsText());
    }
    const auto rows = [&](const std::string& table, std::string_view sql) {
        return tables.contains(table) ? database.Query(sql) : std::vector<Database::Row>();
    };
    for (const auto& row : rows("saves", "SELECT id, content FROM saves")) {
        const std::string& id = row[0].AsText();
        try {
            entries["saves/" + id] = platform::FromBytes(platform::Unseal(row[1].AsBytes(), password));
        } catch (const platform::Error& error) {
            entries["saves/" + id] = std::string("unreadable: ") + error.what();
        }
    }
    for (const auto& row : rows("preferences", "SELECT key, value FROM preferences")) {
        const auto& value = row[1].Get();
        const auto* text = std::get_if<std::string>(&value);
        const auto* number = std::get_if<std::int64_t>(&value);
        entries["preferences/" + row[0].AsText()] = text ? *text : number ? std::to_string(*number) : "?";
    }
    for (const auto& row : rows("service_records", "SELECT kind, id, body FROM service_records")) {
        entries["records/" + row[0].AsText() + "/" + row[1].AsText()] = row[2].AsText();
    }
    return entries;
}

/// Whether an entry reads as what it is: a module's or a service's JSON, or a saved game of this version.
bool Decodes(const std::string& name, const std::string& content) {
    try {
        if (name == "preferences/GameData") return GameData::FromJson(content).version == GameDefines::SAVE_VERSION;
        if (name.starts_with("preferences/")) return true;
        return platform::JsonValue::Parse(content).IsObject();
    } catch (const platform::Error&) {
        return false;
    }
}

/// What a player has been promised by the store's entries: the gems of the purchases and of the claims. A purchase
/// that was cut short is delivered again at the restart, and paid then unless its grant was kept.
struct Owed {
    int confirmed = 0;
    int cutShort = 0;
    bool claimed = false;
    bool gift = false;

    static Owed Of(const Entries& entries) {
        Owed owed;
        for (const auto& [name, content] : entries) {
            if (name.starts_with("records/transaction/")) {
                (platform::JsonValue::Parse(content)["confirmed"].AsBool() ? owed.confirmed : owed.cutShort) += 1;
            }
        }
        if (const auto record = entries.find("preferences/GameData"); record != entries.end()) {
            owed.claimed = GameData::FromJson(record->second).arrAchievementClaimed[AchievementType::Fusion];
        }
        if (const auto gifts = entries.find("saves/" + platform::ToBase64("UserOnlineReward"));
            gifts != entries.end()) {
            const platform::JsonValue record = platform::JsonValue::Parse(gifts->second);
            for (const auto& [id, step] : record["onlineRewards"].AsObject()) {
                owed.gift = owed.gift || step["claimed"].AsBool();
            }
        }
        return owed;
    }

    int Gems() const {
        return firstGems + (packGems + packageGems) * (confirmed + cutShort) + (claimed ? ClaimGems() : 0) +
               (gift ? giftGems : 0);
    }
};

/// Replays a short play-through (a merge, a pause, a gem pack, an achievement's reward) with its Nth write failing,
/// for every N, and looks at the store afterwards.
class WriteFaults : public GameTest {
protected:
    WriteFaults() {
        const auto pack = [](int id, int number, std::string_view name, std::string_view rewards) {
            return fmt::format(R"({{"id": {0}, "name": "{2}", "groupId": 1001, "productId": "kessor.dragons.gem{1}",
                "displayName": "{2}", "icon": "sprites/icons/gem_pack_small", "rewards": [{3}]}})",
                               id, number, name, rewards);
        };
        Define("IAPPackageAsset",
               fmt::format(
                   R"("groups": [{{"id": 1001, "name": "Gems"}}], "datas": [{}, {}])",
                   pack(1011, 1, "Pouch of Gems",
                        fmt::format(R"({{"currencies": [{{"contentId": {}, "amount": {}}}]}})", gemId, packageGems)),
                   pack(1012, 2, "Chest of Gems", "{}")));
        Define("OnlineRewardAsset", fmt::format(R"("onlineRewards": [{{"id": 1, "name": "At once", "minutes": 0,
            "rewards": [{{"id": 11, "currencies": [{{"contentId": {}, "amount": {}}}]}}]}}])",
                                                gemId, giftGems));
    }

    static constexpr int gemId = 103;

    /// A new player's first start, up to its first frame, on a fresh clock and random source, so that every run makes
    /// the same writes. The saved game is one past the tutorial.
    void Begin() {
        if (IsRunning()) Kill();
        fs::remove_all(setup.dataFolder);
        clock->steady = {};
        clock->utc = platform::DateTime(2031, 3, 12, 10);
        random = std::make_shared<ScriptedRandom>(1);
        setup.random = random;
        setup.firstScene.clear();
        StartWith({{0, 2}, {3, 1}}, fmt::format(R"("gem":{})", firstGems));
        Quit();
        setup.firstScene = "Boot";
        Start();
    }

    /// The recorded part: the boot, a merge, a pause, a gem pack, a gift and an achievement's reward. A step that a
    /// failed write made impossible is skipped, as a player would, and a notice of the failure is closed first.
    void PlayThrough() {
        const auto dismiss = [this] {
            while (std::ranges::count(VisibleTexts(), MessageOk()) > 0) Press(MessageOk());
        };
        const auto step = [&](const std::function<void()>& action) {
            try {
                dismiss();
                action();
            } catch (const platform::Error&) {
            }
        };
        if (!RunUntil([&, tap = AuthoredText("scenes/Title", "Canvas/Tap")] { return Sees(tap); }, 30)) return;
        dismiss();
        Tap({0, 0});
        if (!RunUntil([] { return Gameplay::Instance() && Game().IsStarted(); })) return;
        RunSeconds(3);
        EXPECT_EQ(kessor::LocalData::Ins()->password, password);
        Data().arrAchievementDone[AchievementType::Fusion] = true;
        step([&] { MergePair(0); });
        RunSeconds(2);
        App().SetPaused(true);
        App().SetPaused(false);
        RunFrames();
        for (const char* button : {"GemShop", "Purchase", "Buy"}) {
            step([&] { Press(button); });
            RunSeconds(0.5);
        }
        RunSeconds(2);
        step([] { kessor::UserOnlineReward::Ins()->ClaimReward(); });
        RunSeconds(0.5);
        step([&] {
            Game().OpenMenuPopup();
            RunSeconds(0.3);
            Press("Achievements");
            RunSeconds(0.3);
            Press(fmt::format("+{}", ClaimGems()));
        });
        RunSeconds(2);
    }

    Entries Stored() {
        Database database(setup.dataFolder / Database::fileName);
        return ReadEntries(database, password);
    }

    /// Starts as a player would after the crash, and checks what the game shows against what the store promised.
    void CheckRestart(const Owed& owed, const std::string& run) {
        const std::vector<std::string> warnings{"failed to", "cannot be used", "damaged"};
        const auto count = [&] {
            std::vector<long> counts;
            for (const std::string& warning : warnings) {
                counts.push_back(std::ranges::count_if(
                    LogLines(), [&](const auto& line) { return platform::Contains(line, warning); }));
            }
            return counts;
        };
        const auto before = count();
        RestartThroughTheTitle();
        RunSeconds(3);
        EXPECT_EQ(count(), before) << run << ": the restart warned about its data";
        EXPECT_EQ(Gem::Value(), owed.Gems()) << run << ": nothing may be lost or paid twice";
        EXPECT_TRUE(platform::LocalStore::Unconfirmed().empty()) << run;
        TakeAllErrors();
    }

    std::string password;
};

TEST_F(WriteFaults, LeaveEachEntryOldOrNewAndLoseNoPaidGem) {
    // Each run notes the store as it stands before each write. Player and transaction ids differ between runs.
    std::vector<Entries> before;
    int failing = 0;
    const auto watch = [&](bool alone) {
        before.clear();
        Database::Shared().writeFault = [&, alone] {
            before.push_back(ReadEntries(Database::Shared(), password));
            const int write = static_cast<int>(before.size());
            return alone ? write == failing : write >= failing;
        };
    };

    password = "tolqurimba"; // the store's own, which the game does not change
    Begin();
    failing = std::numeric_limits<int>::max();
    watch(true);
    PlayThrough();
    Database::Shared().writeFault = nullptr;
    const int writes = static_cast<int>(before.size());
    const Owed full = Owed::Of(ReadEntries(Database::Shared(), password));
    const int merges = Data().mergesDone;
    ASSERT_EQ(full.confirmed, 1);
    ASSERT_TRUE(full.claimed);
    ASSERT_TRUE(full.gift);
    ASSERT_GT(writes, 10);

    int mixtures = 0;
    for (failing = 1; failing <= writes; ++failing) {
        // The process stops at the failing write: it fails, and so does every write after it.
        Begin();
        watch(false);
        PlayThrough();
        Kill();
        const std::string run = fmt::format("stopped at write {} of {}", failing, writes);
        ASSERT_GE(std::ssize(before), failing) << run;
        const Entries stored = Stored();
        for (const auto& [name, content] : stored) {
            const bool had = std::any_of(before.begin(), before.begin() + failing, [&](const Entries& then) {
                const auto entry = then.find(name);
                return entry != then.end() && entry->second == content;
            });
            const bool whole = Decodes(name, content);
            mixtures += !had || !whole;
            EXPECT_TRUE(had) << run << ": " << name << " holds a state that it never had: " << content;
            EXPECT_TRUE(whole) << run << ": " << name << " does not decode: " << content;
        }
        CheckRestart(Owed::Of(stored), run);

        // Only the failing write fails, and the game goes on and quits in order.
        Begin();
        watch(true);
        PlayThrough();
        Quit();
        const std::string alone = fmt::format("write {} of {} failed", failing, writes);
        const Entries quitted = Stored();
        for (const auto& [name, content] : quitted) {
            EXPECT_TRUE(Decodes(name, content)) << alone << ": " << name << " does not decode: " << content;
        }
        EXPECT_EQ(GameData::FromJson(quitted.at("preferences/GameData")).mergesDone, merges)
            << alone << ": the merge is lost";
        CheckRestart(Owed::Of(quitted), alone);
    }
    EXPECT_EQ(mixtures, 0);
}

} // namespace
