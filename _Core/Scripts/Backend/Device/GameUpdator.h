#pragma once

#include "Platform/Services/AppUpdates.h"
#include "_Core/Scripts/Foundation/SingletonMono.h"

namespace platform {
class ProgressBar;
}

namespace kessor {

/// Updates the game from inside it, when the store has a newer version and GlobalConfig allows it. The events tell of
/// a flexible update only: an immediate one takes over the screen.
class GameUpdator final : public SingletonMono<GameUpdator> {
public:
    using UpdateEvent = Event<const platform::UpdateRequest&>;

    /// A request that is moved by hand, for trying out what listens to the events.
    struct SimulateAppRequest : platform::UpdateRequest {
        void UpdateProgress(float progress);
        void UpdateStatus(platform::UpdateStatus newStatus) { status = newStatus; }
    };

    static inline AppStatic<UpdateEvent> OnUpdateStarted;
    /// Every frame until the download has ended.
    static inline AppStatic<UpdateEvent> OnUpdateProgress;
    /// Also for a download that failed or was cancelled.
    static inline AppStatic<UpdateEvent> OnUpdateCompleted;
    /// While this has a handler, a downloaded update waits for `InstallUpdate`.
    static inline AppStatic<UpdateEvent> OnAskForInstallUpdate;

    void CheckForUpdate();
    /// Installs the update that waits, if one does, which restarts the game.
    static void InstallUpdate();

private:
    static Routine Check();
    static Routine StartFlexibleUpdate(platform::UpdateInfo info);
    static Routine StartImmediateUpdate(platform::UpdateInfo info);

    /// Set while a downloaded update waits.
    static inline AppStatic<platform::AppUpdates*> s_appUpdateManager;
};

/// A bar that is seen only while an update is being downloaded.
class UIGameUpdateProgressor final : public Component {
public:
    Ref<platform::ProgressBar> progressor;

    void Describe(Fields& fields) override;

private:
    void FirstFrame() override;
    void OnUpdateProgress(const platform::UpdateRequest& request);
    void ShowTargets(bool shown);
};

} // namespace kessor
