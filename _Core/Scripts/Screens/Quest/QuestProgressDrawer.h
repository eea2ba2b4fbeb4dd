#pragma once

#include "_Core/Scripts/UI/Base/BaseDrawer.h"

namespace kessor {
class Quest;
}

namespace platform {
class LocalizedText;
class ProgressBar;
} // namespace platform

/// Slides in whenever quests make progress, and shows them one after another. In a scene without such a drawer the
/// quests wait for one that has it.
class QuestProgressDrawer : public kessor::BaseDrawer {
public:
    using Quests = std::vector<std::shared_ptr<kessor::Quest>>;

    static constexpr auto drawerName = "QuestProgress";

    /// Starts listening to the quests. The core hub calls it.
    static void Init();
    /// Adds to the quests that wait, unless too many already do.
    static void Open(const Quests& quests);
    /// Shows the next one that waits.
    static void Open();

    Ref<platform::LocalizedText> titleText;
    Ref<platform::LocalizedText> descriptionText;
    Ref<platform::ProgressBar> progressor;

    void Describe(Fields& fields) override;

protected:
    void OnOpen() override;
    void OnOpenFinished() override;
    void OnClose() override;
    virtual void UpdateUI(const std::shared_ptr<kessor::Quest>& quest);
};
