#pragma once

#include "Platform/Core/EnumNames.h"
#include "Platform/Core/Service.h"
#include "Platform/Core/Task.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {

enum class UpdateFlow { Flexible, Immediate };
ENUM_NAMES(UpdateFlow, Flexible, Immediate)

enum class UpdateStatus { Unknown, Pending, Downloading, Downloaded, Installing, Installed, Failed, Canceled };
ENUM_NAMES(UpdateStatus, Unknown, Pending, Downloading, Downloaded, Installing, Installed, Failed, Canceled)

struct UpdateInfo {
    bool available = false;
    /// How long the store has had a newer version, if it says.
    std::optional<int> stalenessDays;
    bool flexibleAllowed = false;
};

/// An update under way. The service changes it between frames; watch it by looking once a frame.
struct UpdateRequest {
    UpdateStatus status = UpdateStatus::Unknown;
    /// From 0 to 1.
    float downloadProgress = 0;
    bool done = false;
};

/// Updating the game from inside it. Tasks end in a later frame, with ServiceError on failure.
class AppUpdates {
public:
    virtual ~AppUpdates() = default;

    virtual Task<UpdateInfo> Check() = 0;

    /// A flexible update is done when its download has ended, well or not. An immediate one takes over the screen and
    /// restarts the game, so it is only ever seen done when it did not go through.
    virtual std::shared_ptr<const UpdateRequest> Start(UpdateFlow flow, bool mayDeleteAssetPacks) = 0;

    /// Installs what a flexible update downloaded.
    virtual Task<> Install() = 0;
};

/// The store's own rating form. Tasks end in a later frame, with ServiceError on failure.
class AppReview {
public:
    virtual ~AppReview() = default;

    /// A ticket that is good for one showing.
    virtual Task<std::string> Request() = 0;
    /// Ends when the form has closed; the store never says whether the player rated.
    virtual Task<> Launch(std::string ticket) = 0;
};

} // namespace platform
