#include "_Game/Scripts/InitScene/InitScreen.h"

#include "Platform/Canvas/ScreenContents.h"
#include "Platform/Canvas/Text.h"
#include "Platform/Core/Scheduler.h"
#include "Platform/Input/Input.h"
#include "Platform/Scene/Application.h"
#include "Platform/Scene/ContentCheck.h"
#include "Platform/Scene/Resources.h"
#include "_Core/Scripts/Definitions/DefinitionCheck.h"
#include "_Game/Scripts/CommonPopup/CommonPopup.h"
#include "_Game/Scripts/ContentRules.h"
#include "_Game/Scripts/Gameplay/DataConfigMrg.h"
#include "_Game/Scripts/Main.h"

namespace {

constexpr const char* gameScene = "Gameplay";

/// Each problem is a failure of the start on its own, so that the error screen and the log list them all, each once.
bool Fail(const std::vector<std::string>& problems) {
    std::vector<std::string> told;
    for (const std::string& problem : problems) {
        if (std::ranges::find(told, problem) != told.end()) continue;
        told.push_back(problem);
        Log::Failure(std::make_exception_ptr(platform::ContentError(problem)));
    }
    return !problems.empty();
}

/// A touch, or a key that does not mean "back": there is nothing to back out of on the title, so the back key does
/// nothing here, as it does in the game with nothing open.
bool StartPressed() {
    return platform::Input::AnyKeyDown() && !platform::Input::KeyDown(platform::Key::Escape);
}

} // namespace

void InitScreen::FirstFrame() {
    m_pictures = CheckPicturesSoon();
    m_tablesFit = !Fail(DataConfigMrg::CheckTables());
}

std::vector<std::string> InitScreen::CheckWhatTheBootLeft(std::future<std::vector<std::string>> pictures) {
    // The boot has read every asset and template; the scenes are left, and the ids that all of it names.
    std::vector<std::string> problems;
    for (const std::string& scene : platform::Resources::List("scenes", ".json")) {
        try {
            std::ranges::move(platform::CheckScene(scene), std::back_inserter(problems));
        } catch (const platform::Error& error) {
            problems.emplace_back(error.what());
        }
    }
    std::ranges::move(kessor::CheckDefinitions(platform::NamedRecords::Heard()), std::back_inserter(problems));
    std::ranges::move(CheckContentRules(std::move(pictures)), std::back_inserter(problems));
    return problems;
}

void InitScreen::EveryFrame() {
    if (!m_tablesFit || m_load.IsRunning() || !m_tapText->Object().IsActiveInHierarchy()) return;
    // One notice at a time, oldest first, each closed by its own tap; those still waiting when the game loads go on
    // waiting for the game's scene.
    if (!m_notice) m_notice = CommonPopup::ShowNextNotice(Object());
    // The rest of the check takes a few milliseconds, once this frame is on the screen, so that it keeps no one from
    // the title and the next frame need not wait for it; a tap in this frame waits for it.
    if (!std::exchange(m_interactive, true)) {
        m_inputSince = platform::Time::Real();
        m_tapped = StartPressed() && !m_notice;
        platform::CallAfter(platform::EndOfFrame(), this, [this] { CheckTheRest(); });
        return;
    }
    if (m_contentFits && !std::exchange(m_playReadAhead, true)) {
        // A frame later, the field is built and its pictures read while the title waits for its tap, so that a player
        // who looks at the title for a moment finds it ready.
        const platform::SceneAhead field(gameScene);
    }
    // The popup that the tap closed lasts to the end of this frame, so the tap does not reach the title as well.
    if (!m_contentFits || m_notice) {
        m_tapped = false;
        return;
    }
    if (!(std::exchange(m_tapped, false) || StartPressed())) return;
    const auto loader = Main::Instance();
    m_load = loader->StartRoutine(loader->LoadAsyncScene(gameScene, {}, {}));
}

void InitScreen::CheckTheRest() {
    m_contentFits = !Fail(CheckWhatTheBootLeft(std::move(m_pictures)));
    // Only now can a tap lead into play: a start that ends on its error screen has never taken input.
    if (m_contentFits) platform::Application::Current().ReportInteractive(m_inputSince);
}

void InitScreen::ShowLoading(bool loading) {
    m_loadingText->Object().SetActive(loading);
    m_tapText->Object().SetActive(!loading);
}

void InitScreen::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("m_tapText", m_tapText);
    fields.Required("m_loadingText", m_loadingText);
    fields.Operation("OnStartLoading", this, &InitScreen::OnStartLoading);
    fields.Operation("OnEndLoading", this, &InitScreen::OnEndLoading);
}
