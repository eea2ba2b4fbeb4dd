#pragma once

#include "_Core/Scripts/PlayerData/MirroredModule.h"

#include <string>
#include <vector>

namespace kessor {

/// The player's invite link, how many have followed it, and the invite rewards claimed. The boot does not bind it to
/// the cloud document; a game with invites calls CreateRemoteUpdater before the document is fetched.
class UserSocialData final : public RemotableUserData<FirestoreUserData> {
public:
    static Ref<UserSocialData> Ins() { return LocalData::Get<UserSocialData>(); }

    static std::string InviteLink() { return Ins()->inviteLink; }
    static void SetInviteLink(std::string link);
    static int InviteCount() { return Ins()->inviteCount; }
    static void SetInviteCount(int count);

    /// A reward is known by the number of invites that it asks for.
    bool CanClaimInviteReward(int inviteRequire) const {
        return std::ranges::count(InviteRewardIds, inviteRequire) == 0;
    }
    void AddClaimedInviteRewards(int inviteRequire);

    void Describe(Fields& fields) override;

    Event<> OnInviteLinkUpdated;
    Event<> OnInviteCountUpdated;

private:
    void OnLoad() override;
    void OnRemoteDataSync(FirestoreUserData& document) override;
    void OnRemoteDataCreated(FirestoreUserData& document) override;
    void MirrorLink(FirestoreUserData& document) const;
    void MirrorCount(FirestoreUserData& document) const;

    std::string inviteLink;
    int inviteCount = 0;
    std::vector<int> InviteRewardIds;
};

} // namespace kessor
