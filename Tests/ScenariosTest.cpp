/*
 * Turns each scenario script in the source folder into a test of its own, and checks that the
 * player reports bad steps usefully. The scripts are listed when the tests are registered, so a
 * new one is picked up without a rebuild. The ScenarioPlayer tests feed short scripts from memory
 * to a harness of their own.
 */
#include "Platform/Core/Strings.h"
#include "Tests/Support/Fixtures.h"
#include "Tests/Support/Scenario.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

std::filesystem::path ScenarioFolder() {
    return SourceFolder() / "Tests/Scenarios";
}

std::vector<std::string> ScenarioNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(ScenarioFolder())) {
        if (entry.path().extension() == ".scenario") names.push_back(entry.path().stem().string());
    }
    // A directory is listed in no fixed order; sorting keeps the order of the tests stable.
    std::ranges::sort(names);
    return names;
}

class ScenarioFile : public ProgramTest, public testing::WithParamInterface<std::string> {};

TEST_P(ScenarioFile, Plays) {
    const std::filesystem::path file = ScenarioFolder() / (GetParam() + ".scenario");
    std::ifstream script(file);
    ASSERT_TRUE(script.is_open());
    if (const auto failure = PlayScenario(*this, script, std::cout)) {
        // Reports the failure at the script's own line instead of a line in this file.
        ADD_FAILURE_AT(file.c_str(), failure->line) << failure->problem;
    }
}

// GoogleTest allows no hyphens in test names. Two scripts that differ only in "-" and "_" would
// get the same name, which it refuses.
INSTANTIATE_TEST_SUITE_P(Scenarios, ScenarioFile, testing::ValuesIn(ScenarioNames()),
                         [](const auto& info) { return platform::ReplaceAll(info.param, "-", "_"); });

TEST(ScenarioPlayer, NamesTheLineThatFailsAndWhy) {
    const std::pair<std::string, std::string> cases[] = {
        {"jump", "no such step"},
        {"tap 1", "2 number"},
        {"wait soon", "not a number"},
        {"expect Unicorn", "Controls"},
        {"press Unicorn", "Nothing on"},
        {"press Background", "is covered by"},
        {"scene Nowhere", "logged: "},
        {"gallery", "must come before"},
        {"expect {{cow_configs 99 Name}}", "cow_configs has no row 99"},
        {"expect {{cow_configs -1 Name}}", "cow_configs has no row -1"},
        {"expect {{cow_configs 0 Nmae}}", "has no column \"Nmae\""},
        {"expect {{cow_configs 0 Name + 1}}", "no sum of numbers"},
        {"expect {{cow_configs 0}}", "names no table cell"},
        {"expect {{price kessor.unknown}}", "no price for kessor.unknown"},
        {"expect {{cow_configs 0 Name", "has no \"}}\""},
    };
    for (const auto& [step, problem] : cases) {
        Harness harness;
        std::istringstream script("gallery\n\n# A comment\nscene Controls\n" + step + "\nwait 1\n");
        const ScenarioFailure failure = PlayScenario(harness, script, std::cout).value_or(ScenarioFailure());
        EXPECT_EQ(failure.line, 5) << step;
        EXPECT_THAT(failure.problem, testing::HasSubstr(problem));
    }
}

// A screen copied in as the first step stays once the start has moved on, as a designer who wants to look at it
// expects.
TEST(ScenarioPlayer, AScreenShownFirstStaysWhenTheStartMovesOn) {
    Harness harness;
    std::istringstream script(
        "show prefabs/StatsPopup\nwait 3\nexpect {{text prefabs/StatsPopup Panel/Ribbon/Title}}\n");
    const auto failure = PlayScenario(harness, script, std::cout);
    // The message is evaluated only when the expectation fails, so failure is dereferenced only
    // when it holds a value.
    EXPECT_FALSE(failure) << failure->problem;
}

} // namespace
