#pragma once

#include "_Core/Scripts/Engine.h"

class CommonPopup;

namespace platform {
class Text;
}

/// The title screen. Any touch or key starts the game, once the game's tables have been read and found to fit: a table
/// that does not fit ends the start here, naming its file and line, before anything of the game has been played. A
/// touch that closes a notice standing over the title starts nothing.
class InitScreen final : public Component {
public:
    /// For bindings: they swap the tap prompt for the loading text, and back.
    void OnStartLoading() { ShowLoading(true); }
    void OnEndLoading() { ShowLoading(false); }

    void Describe(Fields& fields) override;

private:
    void FirstFrame() override;
    void EveryFrame() override;
    void ShowLoading(bool loading);

    Ref<platform::Text> m_tapText;
    Ref<platform::Text> m_loadingText;
    platform::RoutineHandle m_load;
    bool m_tablesFit = false;
    /// The newest notice shown here, while it stands.
    Ref<CommonPopup> m_notice;
};
