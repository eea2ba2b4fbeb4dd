/*
 * Describes the program to its host and checks its data. GameSetup only fills in a record: the
 * preparations are stored as functions and not called there. CheckGameContent does its work at
 * once and joins the findings of four checks into one list without repeats.
 */
#include "_Game/Scripts/Program.h"

#include "Platform/Scene/ContentCheck.h"
#include "Platform/Services/Local/LocalServices.h"
#include "_Core/Scripts/Definitions/DefinitionCheck.h"
#include "_Core/Scripts/Foundation/Profiles.h"
#include "_Core/Scripts/FrameworkTypes.h"
#include "_Game/Scripts/ContentRules.h"
#include "_Game/Scripts/GameTypes.h"
#include "_Game/Scripts/Gameplay/DataConfigMrg.h"
#include "_Game/Scripts/ScreenTypes.h"

platform::ApplicationSetup GameSetup() {
    platform::ApplicationSetup setup;
    setup.productName = "Kessor Dragons";
    setup.identifier = "com.kessor.dragons";
    setup.version = KESSOR_VERSION;
    setup.preparations.emplace_back(platform::ProvideLocalServices);
    setup.preparations.emplace_back(kessor::RegisterFrameworkTypes);
    setup.preparations.emplace_back(RegisterGameTypes);
    setup.preparations.emplace_back(RegisterScreenTypes);
    // A mistyped profile must stop the start, not leave the game on a boot screen that never ends.
    setup.preparations.emplace_back(kessor::Profiles::Requested);
    setup.firstScene = "Boot";
    return setup;
}

std::vector<std::string> CheckGameContent() {
    platform::ContentReport report = platform::CheckContent();
    std::vector<std::string>& problems = report.problems;
    // `problems` refers into `report`, so these lines append to what the platform's own check
    // found; that check also supplies the `named` that the definitions check needs, so it has to
    // run first.
    std::ranges::move(kessor::CheckDefinitions(report.named), std::back_inserter(problems));
    std::ranges::move(DataConfigMrg::CheckTables(), std::back_inserter(problems));
    std::ranges::move(CheckContentRules(), std::back_inserter(problems));
    // A file that others build on is read again by each of them.
    std::vector<std::string> once;
    for (std::string& problem : problems) {
        // Compared before it is moved, and the first of each keeps its place: A, B, A becomes A,
        // B.
        if (std::ranges::find(once, problem) == once.end()) once.push_back(std::move(problem));
    }
    return once;
}
