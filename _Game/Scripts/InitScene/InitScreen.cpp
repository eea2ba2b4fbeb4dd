#include "_Game/Scripts/InitScene/InitScreen.h"

#include "Platform/Canvas/Text.h"
#include "Platform/Input/Input.h"
#include "Platform/Scene/Application.h"
#include "_Game/Scripts/CommonPopup/CommonPopup.h"
#include "_Game/Scripts/Gameplay/DataConfigMrg.h"
#include "_Game/Scripts/Main.h"

void InitScreen::FirstFrame() {
    // Each problem is a failure of the start on its own, so that the error screen and the log list them all.
    const std::vector<std::string> problems = DataConfigMrg::CheckTables();
    for (const std::string& problem : problems) Log::Failure(std::make_exception_ptr(platform::ContentError(problem)));
    m_tablesFit = problems.empty();
}

void InitScreen::EveryFrame() {
    if (!m_tablesFit || m_load.IsRunning() || !m_tapText->Object().IsActiveInHierarchy()) return;
    if (const auto newest = CommonPopup::ShowNotices(Object())) m_notice = newest;
    platform::Application::Current().ReportInteractive();
    // The popup that the tap closed lasts to the end of this frame, so the tap does not reach the title as well.
    if (!platform::Input::AnyKeyDown() || m_notice) return;
    const auto loader = Main::Instance();
    m_load = loader->StartRoutine(loader->LoadAsyncScene("Gameplay", {}, {}));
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
