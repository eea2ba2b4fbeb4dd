/*
 * Turns the four CSV tables of game data into vectors of records, either for play or to find
 * mistakes in them. Init loads each sheet and passes it to its reader; CheckTables passes sheets
 * in checking mode to the same readers and gathers what they report. Creatures, achievements and
 * upgrades are known by their position in the list, so their readers watch the order of the rows,
 * and a row left out shifts or blocks those after it. Creatures are read first, because their
 * number becomes the goal of one achievement.
 */
#include "_Game/Scripts/Gameplay/DataConfigMrg.h"

#include "Platform/Scene/Resources.h"
#include "Platform/Scene/Scene.h"
#include "_Game/Scripts/Gameplay/CSVSheet.h"
#include "_Game/Scripts/Gameplay/GameData.h"

#include <iterator>
#include <span>

namespace {

CSVSheet ReadTable(std::string_view name) {
    CSVSheet sheet;
    sheet.LoadResource(name);
    return sheet;
}

/// What a number column takes, beyond being a number that fits it. Each reader below holds its table's cells to
/// these, so that a price below zero or an income of nothing is named by the check and stops the start, rather than
/// showing in play as a purchase that pays the player or a dragon that earns nothing.
struct ColumnRule {
    std::string_view column;
    // A plain function pointer, which lets the rule tables be constexpr; a lambda given here can
    // therefore capture nothing.
    bool (*holds)(double);
    std::string_view expected;
};

constexpr int highestCoinLevel = 6;

constexpr ColumnRule cowRules[] = {
    {"CPS", [](double v) { return v > 0; }, "an income above 0 coins a second"},
    {"Scale", [](double v) { return v > 0; }, "a size above 0"},
    {"CostGold", [](double v) { return v >= 0 && v <= GameData::MAX_COIN; },
     "a price from 0 coins to 5,000,000,000,000, the most that a player can hold"},
    {"CostGem", [](double v) { return v >= 0; }, "a price of 0 gems or more"},
    {"PoopLevel", [](double v) { return v == -1 || (v >= 0 && v <= highestCoinLevel); },
     "a coin level from 0 to 6, or -1 for a dragon that drops no coins"},
};
// The Active rule must stay first: ReadAchievements takes its message by index 0.
constexpr ColumnRule achievementRules[] = {
    {"Active", [](double v) { return v == 0 || v == 1; }, "0 or 1: 1 for an active row, 0 for one switched off"},
    {"TargetValue", [](double v) { return v == -1 || v >= 1; },
     "a goal of 1 or more, or -1 for one that an event unlocks"},
    {"RewardRuby", [](double v) { return v >= 0; }, "a reward of 0 gems or more"},
};
constexpr ColumnRule upgradeRules[] = {
    {"PetUnlock", [](double v) { return v >= 0 && v < GameDefines::MAX_COWS; }, "a dragon level from 0 to 22"},
    {"BaseCoinPrice", [](double v) { return v >= 0; }, "a price of 0 coins or more"},
    {"BaseRubyPrice", [](double v) { return v >= 0; }, "a price of 0 gems or more"},
    {"MaxLevel", [](double v) { return v == -1 || v >= 1; }, "a highest level of 1 or more, or -1 for none"},
};
constexpr ColumnRule gemPackRules[] = {
    {"GemGain", [](double v) { return v >= 1; }, "a number of gems above 0"},
};

/// Whether the header names the column; no table of the game has more than a few dozen.
bool HasColumn(const CSVSheet& sheet, std::string_view column) {
    constexpr int widestHeader = 64;
    for (int col = 0; col < widestHeader; ++col) {
        if (platform::Trim(sheet.GetValue(0, col)) == column) return true;
    }
    return false;
}

void Require(const CSVSheet& sheet, int row, std::span<const ColumnRule> rules) {
    for (const ColumnRule& rule : rules) sheet.Require(row, rule.column, rule.holds, rule.expected);
}

/// The upgrade screen fills the pattern with the present value and the next.
void RequirePattern(const CSVSheet& sheet, int row, std::string_view column) {
    const std::string pattern = sheet.GetValue(row, column);
    try {
        // A trial run with two sample values: the text it makes is dropped, and only a FormatError
        // counts.
        std::ignore = platform::FormatPattern(pattern, 1.5f, 2.0f);
    } catch (const platform::FormatError& error) {
        sheet.Note(row, column,
                   fmt::format("expected a text whose places are {{0}} for the present value and {{1}} for the next, "
                               "found \"{}\": {}",
                               pattern, error.what()));
    }
}

} // namespace

// Looks in the shared slot, then in the scene, and creates the component only when both are empty.
// The local name refers to the slot itself, so each assignment is kept for the next call.
Ref<DataConfigMrg> DataConfigMrg::Instance() {
    Ref<DataConfigMrg>& instance = *s_instance;
    if (!instance) instance = platform::Scene::FindFirst<DataConfigMrg>();
    if (!instance) {
        instance = SceneObject::Create("DataConfigMrg")->Add<DataConfigMrg>();
        instance->Init();
    }
    return instance;
}

void DataConfigMrg::Init() {
    m_cowConfigs = ReadCows(ReadTable("cow_configs"));
    // Must follow the line above: with an empty m_cowConfigs the Biologist goal would be 0.
    m_achievementConfig = ReadAchievements(ReadTable("achievement_configs"), m_cowConfigs.size());
    m_upgradeConfig = ReadUpgrades(ReadTable("upgrade_configs"));
    m_iapConfigs = ReadGemPacks(ReadTable("iap_configs"));
}

std::vector<std::string> DataConfigMrg::CheckTables() {
    std::vector<std::string> problems;
    const auto check = [&](std::string_view name, auto read) {
        CSVSheet sheet;
        // Set before loading, so that the checking mode is on for whatever goes wrong from here
        // on.
        sheet.CheckReads(std::string(name) + ".csv");
        try {
            if (!platform::Resources::ReadText(name)) {
                sheet.Complain("expected this table among the game's resources, found no such file");
            } else {
                sheet.LoadResource(name);
                if (sheet.CheckLayout()) read(sheet);
            }
        } catch (const platform::Error& error) {
            // The error ends this table only; its text joins the problems, and the next table is
            // still checked.
            sheet.Complain(error.what());
        }
        std::ranges::move(sheet.Problems(), std::back_inserter(problems));
    };
    const auto count = [](const CSVSheet& sheet, std::size_t found, int expected, std::string_view what) {
        // With 22 creatures found the text reads "the rows: expected 23 creature levels, 0 to 22
        // in order, found 22".
        if (std::cmp_not_equal(found, expected)) {
            sheet.Complain(fmt::format("the rows: expected {} {}, found {}", expected, what, found));
        }
    };
    // Starts at the full number and changes only once ReadCows has returned. If the creature table
    // cannot be read, the achievements are still checked, with a goal of 23.
    std::size_t cows = GameDefines::MAX_COWS;
    check("cow_configs", [&](const CSVSheet& sheet) {
        cows = ReadCows(sheet).size();
        count(sheet, cows, GameDefines::MAX_COWS, "creature levels, 0 to 22 in order");
    });
    check("achievement_configs", [&](const CSVSheet& sheet) {
        count(sheet, ReadAchievements(sheet, cows).size(), AchievementType::Count, "active achievements");
    });
    check("upgrade_configs",
          [&](const CSVSheet& sheet) { count(sheet, ReadUpgrades(sheet).size(), UpgradeType::Count, "upgrades"); });
    check("iap_configs", [&](const CSVSheet& sheet) { ReadGemPacks(sheet); });
    return problems;
}

// The level serves directly as the index, which holds because ReadCows accepts a row only when its
// level equals the number of rows accepted before it.
const CowConfig& DataConfigMrg::GetCowByLevel(int level) const {
    if (level < 0 || level >= std::ssize(m_cowConfigs)) {
        throw platform::OutOfRangeError(fmt::format("There is no creature of level {}", level));
    }
    return m_cowConfigs[level];
}

// Builds the list without gaps or duplicates: a row is taken only if its level is the next one
// due. For levels 0, 1, 3, 4, 2, 3 the first 3 is skipped with a message, 4 is skipped in silence,
// and then 2 and the second 3 are taken, which gives levels 0 to 3.
std::vector<CowConfig> DataConfigMrg::ReadCows(const CSVSheet& sheet) {
    std::vector<CowConfig> cows;
    // A level that is missing keeps out every later row; the first of them says so for all.
    std::size_t lastSkippedFor = SIZE_MAX;
    // A table without the column is told so once, not once for each nameless row.
    const bool hasNames = HasColumn(sheet, "Name");
    for (const int row : sheet.DataRows()) {
        const int level = sheet.GetInt(row, "Level");
        // The first test is needed once all 23 levels are in: a row of level 23 would equal the
        // size and pass the second.
        if (level >= GameDefines::MAX_COWS || level != std::ssize(cows)) {
            if (cows.size() == GameDefines::MAX_COWS) {
                sheet.Skip(row, fmt::format("expected no row after level {}, found level {}, so the game skips it",
                                            GameDefines::MAX_COWS - 1, level));
            } else if (std::exchange(lastSkippedFor, cows.size()) != cows.size()) {
                sheet.Skip(row, fmt::format("expected level {0}, found level {1}, so the game skips this row and every "
                                            "later one until one of level {0}",
                                            cows.size(), level));
            }
            continue;
        }
        Require(sheet, row, cowRules);
        if (hasNames && platform::Trim(sheet.GetValue(row, "Name")).empty()) {
            sheet.Note(row, "Name",
                       "expected the name of a dragon, which its shop row, the Dragon Book and the "
                       "statistics show, found none");
        }
        // A missing name is only noted, so the row still goes in and keeps its level. The
        // designated initialisers must follow the order in which CowConfig declares its fields.
        cows.push_back({
            .m_level = level,
            .m_name = sheet.GetValue(row, "Name"),
            .m_location = sheet.GetValue(row, "Location"),
            .m_cps = sheet.GetFloat(row, "CPS"),
            .m_scale = sheet.GetFloat(row, "Scale"),
            .m_size = sheet.GetValue(row, "Size"),
            .m_costGold = sheet.GetFloat(row, "CostGold"),
            .m_costGem = sheet.GetInt(row, "CostGem"),
            .m_poopLevel = sheet.GetInt(row, "PoopLevel"),
            .m_assX = sheet.GetInt(row, "AssX"),
            .m_assY = sheet.GetInt(row, "AssY"),
            .m_description = sheet.GetValue(row, "Description"),
        });
    }
    return cows;
}

// The place of a row among the accepted ones, not its name, decides which AchievementType it is.
// If the third row were switched off, the fourth would land at index 2 and count as Fusion.
std::vector<AchievementConfig> DataConfigMrg::ReadAchievements(const CSVSheet& sheet, std::size_t cows) {
    std::vector<AchievementConfig> achievements;
    // Each row takes the place of the one before it when a row is left out, and is counted by another rule.
    constexpr std::string_view shifts = ", so the game skips it and every later achievement takes the place of the one "
                                        "before it";
    for (const int row : sheet.DataRows()) {
        if (sheet.GetValue(row, "Achievement").empty()) {
            sheet.Skip(row, fmt::format("expected the name of an achievement, found none{}", shifts));
            continue;
        }
        // Only 0 leaves a row out here. A 2, say, goes on and is held to the Active rule by
        // Require below.
        if (sheet.GetInt(row, "Active", achievementRules[0].expected) == 0) {
            // A cell that is no number is noted as such already, and that is the one reason for the skip.
            const bool number = platform::ParseInt(sheet.GetValue(row, "Active")).has_value();
            sheet.Skip(row, number ? fmt::format("expected an active row, found one switched off (Active 0){}", shifts)
                                   : std::string());
            continue;
        }
        // The names end at Count, so a row beyond them must not be bound. Its Skip only reports:
        // the row is still appended below, and the list can grow longer than Count.
        if (achievements.size() < AchievementType::Count) {
            sheet.Bind(row, AchievementType::names[achievements.size()]);
        } else {
            sheet.Skip(row, fmt::format("expected {} achievements, found one more, which nothing counts",
                                        int(AchievementType::Count)));
        }
        Require(sheet, row, achievementRules);
        achievements.push_back({
            .m_name = sheet.GetValue(row, "Achievement"),
            .m_condition = sheet.GetValue(row, "condition"),
            .m_comment = sheet.GetValue(row, "comment"),
            .m_targetValue = sheet.GetInt(row, "TargetValue"),
            .m_rewardRuby = sheet.GetInt(row, "RewardRuby"),
        });
    }
    // Must come before the next line, which writes to the first element.
    if (achievements.empty()) throw platform::ContentError("achievement_configs: no row is active");
    // Replaces the table's own goal: with 23 creature levels loaded the target is 23, whatever the
    // TargetValue cell says.
    achievements[AchievementType::Biologist].m_targetValue = static_cast<int>(cows);
    return achievements;
}

std::vector<UpgradeConfig> DataConfigMrg::ReadUpgrades(const CSVSheet& sheet) {
    std::vector<UpgradeConfig> upgrades;
    for (const int row : sheet.DataRows()) {
        if (sheet.GetValue(row, "Name").empty()) {
            sheet.Skip(row, "expected the name of an upgrade, found none, so the game skips it and every later upgrade "
                            "takes the place of the one before it");
            continue;
        }
        // Tested before names is indexed, which has no entry for a fifth row. Leaving the loop
        // gives one message for all surplus rows instead of one each.
        if (upgrades.size() == UpgradeType::Count) {
            sheet.Skip(row, fmt::format("expected {} upgrades, found more: the game stops reading here",
                                        int(UpgradeType::Count)));
            break;
        }
        sheet.Bind(row, UpgradeType::names[upgrades.size()]);
        Require(sheet, row, upgradeRules);
        RequirePattern(sheet, row, "NewDesc");
        // Kept in a variable because -1, for no limit, is stored as INT32_MAX, so that a
        // comparison with a level needs no special case.
        const int maxLevel = sheet.GetInt(row, "MaxLevel");
        upgrades.push_back({
            .m_name = sheet.GetValue(row, "Name"),
            .m_icon = sheet.GetValue(row, "Icon"),
            .m_petUnlock = sheet.GetInt(row, "PetUnlock"),
            .m_baseCostGold = sheet.GetInt(row, "BaseCoinPrice"),
            .m_baseCostGem = sheet.GetInt(row, "BaseRubyPrice"),
            .m_initDesc = sheet.GetValue(row, "InitDesc"),
            .m_upgradeDesc = sheet.GetValue(row, "UpgradeDesc"),
            .m_newDesc = sheet.GetValue(row, "NewDesc"),
            .m_maxLevel = maxLevel < 0 ? INT32_MAX : maxLevel,
        });
    }
    return upgrades;
}

// No enumeration is tied to the order of the packs, so dropping a nameless row shifts no meaning;
// an empty table gives an empty list.
std::vector<IapConfig> DataConfigMrg::ReadGemPacks(const CSVSheet& sheet) {
    std::vector<IapConfig> packs;
    for (const int row : sheet.DataRows()) {
        if (sheet.GetValue(row, "Name").empty()) {
            sheet.Skip(row, "expected the name of a pack, found none, so the game skips this row");
            continue;
        }
        Require(sheet, row, gemPackRules);
        packs.push_back({
            .m_name = sheet.GetValue(row, "Name"),
            .m_icon = sheet.GetValue(row, "Icon"),
            .m_gemGain = sheet.GetInt(row, "GemGain"),
            .m_bundleId = sheet.GetValue(row, "BundleId"),
            .m_desc = sheet.GetValue(row, "Desc"),
        });
    }
    return packs;
}
