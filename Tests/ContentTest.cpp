/*
 * Tests the game's content mostly by breaking it: a test hides a shipped file with an edited copy,
 * runs the content check or a start of the game, and expects a message that names the file, the
 * place and the mistake. The edits are closures from a file's text to its new text, so the tables
 * of mistakes can hold them until their round comes. Each round of such a table quits the program
 * and puts the shipped text back, as the rounds of a test share one fixture. The remaining tests
 * run the script that rasterises pictures, measure the decoded sounds, and write and reread the
 * record types.
 */
#include "Platform/Audio/AudioClip.h"
#include "Platform/Core/Files.h"
#include "Platform/Graphics/Sprite.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/Template.h"
#include "Platform/Sdl/SdlAudioOutput.h"
#include "Tests/Support/Fixtures.h"
#include "Tests/Support/Folders.h"
#include "_Game/Scripts/Program.h"

#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <numeric>

namespace platform {
namespace {

using testing::HasSubstr;

/// Checks everything as `kessor-dragons --check-content` does.
class Content : public ProgramTest {
protected:
    // Starts the program with no first scene named and then asks for the problems. Since it starts
    // the program itself, a caller that loops must call `Quit` before the next round. The first
    // scene stays cleared afterwards, so a test that also wants a normal start has to set it
    // again.
    std::vector<std::string> FindProblems() {
        setup.firstScene.clear();
        Start();
        return CheckGameContent();
    }

    /// Starts, and once the title shows, taps it and plays on a second: whether the start stopped within a second.
    bool StartsAndStopsWithinASecond() {
        Start();
        const auto stopped = [this] { return !App().StartFailures().empty(); };
        // The answer is settled here, before the tap: a failure that appears only once the game is
        // played does not turn it to true.
        const bool inTime = RunUntil(stopped, 1);
        if (Scene::Name() == "Title") {
            Tap({0, 0});
            // If the start has already stopped, this wait ends at once; otherwise it lasts until
            // play begins. The further second gives later failures time to appear, so that callers
            // who expect an exact list of failures see those too.
            RunUntil([&] { return stopped() || Scene::Name() == "Gameplay"; });
            RunSeconds(1);
        }
        return inTime;
    }

    /// Hides a shipped resource with a copy that has one edit.
    void Edit(const std::string& file, const std::function<std::string(std::string)>& edit) {
        // The text is read from the source folder, not from the copy made before. Edits of one
        // file therefore do not add up: a second edit starts from the shipped text again, and an
        // edit that returns its argument puts the shipped text back.
        WriteResource(file, edit(ReadWholeFile(SourceFolder() / "_Game/Resources" / file)));
    }
};

TEST_F(Content, TheGamesIsWhole) {
    EXPECT_THAT(FindProblems(), testing::IsEmpty());
    // The list is of the SVG sources while the load asks for the picture, so a source without a
    // picture is named by its path.
    for (const std::string& path : Resources::List("sprites", ".svg")) {
        EXPECT_TRUE(Resources::Load<Sprite>(path)) << path << " was not rasterised";
    }
}

TEST_F(Content, TheGallerysIsWhole) {
    UseGallery();
    EXPECT_THAT(FindProblems(), testing::IsEmpty());
}

TEST_F(Content, EachProblemNamesItsFileAndPlace) {
    // The three files show the two ways in which a place is told: by the names of the children, as
    // in "a.json > Icon", and by the path of keys, as in "/components/Text/text". The matcher asks
    // for a superset, so other problems may stand beside these three.
    WriteResource("a.json",
                  R"({"children": [{"name": "Icon", "rect": {}, "components": {"Image": {"sprite": "x"}}}]})");
    WriteResource("b.json", R"({"rect": {}, "components": {"Text": {"text": "TXT_NONE"}}})");
    WriteResource("scenes/C.json", R"({"children": [{"name": "Odd", "colour": 1}]})");
    EXPECT_THAT(FindProblems(), testing::IsSupersetOf({HasSubstr("a.json > Icon: Image: sprite: no such resource"),
                                                       HasSubstr("b.json: /components/Text/text: no such term"),
                                                       HasSubstr("scenes/C.json > Odd: unknown field")}));
}

/// The cells of a table's line, with their quotes, as they stand in the file.
std::vector<std::string> CellsOf(const std::string& line) {
    // Starting with one cell makes an empty line give one empty cell, and a comma at the end adds
    // an empty last one. The line `"0,5",x` gives the two cells `"0,5"` and `x`, because the first
    // comma falls between quotes. A doubled quote inside a cell flips the flag twice and so leaves
    // it as it was. As the quotes stay in the cells, joining them with commas gives the same line
    // again.
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (const char c : line) {
        if (c == '"') quoted = !quoted;
        if (c == ',' && !quoted) {
            cells.emplace_back();
        } else {
            cells.back() += c;
        }
    }
    return cells;
}

/// Sets the cell of a line, counted from 1, in the column of that name, adding the line if the table is shorter. The
/// values and names around it may change.
auto SetCell(int line, const std::string& column, const std::string& text) {
    return [=](const std::string& table) {
        std::vector<std::string> lines = Split(table, '\n');
        const std::vector<std::string> header = CellsOf(lines.at(0));
        // Both resizes only ever lengthen. A table with too few lines gets empty ones, and a short
        // row gets empty cells up to the width of the header, so the cell to set exists for a
        // column that the header has.
        lines.resize(std::max<std::size_t>(lines.size(), line));
        std::vector<std::string> cells = CellsOf(lines.at(line - 1));
        cells.resize(std::max(cells.size(), header.size()));
        // For a name that the header lacks, `find` gives the end, and the position is then the
        // header's width. In a row no wider than the header `at` raises for it, so a renamed
        // column does not pass unnoticed.
        cells.at(std::ranges::find(header, column) - header.begin()) = text;
        lines.at(line - 1) = Join(cells, ",");
        return Join(lines, "\n");
    };
}

/// Takes the cell of a line, counted from 1, in the column of that name out of the line.
auto DropCell(int line, const std::string& column) {
    return [=](const std::string& table) {
        std::vector<std::string> lines = Split(table, '\n');
        const std::vector<std::string> header = CellsOf(lines.at(0));
        std::vector<std::string> cells = CellsOf(lines.at(line - 1));
        // Erasing the cell, rather than emptying it, moves each later one a column to the left: a
        // row of 12 fields becomes one of 11. The header must have the column and the row must
        // reach it, since `erase` needs a cell that exists.
        cells.erase(cells.begin() + (std::ranges::find(header, column) - header.begin()));
        lines.at(line - 1) = Join(cells, ",");
        return Join(lines, "\n");
    };
}

/// What the check says of a dragon's coin price that no player could pay, or that would pay the player.
const std::string priceRule =
    "expected a price from 0 coins to 5,000,000,000,000, the most that a player can hold, found ";

auto Replace(const std::string& from, const std::string& to) {
    return [=](const std::string& text) {
        // If the shipped text no longer holds `from`, the edit would change nothing and the test
        // would fail on a missing message; this names the real reason. Each match is replaced, not
        // just the first, so one edit can make the same mistake in several places: the one on
        // `"type": "Hard"` is told for currencies[0] and for currencies[2].
        EXPECT_TRUE(Contains(text, from)) << from;
        return ReplaceAll(text, from, to);
    };
}

/// Hands `edit` the field `"NAME": VALUE` that follows each of the anchors in turn, and puts what it returns in its
/// place. So an edit finds its place by the keys and names around it, whatever a designer has written there.
auto EditField(const std::vector<std::string>& anchors, const std::string& name,
               const std::function<std::string(std::string)>& edit) {
    return [=](std::string text) {
        std::size_t at = 0;
        // Each search begins where the last anchor was found, so the anchors must be listed in the
        // order in which they stand in the file. A missing anchor gives `npos`, and a search from
        // there gives `npos` again, so the failure carries through to the expectation below.
        for (const std::string& anchor : anchors) at = text.find(anchor, at);
        at = at == std::string::npos ? at : text.find('"' + name + R"(": )", at);
        EXPECT_NE(at, std::string::npos) << name;
        if (at == std::string::npos) return text;
        // A value ends at its closing quote, at the bracket that closes it, or at the next comma or brace.
        std::size_t end = at + name.size() + 4;
        // The value begins after the name, its two quotes, the colon and the space, which for
        // `price` is 5 + 4 = 9 characters on. The file must therefore be written with exactly one
        // space after the colon.
        if (text[end] == '"') {
            // The next quote is taken as the closing one, so a value edited this way must hold no
            // escaped quote.
            end = text.find('"', end + 1) + 1;
        } else if (text[end] == '{' || text[end] == '[') {
            // The first half of the condition lets the loop begin while the depth is still 0. For
            // `{"a": [1]}` the depth goes 1, 2, 1, 0, and the last step moves `end` just past the
            // closing brace.
            for (int depth = 0; end == at + name.size() + 4 || depth > 0; ++end) {
                // Jumps to the closing quote of a text, so that brackets inside the text are not
                // counted.
                if (text[end] == '"') end = text.find('"', end + 1);
                depth += text[end] == '{' || text[end] == '[' ? 1 : text[end] == '}' || text[end] == ']' ? -1 : 0;
            }
        } else {
            // A number, `true`, `false` or `null` has no closing mark of its own; the comma or
            // bracket found here belongs to what surrounds it and is left in place.
            end = text.find_first_of(",}]", end);
        }
        // The edit is given the whole field, name included, and its answer replaces the whole
        // field. It can therefore rename the field or add others after it, as well as change the
        // value.
        return text.replace(at, end - at, edit(text.substr(at, end - at)));
    };
}

/// Sets the value of a field found as `EditField` finds it to a JSON value.
auto SetField(const std::vector<std::string>& anchors, const std::string& name, const std::string& value) {
    // The old field is ignored and written anew. The value is pasted as JSON, so a text has to
    // bring its own double quotes, as in `R"("TXT_TAP")"`, while a number such as -56 goes in
    // bare.
    return EditField(anchors, name, [=](const std::string&) { return '"' + name + R"(": )" + value; });
}

/// Sets a field of the Text of the title's tap label to a JSON value, whatever the label says now.
auto SetTapLabel(const std::string& field, const std::string& value) {
    return SetField({R"("name": "Tap")", R"("Text": {)"}, field, value);
}

/// Adds fields to the Text of the HUD's rebirth button's label, or to the components beside it, whatever it says now.
auto AddToRebornLabel(const std::string& inText, const std::string& beside = "") {
    // The field ends with the closing brace of its object, so inserting one character before the
    // end puts `inText` inside the object, and `beside` follows the brace. Both must begin with a
    // comma: `, "size": [40]` turns `"Text": {"a": 1}` into `"Text": {"a": 1, "size": [40]}`.
    return EditField({R"("name": "Reborn")", R"("name": "Label")"}, "Text",
                     [=](std::string text) { return text.insert(text.size() - 1, inText) + beside; });
}

/// Sets the price of the first gem pack in the store's list, whatever it is now.
auto SetGemPrice(const std::string& price) {
    // The product's id is the anchor, so the price changed is the first one that follows that id.
    return SetField({R"("kessor.dragons.gem1")"}, "price", price);
}

/// Sets the words of the term that names a wrong e-mail address, whatever they are now.
auto SetEmailInvalid(const std::string& value) {
    // With no anchors the search begins at the top of the file and takes the first field of that
    // name.
    return SetField({}, "TXT_EMAIL_INVALID", value);
}

// Each mistake that a designer may make, made alone on a copy of the shipped content, and what the check says of it.
TEST_F(Content, EachMistakeIsNamedWithItsFileAndPlace) {
    // Each text in `said` must be part of some problem, though not all of the same one, so a
    // mistake with two consequences lists both.
    struct Mistake {
        std::string file;
        std::function<std::string(std::string)> edit;
        std::vector<std::string> said;
        /// A word that only one problem may name: the mistake is told once, where it is.
        std::string once;
    };
    const std::vector<Mistake> mistakes = {
        {"cow_configs.csv",
         SetCell(1, "CostGold", "Cost Gold"),
         {R"(cow_configs.csv: line 1: expected a column "CostGold", found "Cost Gold")"}},
        {"cow_configs.csv",
         SetCell(2, "CPS", R"("0,5")"),
         {R"(cow_configs.csv: line 2, column "CPS": expected a number with "." before its decimals, found "0,5", )"
          "which the game reads as 5"}},
        {"cow_configs.csv",
         SetCell(20, "CostGold", "11.0B"),
         {R"(cow_configs.csv: line 20, column "CostGold": expected a number, found "11.0B", which the game reads as 0)"}},
        {"cow_configs.csv",
         SetCell(3, "CostGem", "2.0"),
         {R"(cow_configs.csv: line 3, column "CostGem": expected a whole number, found "2.0", which the game reads )"
          "as 0"}},
        {"cow_configs.csv",
         SetCell(2, "CostGem", "1.5K"),
         {R"(cow_configs.csv: line 2, column "CostGem": expected a whole number, found "1.5K")"}},
        {"cow_configs.csv",
         SetCell(3, "Description", "\"Two lines,\nof text\""),
         {"cow_configs.csv: line 3: expected a closing quote before the end of the line, found none"}},
        {"cow_configs.csv",
         SetCell(7, "Level", "6"),
         {"cow_configs.csv: line 7: expected level 5, found level 6, so the game skips this row and every later one "
          "until one of level 5",
          "cow_configs.csv: the rows: expected 23 creature levels, 0 to 22 in order, found 5"}},
        {"achievement_configs.csv",
         SetCell(4, "Active", "0"),
         {"achievement_configs.csv: line 4: expected an active row, found one switched off (Active 0), so the game "
          "skips it and every later achievement takes the place of the one before it",
          "achievement_configs.csv: the rows: expected 13 active achievements, found 12"}},
        {"achievement_configs.csv",
         SetCell(7, "Type", "King_of_Coins"),
         {R"(achievement_configs.csv: line 7, column "Type": expected Farmboy in this place, found "King_of_Coins")"}},
        {"upgrade_configs.csv",
         SetCell(4, "MaxLevel", "eight"),
         {R"(upgrade_configs.csv: line 4, column "MaxLevel": expected a whole number, found "eight")"}},
        {"upgrade_configs.csv",
         SetCell(6, "Name", "Spare"),
         {"upgrade_configs.csv: line 6: expected 4 upgrades, found more: the game stops reading here"}},
        {"cow_configs.csv",
         SetCell(3, "Description", "Has two teeth, and a plan"),
         {"cow_configs.csv: line 3: expected 12 fields, one for each column of the header (Level, Name, Location, CPS, "
          "Scale, Size, CostGold, CostGem, PoopLevel, AssX, AssY, Description), found 13: a comma inside a text cuts "
          "it in two unless the text stands in double quotes",
          R"(Description "Has two teeth", no column for " and a plan")"}},
        {"cow_configs.csv",
         DropCell(5, "CostGem"),
         {"cow_configs.csv: line 5: expected 12 fields, one for each column of the header",
          R"(found 11: a field is missing, so each one after it is read for the column before its own. The line )"
          R"(reads Level "3", Name ")",
          "nothing for Description"}},
        {"cow_configs.csv",
         SetCell(6, "Name", "Sir S\xE9nge"),
         {R"(cow_configs.csv: line 6, column "Name": expected text in UTF-8, found the byte 0xE9 after "Sir S": )"
          "save the file as UTF-8"}},
        {"cow_configs.csv",
         SetCell(2, "CostGem", "3000000000"),
         {R"(cow_configs.csv: line 2, column "CostGem": expected a whole number from -2,147,483,648 to )"
          R"(2,147,483,647, found "3000000000", which is too large for the column)"}},
        {"cow_configs.csv",
         SetCell(6, "CostGold", "-1037.1"),
         {R"(cow_configs.csv: line 6, column "CostGold": )" + priceRule + "-1037.1"}},
        {"cow_configs.csv",
         SetCell(24, "CostGold", "9000000000000"),
         {R"(cow_configs.csv: line 24, column "CostGold": )" + priceRule + "9000000000000"}},
        {"cow_configs.csv",
         SetCell(7, "CPS", "0"),
         {R"(cow_configs.csv: line 7, column "CPS": expected an income above 0 coins a second, found 0)"}},
        {"achievement_configs.csv",
         SetCell(3, "TargetValue", "0"),
         {R"(achievement_configs.csv: line 3, column "TargetValue": expected a goal of 1 or more, or -1 for one )"
          "that an event unlocks, found 0"}},
        {"upgrade_configs.csv",
         SetCell(3, "NewDesc", "{0}s to {2}s"),
         {R"(upgrade_configs.csv: line 3, column "NewDesc": expected a text whose places are {0} for the present )"
          R"(value and {1} for the next, found "{0}s to {2}s")"}},
        {"upgrade_configs.csv",
         Replace(",", ";"),
         {"upgrade_configs.csv: line 1: expected the columns separated by commas, found them separated by "
          "semicolons"}},
        {"achievement_configs.csv",
         Replace(",", "\t"),
         {"achievement_configs.csv: line 1: expected the columns separated by commas, found them separated by tabs"}},
        {"iap_configs.csv",
         [](const std::string&) { return std::string(); },
         {"iap_configs.csv: the file is empty: expected a first line that names the columns"}},
        {"GameAssets/GameDefinitionAsset.json",
         Replace("\"kessor.GameDefinitionAsset\",",
                 "\"kessor.GameDefinitionAsset\",\n\"categories\": [], \"categories\": [],"),
         {R"(GameAssets/GameDefinitionAsset.json: line 3: expected each key once in an object, found "categories" )"
          "again"}},
        {"services/store_prices.json",
         Replace("\"products\": {", "\"products\": {\"a\": {}, \"a\": {},"),
         {R"(services/store_prices.json: line 7: expected each key once in an object, found "a" again)"}},
        {"prefabs/hud/Top.json",
         Replace(R"("currencyId": 103)", R"("currencyId": 109)"),
         {"prefabs/hud/Top.json > Gems: kessor.UICurrency: currencyId: expected the id of a currency that "
          "GameAssets/GameDefinitionAsset defines, found 109, which none has"},
         "found 109"},
        {"GameAssets/RewardAsset.json",
         Replace(R"("kessor.RewardAsset")", R"("kessor.RewardAsset", "inviteRewards": [{"require": 1, )"
                                            R"("rewardDetail": {"items": [{"contentId": 7, "amount": 1}]}}])"),
         {"GameAssets/RewardAsset.json: inviteRewards[0].rewardDetail.items[0].contentId: expected the id of an item "
          "that GameAssets/ItemAsset defines, found 7, which none has"}},
        {"services/store_prices.json",
         Replace("\"products\": {", R"("products": {"kessor.dragons.spare": {"title": "Spare", "price": "1.00"},)"),
         {"services/store_prices.json: products.kessor.dragons.spare: expected a product that a package of "
          "GameAssets/IAPPackageAsset sells, found none that does"}},
        {"GameAssets/IAPPackageAsset.json",
         Replace("\"datas\": [",
                 R"("datas": [{"id": 1019, "name": "Spare", "groupId": 1001, )"
                 R"("productId": "kessor.dragons.spare", "androidProductId": "kessor.dragons.spare"},)"),
         {R"(GameAssets/IAPPackageAsset.json: the package "Spare" (id 1019): expected its product )"
          R"("kessor.dragons.spare" in the price list services/store_prices.json, found none)"}},
        {"GameAssets/GameDefinitionAsset.json",
         Replace(R"("name": "Gem",)", R"("name": "Gem")"),
         {R"(GameAssets/GameDefinitionAsset.json: line 18, column 37: expected ',' or '}' after the value of "name", )"
          "found a text — a comma may be missing"}},
        {"GameAssets/GameDefinitionAsset.json",
         Replace(R"("currencies": [)", R"("currencies": [ // what the player holds)"),
         {"GameAssets/GameDefinitionAsset.json: line 16, column 19: JSON has no comments: remove the // and what "
          "follows it on the line"}},
        {"GameAssets/ThirdPartyConfig.json",
         [](const std::string&) { return std::string(); },
         {"GameAssets/ThirdPartyConfig.json: the file is empty"}},
        {"prefabs/hud/Top.json",
         Replace(R"("currencyId": 103)", R"("currencyId": 3000000000)"),
         {"prefabs/hud/Top.json > Gems: kessor.UICurrency: currencyId: expected a whole number of at most 2147483647, "
          "found 3000000000"}},
        {"ui/Button.json",
         Replace(R"("outlineWidth": 3)", R"("outlineWidht": 3)"),
         {R"(ui/Button.json > Label: Text: unknown field "outlineWidht")"},
         "outlineWidht"},
        {"scenes/Boot.json",
         Replace(R"("sceneName": "Title")", R"("sceneName": "Titel")"),
         {R"(scenes/Boot.json > BootLoader: SceneLoader: sceneName: expected the name of a scene (Boot, Gameplay, )"
          R"(Title), found "Titel", which no file scenes/NAME.json has)"}},
        {"GameAssets/GameDefinitionAsset.json",
         Replace(R"("id": 102)", R"("id": 103)"),
         {"GameAssets/GameDefinitionAsset.json: currencies[1].id: expected an id that no other record of the list "
          "has, found 103, which currencies[0] has too"}},
        {"popups/ChangePassword.json",
         Replace(R"("soundName": "Click")", R"("soundName": "Clik")"),
         {R"(ActionButton: clickSound.soundName: expected a sound of audio/General.json, found "Clik", which it has )"
          "not"}},
        {"GameAssets/NavigationAsset.json",
         Replace(R"("kessor.NavigationAsset")", R"("kessor.NavigationAsset", "navigationDatas": [{"id": 1, )"
                                                R"("name": "To the shop", "paths": [{"id": 2, "gameEventId": 7}]}])"),
         {"GameAssets/NavigationAsset.json: navigationDatas[0].paths[0].gameEventId: expected the id of a game event "
          "that GameAssets/GameDefinitionAsset defines, found 7, which none has"}},
    };
    for (const Mistake& mistake : mistakes) {
        // The rounds share the expectations below, so the first expected message is attached to
        // each failure to tell which mistake it belongs to.
        SCOPED_TRACE(mistake.said.front());
        Edit(mistake.file, mistake.edit);
        const std::vector<std::string> problems = FindProblems();
        for (const std::string& said : mistake.said) {
            // The problems may come in any order and with others among them; what matters is that
            // one of them contains the words.
            EXPECT_THAT(problems, testing::Contains(HasSubstr(said)));
        }
        // `Times(1)` fails also when the word appears in a second problem, which would mean that
        // one mistake was told twice.
        if (!mistake.once.empty()) EXPECT_THAT(problems, testing::Contains(HasSubstr(mistake.once)).Times(1));
        Quit();
        // The copy would otherwise stay in front of the shipped file, and the next round would
        // find this mistake as well as its own.
        Edit(mistake.file, [](std::string shipped) { return shipped; });
        // The errors logged in this round are expected and are dropped here, so that they do not
        // run into the next one.
        std::ignore = TakeAllErrors();
    }
}

// Each mistake of a file is named, not only its first, and each message says what to write instead.
TEST_F(Content, EachMistakeOfAFileIsNamedWithWhatToWriteInstead) {
    // A round may edit several files, as some mistakes exist only between two of them: a text with
    // a place to fill is wrong only where a label uses it without giving the value.
    struct Mistake {
        std::vector<std::pair<std::string, std::function<std::string(std::string)>>> edits;
        std::vector<std::string> said;
        /// A word that only one problem may name: the mistake is told once, where it is.
        std::string once;
    };
    // Builds little-endian UTF-16: the byte order mark FF FE, then a zero byte after each
    // character, so that `A` becomes 41 00. This holds for ASCII text. The braces append both
    // characters as a list, which keeps the zero that a C string would end at.
    const auto utf16 = [](const std::string& text) {
        std::string wide = "\xFF\xFE";
        for (const char c : text) wide.append({c, '\0'});
        return wide;
    };
    // The first round puts four mistakes into one file and expects four messages, so a reader that
    // stops at its first finding fails it. The broken JSON of later rounds is expected to be told
    // by line and column, or by the end of the file, as there is no record yet whose field could
    // be named.
    const std::vector<Mistake> mistakes = {
        {{{"scenes/Title.json",
           [](std::string text) {
               // Each `Replace` is run at once on the result of the one before, so the four
               // changes add up in one text, as four separate calls of `Edit` would not.
               text = Replace(R"("duration": 1.8)", R"("duraton": 1.8)")(text);
               text = Replace(R"("outlineWidth": 5)", R"("outlineWidht": 5)")(text);
               text = Replace(R"("components": {"Camera": {}})", R"("components": {"Camra": {}})")(text);
               // The misspelt child goes in front of the camera and so becomes children[0], the
               // place that the message names. The camera keeps its name, which the message about
               // its own mistake needs.
               return Replace(R"({"name": "Camera",)", R"({"nmae": "Spare"}, {"name": "Camera",)")(text);
           }}},
         {R"(scenes/Title.json > Canvas > Logo: TweenAnimation: unknown field "duraton")",
          R"(scenes/Title.json > Canvas > Tap: Text: unknown field "outlineWidht")",
          R"(scenes/Title.json > Camera: unknown component class "Camra")",
          R"(scenes/Title.json: children[0]: every child needs a "name")"}},
        {{{"GameAssets/GameDefinitionAsset.json", Replace(R"("type": "Hard")", R"("type": "Hadr")")}},
         {R"(GameAssets/GameDefinitionAsset.json: currencies[0].type: expected one of )",
          R"(GameAssets/GameDefinitionAsset.json: currencies[2].type: expected one of )"}},
        {{{"scenes/Title.json", Replace(R"("position": [0, -500])", R"("position": [0])")}},
         {R"(scenes/Title.json > Canvas > Tap: rect: position: expected a list of 2 numbers, found [0]: write it )"
          R"(as "position": [x, y])"}},
        {{{"GameAssets/GameDefinitionAsset.json",
           Replace("\"canEditName\": false\n    },", "\"canEditName\": false\n    ,")}},
         {"GameAssets/GameDefinitionAsset.json: line 9, column 5: expected a key in double quotes after the comma, "
          "found '{': a '}' may be missing to close the object before it"}},
        {{{"GameAssets/GameDefinitionAsset.json", Replace(R"("name": "Gem")", "\"name\": \u201CGem\u201D")}},
         {"GameAssets/GameDefinitionAsset.json: line 18, column 26: expected a text in straight double quotes, "
          "\"like this\", found the curly quote \u201C"}},
        {{{"GameAssets/GameDefinitionAsset.json", [](std::string text) { return text.substr(0, text.rfind(']')); }}},
         {"expected ']' to close a list, found the end of the file: a ']' is missing"}},
        {{{"services/store_prices.json", SetGemPrice(R"("1,99")")}},
         {R"(services/store_prices.json: products.kessor.dragons.gem1.price: expected an amount such as "1.99", )"
          R"(with "." before the cents and no currency sign, found "1,99")"}},
        {{{"texts/account.json", SetEmailInvalid("6")}},
         {R"(texts/account.json: TXT_EMAIL_INVALID: expected a text, or an object with a text per language such as )"
          R"({"en": "Free", "de": "Gratis"}, found 6)"}},
        {{{"texts/account.json", SetEmailInvalid(R"({"en": "That is not {what}.", "de": "Das ist nicht {was}."})")},
          {"scenes/Gameplay.json", AddToRebornLabel("", R"(, "LocalizedText": {"term": "TXT_EMAIL_INVALID"}, )"
                                                        R"("LocalizedParameters": {"values": {"what": "it"}})")}},
         {R"(texts/account.json: TXT_EMAIL_INVALID.de: expected only the places of its "en" text, {what}, found )"
          R"({was}, which it has not)"},
         "{was}"},
        {{{"cow_configs.csv", utf16}},
         {R"(cow_configs.csv: expected text in UTF-8, found UTF-16: save the file as UTF-8 (in a spreadsheet, as )"
          R"("CSV UTF-8"))"},
         "UTF"},
        {{{"cow_configs.csv", Replace("Level,Name,Location,", "Level,Name,Name,")}},
         {R"(cow_configs.csv: line 1: expected each column once, found the column "Name" 2 times in the header: the )"
          "game reads only the first",
          R"(cow_configs.csv: line 1: expected a column "Location", found none)"}},
        {{{"achievement_configs.csv", SetCell(3, "Active", "yes")}},
         {R"(achievement_configs.csv: line 3, column "Active": expected 0 or 1: 1 for an active row, 0 for one )"
          R"(switched off, found "yes", which the game reads as 0)"},
         "line 3"},
        {{{"sprites/icons/extra.png", [](const std::string&) { return std::string("\x89PNG"); }},
          {"prefabs/hud/Top.json", Replace(R"("sprite": "sprites/icons/gem")", R"("sprite": "sprites/icons/extra")")}},
         {R"(no such resource: "sprites/icons/extra": sprites are SVG files, such as sprites/icons/extra.svg, which )"
          "the build turns into pictures; found sprites/icons/extra.png, which is not read"}},
        {{{"GameAssets/GameDefinitionAsset.json", Replace(R"("id": 103, "name": "Gem")", R"("name": "Gem")")}},
         {"GameAssets/GameDefinitionAsset.json: currencies[0].id: expected the id by which saves and screens know "
          "this currency, such as \"id\": 104, found none"}},
    };
    for (const Mistake& mistake : mistakes) {
        SCOPED_TRACE(mistake.said.front());
        for (const auto& [file, edit] : mistake.edits) {
            const auto shipped = SourceFolder() / "_Game/Resources" / file;
            // A file that is not shipped, such as the PNG among the icons, starts from an empty
            // text, which its edit ignores.
            WriteResource(file, edit(std::filesystem::exists(shipped) ? ReadWholeFile(shipped) : std::string()));
        }
        const std::vector<std::string> problems = FindProblems();
        for (const std::string& said : mistake.said) {
            EXPECT_THAT(problems, testing::Contains(HasSubstr(said)));
        }
        if (!mistake.once.empty()) EXPECT_THAT(problems, testing::Contains(HasSubstr(mistake.once)).Times(1));
        Quit();
        for (const auto& [file, edit] : mistake.edits) {
            const auto shipped = SourceFolder() / "_Game/Resources" / file;
            // A file that was never shipped is left empty rather than removed. The file that
            // referred to it is put back in the same loop, so nothing refers to it from then on.
            WriteResource(file, std::filesystem::exists(shipped) ? ReadWholeFile(shipped) : std::string());
        }
        std::ignore = TakeAllErrors();
    }
}

TEST_F(Content, APlaceOfATextThatNothingFillsIsNamed) {
    UseGallery();
    // `Edit` reads from the game's resources, so the gallery's files need this version, which
    // reads from the gallery's own folder. It does not check that the words to replace are there;
    // if they were not, the expected problem would be missing and the test would fail on that.
    const auto edit = [this](const std::string& file, const std::string& from, const std::string& to) {
        WriteResource(file, ReplaceAll(ReadWholeFile(SourceFolder() / "Tests/Gallery" / file), from, to));
    };
    // With the key misspelt, the text's {count} has no value to fill it. The second edit is the
    // opposite case: the bar fills the places 0 to 2, and the format asks for a place 3.
    edit("widgets/Package.json", R"("values": {"count": "0"})", R"("values": {"cuont": "0"})");
    edit("scenes/ProgressBars.json", R"("textFormat": "{1:0}/{2}")", R"("textFormat": "{1:0}/{3}")");
    EXPECT_THAT(
        FindProblems(),
        testing::IsSupersetOf(
            {HasSubstr("widgets/Package.json > Stock: LocalizedText: term: expected a value for {count} in the "
                       "text of TXT_GALLERY_STOCK among the \"values\" of a LocalizedParameters beside it, found "
                       "none"),
             HasSubstr("ProgressBar: textFormat: expected places {0} to {2}, which are filled, found {3}, "
                       "which is not")}));
}

// A start on a copy of the shipped content with one mistake stops within a second on what the check says of it,
// once, though the game would first read the broken file much later or never; a tap on the title does not get past.
TEST_F(Content, EachMistakeStopsTheStartWithItsFileAndPlace) {
    struct Change {
        std::string file;
        std::function<std::string(std::string)> edit;
    };
    // Here each mistake has a single message, because the start is expected to tell exactly one
    // problem for it, even where it takes changes to two files.
    struct Mistake {
        std::vector<Change> changes;
        std::string said;
    };
    // The edit that misspells `text` relies on being given the whole field: character 0 is the
    // opening quote, so the four characters from 1 on are the name. The mistake in the e-mail text
    // needs two changes, the place {what} in the text and a label that shows the text without a
    // value for it.
    const std::vector<Mistake> mistakes = {
        {{{"GameAssets/GameSettings.json",
           Replace(R"(["http://127.0.0.1:3000/"])", R"({"url": "http://127.0.0.1:3000/"})")}},
         "GameAssets/GameSettings.json: ROOT_URLS: expected a list, found an object"},
        {{{"GameAssets/TutorialAsset.json",
           Replace(R"("kessor.TutorialAsset")", R"("kessor.TutorialAsset", /* none yet */)")}},
         "GameAssets/TutorialAsset.json: line 2, column 36: JSON has no comments"},
        {{{"audio/General.json", Replace(R"("sounds/sfx_button")", R"("sounds/sfx_buton")")}},
         R"(audio/General.json: sounds.Click.clips[0]: no such resource: "sounds/sfx_buton")"},
        {{{"popups/ChangePassword.json", Replace(R"("soundName": "Click")", R"("soundName": "Clik")")}},
         R"(clickSound.soundName: expected a sound of audio/General.json, found "Clik")"},
        {{{"services/FullScreenAd.json", Replace(R"("insets": [0, 0, 0, 0])", R"("insets": {"left": 0})")}},
         "services/FullScreenAd.json > Backdrop: rect: insets: expected a list of 4 numbers, found an object"},
        {{{"scenes/Boot.json", Replace(R"("sceneName": "Title")", R"("sceneName": "Titel")")}},
         R"(scenes/Boot.json > BootLoader: SceneLoader: sceneName: expected the name of a scene)"},
        {{{"GameAssets/GameDefinitionAsset.json", Replace(R"("id": 102)", R"("id": 103)")}},
         "GameAssets/GameDefinitionAsset.json: currencies[1].id: expected an id that no other record of the list has"},
        {{{"scenes/Gameplay.json", EditField({R"("name": "Reborn")", R"("name": "Label")", R"("Text": )"}, "text",
                                             [](std::string field) { return field.replace(1, 4, "txet"); })}},
         R"(scenes/Gameplay.json > Hud > Reborn > Label: Text: unknown field "txet")"},
        {{{"scenes/Title.json", SetTapLabel("text", R"("TXT_TAP")")}},
         "scenes/Title.json: /children[1]/children[1]/components/Text/text: no such term: TXT_TAP"},
        {{{"popups/ChangePassword.json", Replace(R"("TXT_PASSWORD_WRONG")", R"("TXT_PASSWORD_WRONK")")}},
         "popups/ChangePassword.json: /components/kessor.ChangePasswordPopup/passwordNotCorrectTerm: no such term: "
         "TXT_PASSWORD_WRONK"},
        {{{"texts/account.json", SetEmailInvalid(R"("That is not {what}.")")},
          {"scenes/Gameplay.json", AddToRebornLabel("", R"(, "LocalizedText": {"term": "TXT_EMAIL_INVALID"})")}},
         "scenes/Gameplay.json > Hud > Reborn > Label: LocalizedText: term: expected a value for {what} in the text of "
         "TXT_EMAIL_INVALID"},
        {{{"prefabs/hud/Top.json", Replace(R"("currencyId": 103)", R"("currencyId": 109)")}},
         "prefabs/hud/Top.json > Gems: kessor.UICurrency: currencyId: expected the id of a currency that "
         "GameAssets/GameDefinitionAsset defines, found 109, which none has"},
        {{{"GameAssets/RewardAsset.json",
           Replace(R"("kessor.RewardAsset")", R"("kessor.RewardAsset", "inviteRewards": [{"require": 1, )"
                                              R"("rewardDetail": {"items": [{"contentId": 7, "amount": 1}]}}])")}},
         "GameAssets/RewardAsset.json: inviteRewards[0].rewardDetail.items[0].contentId: expected the id of an item "
         "that GameAssets/ItemAsset defines, found 7, which none has"},
        {{{"GameAssets/NavigationAsset.json",
           Replace(R"("kessor.NavigationAsset")",
                   R"("kessor.NavigationAsset", "navigationDatas": [{"id": 1, )"
                   R"("name": "To the shop", "paths": [{"id": 2, "gameEventId": 7}]}])")}},
         "GameAssets/NavigationAsset.json: navigationDatas[0].paths[0].gameEventId: expected the id of a game event "
         "that GameAssets/GameDefinitionAsset defines, found 7, which none has"},
        {{{"services/store_prices.json",
           Replace("\"products\": {", R"("products": {"kessor.dragons.spare": {"title": "Spare", "price": "1.00"},)")}},
         "services/store_prices.json: products.kessor.dragons.spare: expected a product that a package of "
         "GameAssets/IAPPackageAsset sells, found none that does"},
    };
    for (const Mistake& mistake : mistakes) {
        SCOPED_TRACE(mistake.said);
        // The changes of one mistake must be to different files, as each call of `Edit` begins
        // from the shipped text and would undo an earlier change to the same file.
        for (const Change& change : mistake.changes) Edit(change.file, change.edit);
        EXPECT_TRUE(StartsAndStopsWithinASecond()) << "the start went on for a second";
        // `ElementsAre` with one matcher demands exactly one failure, so a second message about
        // the same mistake fails the test even if the first is right.
        EXPECT_THAT(App().StartFailures(), testing::ElementsAre(HasSubstr(mistake.said)));
        // The log must hold the same messages, in the same order and no others. This is why the
        // round ends by taking whatever was logged after this point: an error left over would
        // spoil the comparison of the next round.
        EXPECT_THAT(TakeAllErrors(), testing::ElementsAreArray(App().StartFailures()));
        Quit();
        for (const Change& change : mistake.changes) Edit(change.file, [](std::string shipped) { return shipped; });
        std::ignore = TakeAllErrors();
    }
}

// A start on one of these mistakes stops within a second, with the words of the check.
TEST_F(Content, AStartStopsOnAMistakeWithWhatToWriteInstead) {
    struct Mistake {
        std::string file;
        std::function<std::string(std::string)> edit;
        std::string said;
    };
    // The messages are cut short where the rest adds nothing to the case, since the expectation
    // looks for a part of the failure. The broken amount and the bad term are put in through the
    // field setters, so these rounds do not depend on the price or the words that the files hold
    // now.
    const Mistake mistakes[] = {
        {"texts/account.json", SetEmailInvalid("6"),
         "texts/account.json: TXT_EMAIL_INVALID: expected a text, or an object with a text per language"},
        {"texts/account.json", SetEmailInvalid(R"({"en": "That is {what}.", "de": "Das ist {was}."})"),
         R"(texts/account.json: TXT_EMAIL_INVALID.de: expected only the places of its "en" text, {what}, found )"
         R"({was}, which it has not)"},
        {"GameAssets/GameDefinitionAsset.json", Replace(R"("id": 103, "name": "Gem")", R"("name": "Gem")"),
         "GameAssets/GameDefinitionAsset.json: currencies[0].id: expected the id by which saves and screens know"},
        {"GameAssets/GameDefinitionAsset.json", Replace(R"("name": "Gem")", "\"name\": \u201CGem\u201D"),
         "GameAssets/GameDefinitionAsset.json: line 18, column 26: expected a text in straight double quotes"},
        {"services/store_prices.json", SetGemPrice(R"("1,99")"),
         R"(services/store_prices.json: products.kessor.dragons.gem1.price: expected an amount such as "1.99")"},
        {"scenes/Gameplay.json", AddToRebornLabel(R"(, "size": [40])"),
         "scenes/Gameplay.json > Hud > Reborn > Label: Text: size: expected a number, found [40]"},
        {"achievement_configs.csv", SetCell(2, "Active", "yes"),
         R"(achievement_configs.csv: line 2, column "Active": expected 0 or 1)"},
    };
    for (const Mistake& mistake : mistakes) {
        SCOPED_TRACE(mistake.said);
        Edit(mistake.file, mistake.edit);
        EXPECT_TRUE(StartsAndStopsWithinASecond()) << "the start went on for a second";
        // `Contains` allows other failures beside the one expected, unlike the test before, which
        // demands a single one.
        EXPECT_THAT(App().StartFailures(), testing::Contains(HasSubstr(mistake.said)));
        Quit();
        Edit(mistake.file, [](std::string shipped) { return shipped; });
        std::ignore = TakeAllErrors();
    }
}

// A start on a table that does not fit stops before the title takes a tap, with the words of the check, each mistake
// told once for its one reason and not again for what follows from it.
TEST_F(Content, AStartOnATableThatDoesNotFitStopsAtTheTitle) {
    struct Mistake {
        std::string file;
        std::function<std::string(std::string)> edit;
        std::string said;
    };
    // The four cases break a table at different depths: one value outside its range, one row with
    // a comma too many (13 fields for 12 columns), one header with the wrong separator, and a file
    // with no header at all.
    const Mistake mistakes[] = {
        {"cow_configs.csv", SetCell(6, "CostGold", "-1037.1"),
         R"(cow_configs.csv: line 6, column "CostGold": )" + priceRule + "-1037.1"},
        {"cow_configs.csv", SetCell(4, "Name", "Puddle, the hopper"),
         "cow_configs.csv: line 4: expected 12 fields, one for each column of the header"},
        {"upgrade_configs.csv", Replace(",", ";"),
         "upgrade_configs.csv: line 1: expected the columns separated by commas, found them separated by semicolons"},
        {"iap_configs.csv", [](const std::string&) { return std::string(); }, "iap_configs.csv: the file is empty"},
    };
    for (const Mistake& mistake : mistakes) {
        SCOPED_TRACE(mistake.said);
        Edit(mistake.file, mistake.edit);
        Start();
        // An assertion rather than an expectation, as it ends the test: the lines below take the
        // first failure with `front`, which an empty list does not have.
        ASSERT_TRUE(RunUntil([&] { return !App().StartFailures().empty(); }, 1));
        // The start has already stopped, and half a second more gives any follow-up message time
        // to arrive. The exact lists below would then show it as one too many.
        RunSeconds(0.5);
        // The message has to begin with the table's name, so nothing may be put in front of it,
        // such as the name of a file that merely uses the table.
        EXPECT_THAT(App().StartFailures(), testing::ElementsAre(testing::StartsWith(mistake.said)));
        EXPECT_THAT(TakeAllErrors(), testing::ElementsAre(App().StartFailures().front()));
        // The tap comes after the failure is known, and two seconds are enough for a change of
        // scene to show. The scene must still be the title, so a stopped start cannot be tapped
        // away.
        Tap({0, 0});
        RunSeconds(2);
        EXPECT_EQ(Scene::Name(), "Title") << "the title took a tap";
        Quit();
        Edit(mistake.file, [](std::string shipped) { return shipped; });
    }
}

// Content that every reader takes but that would play broken: a sound that does not read, which left the start
// waiting, and the rules that hold between a file and the tables or other files. Each is named by the check and stops
// the start, and a start that stops at the title's check never took input.
TEST_F(Content, ContentThatWouldPlayBrokenIsNamedAndStopsTheStart) {
    struct Mistake {
        std::string file;
        std::function<std::string(std::string)> edit;
        std::string said;
    };
    // Two ways to spoil a binary file. The first gives 3000 equal bytes, which have the length of
    // a file but not its form. The second keeps the first 300 bytes, so a picture still opens with
    // the signature and header of a PNG, and only reading it to the end shows that it is cut.
    const auto garbage = [](const std::string&) { return std::string(3000, '\x5a'); };
    const auto cut = [](const std::string& whole) { return whole.substr(0, 300); };
    // Levels count from 0 but templates and pictures from 1: level 6 needs `PetObject_7`, and the
    // 23 levels need pictures 1 to 23, so ending the series at 22 leaves the last dragon without
    // one. The two cases of `OpenTrophies` are the two halves of one rule: a view that awaits an
    // event nobody raises, and a button that raises an event nobody awaits. Each therefore has to
    // stand alone in its round.
    const Mistake mistakes[] = {
        {"sounds/collect_start.ogg", [](const std::string&) { return std::string(); },
         "sounds/collect_start.ogg: expected Ogg Vorbis sound"},
        {"sounds/snd_ingame_touch_cow.ogg", garbage, "sounds/snd_ingame_touch_cow.ogg: expected Ogg Vorbis sound"},
        {"sprites/icons/gem.png", garbage, "sprites/icons/gem.png: expected a PNG picture, whole"},
        {"sprites/icons/coin.half.png", cut, "sprites/icons/coin.half.png: expected a PNG picture, whole"},
        {"scenes/Gameplay.json", Replace(R"("@prefabs/field/dragons/PetObject_7",)", ""),
         "scenes/Gameplay.json > Pools > DragonPool: GameObjectPool: m_samples: expected a template PetObject_7 for "
         "the dragons of level 6, found none"},
        {"prefabs/parts/DragonPictures.json", Replace(R"("last": 23)", R"("last": 22)"),
         "prefabs/PetShopEntry.json: PetShopEntry: m_dragonPictures: expected a picture for each of the 23 dragon "
         "levels, numbered 1 to 23, found none numbered 23"},
        {"cow_configs.csv", SetCell(6, "Name", ""),
         R"(cow_configs.csv: line 6, column "Name": expected the name of a dragon)"},
        {"scenes/Title.json", SetTapLabel("size", "-56"),
         "scenes/Title.json > Canvas > Tap: Text: size: expected a size above 0 and no more than 256, found -56"},
        {"scenes/Title.json", SetTapLabel("size", "56000"),
         "scenes/Title.json > Canvas > Tap: Text: size: expected a size above 0 and no more than 256, found 56000"},
        {"texts/account.json", SetEmailInvalid(R"({"en": "", "de": "Keine Adresse."})"),
         R"(texts/account.json: TXT_EMAIL_INVALID: expected a text in "en", the language that the others fall back )"
         "to, found an empty one"},
        {"scenes/Title.json", SetTapLabel("text", R"("TXT_EMAIL_INVALID")"),
         "scenes/Title.json > Canvas > Tap: Text: text: expected the words to show, or a LocalizedText beside it for "
         "a term, found the term TXT_EMAIL_INVALID"},
        {"prefabs/AchievementPopup.json",
         Replace(R"({"name": "Back", "components": {"Button": {"onClick": [{"call": "Hide"}]}}})",
                 R"({"name": "Back", "components": {"Button": {"onClick": [{"call": "Hide"}]}}}, )"
                 R"({"name": "Trophies", "components": {"View": {"showOn": ["OpenTrophies"]}}})"),
         "prefabs/AchievementPopup.json > Panel > Trophies: View: showOn: expected a game event that a button or a "
         "trigger raises, found \"OpenTrophies\", which none does"},
        {"prefabs/AchievementUnlocked.json",
         Replace(
             R"("Button": {"onClick": [{"call": "OnClicked"}]},)",
             R"("Button": {"onClick": [{"call": "OnClicked"}]}, "ActionButton": {"gameEvents": ["OpenTrophies"]},)"),
         "prefabs/AchievementUnlocked.json: ActionButton: gameEvents: expected a game event that a view or a listener "
         "awaits, found \"OpenTrophies\", which none does, and 1 more place names it"},
    };
    // `FindProblems` clears the first scene at the end of each round, so its name is kept here and
    // set again before the next start.
    const std::string firstScene = setup.firstScene;
    for (const Mistake& mistake : mistakes) {
        SCOPED_TRACE(mistake.said);
        // The pictures read by the game are PNG files that the build makes from SVG sources, so
        // the whole ones to spoil lie in the build folder. Other files are taken from the sources.
        const std::filesystem::path shipped = mistake.file.starts_with("sprites/")
                                                  ? BuildFolder() / "Resources" / mistake.file
                                                  : SourceFolder() / "_Game/Resources" / mistake.file;
        const std::string original = ReadWholeFile(shipped);
        WriteResource(mistake.file, mistake.edit(original));
        setup.firstScene = firstScene;
        Start();
        const bool inTime = RunUntil([this] { return !App().StartFailures().empty(); }, 1);
        // A start may stop before it reaches the title, and then there is nothing to tap. If the
        // title shows, the tap must not lead into play, which the expectation on the scene's name
        // checks.
        if (Scene::Name() == "Title") {
            Tap({0, 0});
            RunSeconds(1);
        }
        EXPECT_TRUE(inTime) << "the start went on for a second";
        EXPECT_EQ(Scene::Name() == "Gameplay", false) << "the tap went into play";
        // Stopping is not enough: the program must also not report itself ready for input, which
        // something that waits for the start to finish would take for success.
        EXPECT_FALSE(App().IsInteractive()) << "a start that stopped was told as one that takes input";
        EXPECT_THAT(App().StartFailures(), testing::Contains(HasSubstr(mistake.said)));
        Quit();
        std::ignore = TakeAllErrors();
        // The spoiled copy is still in place, so the content check now meets the same mistake and
        // must use the same words as the start. It starts the program again, hence the `Quit`
        // before it and the second one after it.
        EXPECT_THAT(FindProblems(), testing::Contains(HasSubstr(mistake.said)));
        Quit();
        std::ignore = TakeAllErrors();
        // Written from the text read at the top of the round, because `Edit` looks only in the
        // source folder, where the built pictures are not.
        WriteResource(mistake.file, original);
    }
}

// The build rasterises each picture at the width and height of its file; a view box of another size would draw it
// larger or smaller than it was drawn, so the build refuses it and names the file.
TEST(Sprites, APictureWhoseSizeIsNotItsViewBoxFailsTheBuild) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "rasterise-test";
    // Clears what an earlier run that broke off may have left; an old ring.png would otherwise
    // satisfy the expectation that the first build made one.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "in");
    // Writes the picture with the given size, runs the script on the folder, and gives the exit
    // status together with what was printed.
    const auto build = [&](std::string_view size) {
        WriteWholeFile(folder / "in/ring.svg",
                       fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {} viewBox="0 0 80 80">)"
                                   R"(<circle cx="40" cy="40" r="30" fill="#fff"/></svg>)",
                                   size));
        // `2>&1` joins the error output to the normal output, since `popen` reads only the latter
        // and the message about the size may be on either. The single quotes keep a path with
        // spaces in one piece.
        const std::string command =
            fmt::format("python3 '{}' '{}' '{}' 2>&1", (SourceFolder() / "Tools/rasterise_sprites.py").string(),
                        (folder / "in").string(), (folder / "out").string());
        FILE* pipe = popen(command.c_str(), "r");
        std::string said;
        // The output is read to its end before `pclose`, which waits for the script and gives its
        // status. A long line arrives in pieces of at most 511 characters, and appending them
        // joins it again. If the pipe could not be opened, the loop does not run and the status is
        // -1, which counts as a failed build.
        for (char line[512]; pipe && std::fgets(line, sizeof line, pipe);) said += line;
        return std::pair(pipe ? pclose(pipe) : -1, said);
    };
    EXPECT_EQ(build(R"(width="80" height="80")").first, 0);
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "out/ring.png"));
    // At 240 for a view box of 80 the ring would be drawn three times as large. The input has the
    // same name as in the first build, so the size is the one thing that differs between success
    // and failure.
    const auto [status, said] = build(R"(width="240" height="240")");
    EXPECT_NE(status, 0);
    EXPECT_THAT(said, HasSubstr("ring.svg: error: width and height 240 x 240 must match the viewBox's 80 x 80"));
    std::filesystem::remove_all(folder);
}

using Frames = std::vector<std::array<std::int16_t, 2>>;

// The filters and the length of a tenth of a second are worked out from this rate, so the decoded
// sounds must have it too. As a double it also keeps the divisions below from being cut to whole
// numbers.
constexpr double frameRate = 44100;

// The two sections of a loudness meter's weighting, {b0, b1, b2, a0, a1, a2}: a lift of 4 dB above about 1.7 kHz,
// then a high-pass at 38 Hz.
std::array<std::array<double, 6>, 2> EarWeighting() {
    // The tangent makes up for the way a digital filter bends the frequency scale, so that the
    // corner lands on the intended frequency at this rate. `k`, `shelf`, `lift` and `q` belong to
    // the first section, `h` and `r` to the second.
    const double k = std::tan(std::numbers::pi * 1681.974450955533 / frameRate);
    const double shelf = std::pow(10, 3.999843853973347 / 20), lift = std::pow(shelf, 0.4996667741545416);
    const double q = 0.7071752369554196;
    const double h = std::tan(std::numbers::pi * 38.13547087602444 / frameRate), r = 0.5003270373238773;
    // The first section leaves a0 undivided, while the second is already divided through and has
    // an a0 of 1; the caller divides by a0 in both cases. At 0 Hz the first section's b and a
    // terms each add up to 4k², a gain of 1, and at the top of the range its gain is `shelf`,
    // about 1.585 or 4 dB. The second section's 1, -2, 1 add up to 0, so a constant offset in a
    // sound does not count as loudness.
    return {{{shelf + lift * k / q + k * k, 2 * (k * k - shelf), shelf - lift * k / q + k * k, 1 + k / q + k * k,
              2 * (k * k - 1), 1 - k / q + k * k},
             {1, -2, 1, 1, 2 * (h * h - 1) / (1 + h / r + h * h), (1 - h / r + h * h) / (1 + h / r + h * h)}}};
}

/// The loudness, in LUFS, of the loudest tenth of a second, as the mean of the channels' power.
double LoudestTenth(const Frames& frames) {
    const auto weighting = EarWeighting();
    // There is one more entry than there are frames, and the first stays 0. After the running sum
    // below, entry i holds the energy of the first i frames, and any window is the difference of
    // two entries.
    std::vector<double> energy(frames.size() + 1);
    for (const int side : {0, 1}) {
        // Declared inside the loop over the sides, so the right channel starts from silence and
        // not from the end of the left one.
        std::array<std::array<double, 4>, 2> state{}; // x[n-1], x[n-2], y[n-1], y[n-2] per section
        for (std::size_t i = 0; i < frames.size(); ++i) {
            // Brings a 16-bit sample into the range from -1 to just below 1, so the result is
            // relative to full scale.
            double value = frames[i][side] / 32768.0;
            for (int section = 0; section < 2; ++section) {
                const auto& [b0, b1, b2, a0, a1, a2] = weighting[section];
                auto& [x1, x2, y1, y2] = state[section];
                const double out = (b0 * value + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2) / a0;
                // Each exchange stores the new value and hands the old one on, which shifts the
                // history by one frame. The names are references into `state`, so the history
                // lasts to the next frame.
                x2 = std::exchange(x1, value);
                y2 = std::exchange(y1, out);
                // The output of the lift is the input of the high-pass; after both, `value` is the
                // weighted sample.
                value = out;
            }
            // Half of each channel's power adds up to the mean of the two, so a sound that is
            // equal on both sides measures the same as either side alone.
            energy[i + 1] += value * value / 2;
        }
    }
    std::partial_sum(energy.begin(), energy.end(), energy.begin());
    // A tenth of a second is 4410 frames. A shorter sound gets one window of its whole length, as
    // a longer one would reach before the first entry.
    const std::size_t window = std::min(frames.size(), static_cast<std::size_t>(frameRate / 10));
    double loudest = 0;
    for (std::size_t end = window; end < energy.size(); ++end) {
        loudest = std::max(loudest, energy[end] - energy[end - window]);
    }
    // The division is by the full 4410 frames even for a shorter sound, which counts the rest of
    // the tenth as silence: a click of a few frames is not rated as if it lasted. An energy of
    // 44.1 in the window is a mean power of 0.01, which gives -0.691 - 20 = -20.691.
    return -0.691 + 10 * std::log10(loudest / static_cast<double>(frameRate / 10));
}

/// The 99th percentile of a channel's `order`-th differences: how far the signal commonly moves from frame to frame.
double CommonChange(const Frames& frames, int side, int order) {
    std::vector<double> changes;
    // Starts at `order`, the first frame that has enough frames before it. For the samples 0, 10,
    // 30 the first order gives 10 and 20, and the second gives 10, the change between those two
    // steps. The samples widen to int before the subtraction, so a jump across the full range does
    // not overflow.
    for (auto i = static_cast<std::size_t>(order); i < frames.size(); ++i) {
        const double step = frames[i][side] - frames[i - 1][side];
        changes.push_back(std::abs(order == 1 ? step : step - (frames[i - 1][side] - frames[i - 2][side])));
    }
    // With 200 changes this is index 198, the second largest, so the few sharpest moves do not set
    // the measure. There must be at least one change, as the value at this place is read below.
    const auto at = changes.begin() + static_cast<std::ptrdiff_t>(changes.size() * 99 / 100);
    // Puts the value that belongs at this index there without sorting the rest, which matters for
    // over a million frames.
    std::nth_element(changes.begin(), at, changes.end());
    return *at;
}

/// Every shipped sound, decoded as the device hears it.
class SoundContent : public EngineTest {
protected:
    static std::map<std::string, Frames> Decode(std::string_view folder) {
        // The dummy driver lets the sounds be decoded on a machine without a sound device. The
        // variable is set only while the output is made, so it does not linger for later tests in
        // the same process. The output itself is held until the function returns, and so through
        // the decoding.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        const auto output = MakeSdlAudioOutput();
        unsetenv("SDL_AUDIODRIVER");
        std::map<std::string, Frames> sounds;
        for (const std::string& path : Resources::List(folder, ".ogg")) {
            sounds[path] = DecodeSdlSound(Resources::Load<AudioClip>(path)->File());
            // A sound that gives no frames is named here but stays in the map, so callers must be
            // ready for an empty list.
            EXPECT_FALSE(sounds[path].empty()) << path;
        }
        return sounds;
    }

    // The larger of the two channels' highest values, without sign. `abs` works on the sample
    // widened to int, so the lowest sample, -32768, gives 32768 and does not overflow.
    static int Peak(const Frames& frames) {
        int peak = 0;
        for (const auto& frame : frames) peak = std::max({peak, std::abs(frame[0]), std::abs(frame[1])});
        return peak;
    }

    // -1 dBFS, and -60 dBFS for the first and last frame of an effect, where a step would click.
    static constexpr int ceiling = 29205;
    // 32768 × 10^(-60/20) is 32.8, rounded to 33. The ceiling above comes about in the same way:
    // 32768 × 10^(-1/20) is 29204.5, rounded to 29205.
    static constexpr int edge = 33;
};

TEST_F(SoundContent, EffectsStayBelowTheCeilingStartAndEndSilentAndTapsAndCoinsAreTheQuietest) {
    // Marks the sounds that play again and again, by their resource paths without the ".ogg". A
    // new sound counts as one of the others until it is added here, and is then part of what the
    // frequent ones must stay below.
    const auto frequent = [](const std::string& path) {
        return path == "sounds/sfx_button" || path == "sounds/snd_ingame_touch_cow" ||
               path == "sounds/snd_ingame_coin_spawn" || path == "sounds/collect_arrive" ||
               path.starts_with("sounds/snd_ingame_cow_poop_");
    };
    // Pairs compare by loudness first, so `max` and `min` choose by it, and the path comes along
    // for the message. The starting values lie at the far ends, so that a measured sound takes
    // their place.
    std::pair<double, std::string> loudestFrequent{-99, ""}, quietestOther{0, ""};
    for (const auto& [path, frames] : Decode("sounds")) {
        // `Decode` has already reported an empty sound, and `front` and `back` below need at least
        // one frame.
        if (frames.empty()) continue;
        EXPECT_LT(Peak(frames), ceiling) << path;
        // Builds a short list of just the first and last frame, so that `Peak` can judge both ends
        // and both channels at once.
        EXPECT_LE(Peak({frames.front(), frames.back()}), edge) << path;
        const std::pair loudness{LoudestTenth(frames), path};
        if (frequent(path)) {
            loudestFrequent = std::max(loudestFrequent, loudness);
        } else {
            quietestOther = std::min(quietestOther, loudness);
        }
    }
    // Compares the extremes of the two groups: if the loudest frequent sound is below the quietest
    // other, each frequent one is below each of the others.
    EXPECT_LT(loudestFrequent.first, quietestOther.first)
        << loudestFrequent.second << " is louder than " << quietestOther.second;
}

TEST_F(SoundContent, MusicLoopsForHalfAMinuteAndJoinsWithoutAClick) {
    const auto music = Decode("music");
    EXPECT_EQ(music.size(), 2);
    for (const auto& [path, frames] : music) {
        // Half a minute is 30 × 44100 = 1,323,000 frames. It is an assertion because the lines
        // below read the last two frames and take percentiles, which a sound with no frames could
        // not give.
        ASSERT_GE(frames.size(), 30 * frameRate) << path;
        EXPECT_LT(Peak(frames), ceiling) << path;
        // Across the seam the signal moves, and bends, no more than it commonly does from one frame to the next.
        const std::size_t last = frames.size() - 1;
        // When the piece loops, its first frame follows its last. If it ends on 80, 100 and begins
        // on 118, the step is 18 and the step before it was 20, so the bend is -2: the line runs
        // on almost straight. A large step is heard as a click, and so can a sudden change of
        // direction be, even when the step is small. The limits come from the same piece and
        // channel, so a quiet piece is held to a smaller step than a lively one.
        for (const int side : {0, 1}) {
            const double step = frames[0][side] - frames[last][side];
            const double bend = step - (frames[last][side] - frames[last - 1][side]);
            EXPECT_LE(std::abs(step), CommonChange(frames, side, 1)) << path;
            EXPECT_LE(std::abs(bend), CommonChange(frames, side, 2)) << path;
        }
    }
}

/// Every record that data can name, as it is made, must read back from what it writes. Components are left to the
/// content above: most cannot stand without the parts that a template gives them.
TEST_F(Content, EveryRecordReadsBackWhatItWrites) {
    UseGallery();
    setup.firstScene.clear();
    Start();
    std::vector<std::string> problems;
    for (const std::string& name : Types::AllNames()) {
        const auto made = Types::Create(name);
        // Created here only to learn its kind; a component is passed over before anything is
        // written from it.
        if (dynamic_cast<Component*>(made.get())) continue;
        try {
            const std::string written = ToJson(*made).ToString();
            // Reading goes into a second, fresh record, and the two written texts are compared.
            // This needs no comparison operator on the records, and a field that is written but
            // not read back shows as soon as its value differs from that of a fresh record.
            const auto reread = Types::Create(name);
            ReadJson(JsonValue::Parse(written), *reread, Strictness::Authored, name);
            if (ToJson(*reread).ToString() != written) problems.push_back(name + " changed");
        } catch (const DataError& error) {
            // The refusal is collected and the loop goes on, so one record that cannot be read
            // does not hide those after it. The name passed to `ReadJson` opens the message, as in
            // "StorePrices: unlisted.price", and tells which record it was.
            problems.emplace_back(error.what());
        }
    }
    // Two are refused as content until a designer fills them in.
    EXPECT_THAT(problems, testing::UnorderedElementsAre("StorePrices: unlisted.price: expected an amount such as "
                                                        "\"1.99\", with \".\" before the cents and no currency sign, "
                                                        "found \"\"",
                                                        "kessor.LuckyBoxesDetail: expected nine boxes"));
}

} // namespace
} // namespace platform
