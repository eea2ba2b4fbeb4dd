/*
 * Writes small text tables and checks how a term becomes displayed text: lookup by language, the
 * choice between a resource table and a newer copy in the data folder, and the refresh of a label.
 * Language and update permission are set through static calls, so the steps of a test build on
 * those before them.
 */
#include "Platform/Localization/Localization.h"

#include "Platform/Canvas/Text.h"
#include "Platform/Localization/LocalizedText.h"
#include "Tests/Support/Fixtures.h"

namespace platform {
namespace {

struct LocalizationTest : EngineTest {
    LocalizationTest() {
        WriteResource("texts/first.json", R"({"TEST_LEFT": {"en": "{count} left {0}", "de": "Noch {count}"}})");
        WriteResource("texts/second.json", R"({"TEST_PLAIN": "Plain"})");
    }
};

TEST_F(LocalizationTest, TablesMergeAndFallBackToEnglish) {
    EXPECT_EQ(Localization::Translate("TEST_LEFT", {.language = "de"}), "Noch {count}");
    Localization::SetLanguage("de");
    // The unknown language is ignored and de stays in force. TEST_PLAIN has no German text, so its
    // one plain string is returned.
    Localization::SetLanguage("unknown");
    EXPECT_EQ(Localization::CurrentLanguage(), "de");
    EXPECT_EQ(Localization::Translate("TEST_PLAIN"), "Plain");
    EXPECT_EQ(Localization::TryTranslate("TEST_MISSING"), std::nullopt);
}

TEST_F(LocalizationTest, ANewerTableNeedsPermission) {
    WriteFile(setup.dataFolder / "texts/second.json", R"({"TEST_PLAIN": "Newer"})");
    EXPECT_EQ(Localization::Translate("TEST_PLAIN"), "Plain");
    // From here the copy in the data folder counts, without a restart, because the callback agrees
    // to it.
    Localization::SetUpdatePermission([](const std::string&) { return true; });
    EXPECT_EQ(Localization::Translate("TEST_PLAIN"), "Newer");
}

TEST_F(LocalizationTest, LabelsFollowTheLanguageAndTheirParameters) {
    const auto object = Build(R"({"rect": {}, "components":
        {"Text": {}, "LocalizedText": {"term": "TEST_LEFT"}, "LocalizedParameters": {}}})");
    object->Get<LocalizedParameters>()->SetParameterValue("count", "3");
    EXPECT_EQ(object->Get<Text>()->GetText(), "3 left {0}");
    Localization::SetLanguage("de");
    EXPECT_EQ(object->Get<Text>()->GetText(), "Noch 3");
    object->Get<LocalizedText>()->SetEnabled(false);
    Localization::SetLanguage("en");
    // A disabled LocalizedText no longer follows the language, so the label keeps its last German
    // text.
    EXPECT_EQ(object->Get<Text>()->GetText(), "Noch 3");
}

TEST(RightToLeftTest, TurnsWordsRoundButNotNumbersOrTags) {
    EXPECT_EQ(Localization::FixRightToLeft("\u05d0\u05d1 12\nplain"), "12 \u05d1\u05d0\nplain");
    EXPECT_EQ(Localization::FixRightToLeft("<color=red>\u05d0\u05d1</color>"), "<color=red>\u05d1\u05d0</color>");
    // The same letter twice gives two shapes: reversed for display, the final form stands first
    // and the initial form last.
    EXPECT_EQ(Localization::FixRightToLeft("\u0628\u0628"), "\ufe90\ufe91");
}

} // namespace
} // namespace platform
