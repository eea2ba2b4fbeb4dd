#pragma once

#include <string>
#include <utility>

namespace kessor {

/// The cloud's record of an invitation.
struct RemoteInviteData {
    RemoteInviteData() = default;
    explicit RemoteInviteData(std::string inviteById) : InvitedId(std::move(inviteById)) {}

    std::string Id;
    /// The player who invited.
    std::string InvitedId;
};

} // namespace kessor
