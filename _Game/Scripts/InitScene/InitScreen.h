#pragma once

#include "_Core/Scripts/Engine.h"

#include <future>
#include <string>
#include <vector>

class CommonPopup;

namespace platform {
class Text;
}

/// The title screen. Any touch or key but the back key starts the game, once the game's tables have been read and found
/// to fit, and once the rest of the content that the boot did not read has been checked too: a table or a file that
/// does not fit ends the start here, naming its file and place, before anything of the game has been played. Notices
/// stand over the title one at a time, oldest first, and a touch that closes one starts nothing.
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
    /// Checks what the boot left, and lets a tap lead into play if all of it fits.
    void CheckTheRest();
    /// What the first boot step and the tables' check leave: the scenes, each built apart, the ids that the content
    /// read since the start names, and the rules between files; the built pictures are those that `pictures` found.
    static std::vector<std::string> CheckWhatTheBootLeft(std::future<std::vector<std::string>> pictures = {});

    Ref<platform::Text> m_tapText;
    Ref<platform::Text> m_loadingText;
    platform::RoutineHandle m_load;
    bool m_tablesFit = false;
    /// Looked at from the title's first frame on.
    std::future<std::vector<std::string>> m_pictures;
    /// The notice shown here, while it stands.
    Ref<CommonPopup> m_notice;
    bool m_interactive = false;
    /// When the title first took input, by the real clock. A tap then waits only for the rest of the check.
    double m_inputSince = 0;
    bool m_contentFits = false;
    bool m_playReadAhead = false;
    bool m_tapped = false;
};
