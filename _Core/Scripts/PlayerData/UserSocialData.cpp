/*
 * Holds the invite link, the number of invites and the claimed invite rewards, and copies changes
 * to the cloud document. The setters change a field and raise its event, and the mirror handlers
 * added in OnLoad write that field to the document. Claims raise no event and queue their own
 * request.
 */
#include "_Core/Scripts/PlayerData/UserSocialData.h"

namespace kessor {

void UserSocialData::Describe(Fields& fields) {
    fields("inviteLink", inviteLink);
    fields("inviteCount", inviteCount);
    fields("InviteRewardIds", InviteRewardIds);
}

void UserSocialData::OnLoad() {
    Mirror(OnInviteLinkUpdated, &UserSocialData::MirrorLink);
    Mirror(OnInviteCountUpdated, &UserSocialData::MirrorCount);
}

void UserSocialData::SetInviteLink(std::string link) {
    Ins()->inviteLink = std::move(link);
    Ins()->dirty = true;
    Ins()->OnInviteLinkUpdated.Raise();
}

void UserSocialData::SetInviteCount(int count) {
    // The exchange stores the new count and hands back the old one, so setting 5 over 5 stops here
    // and queues no request.
    if (std::exchange(Ins()->inviteCount, count) == count) return;
    Ins()->OnInviteCountUpdated.Raise();
    Ins()->DirtyAndNotify();
}

void UserSocialData::AddClaimedInviteRewards(int inviteRequire) {
    // A reward that is already in the list ends here, which keeps the list free of duplicates.
    if (!CanClaimInviteReward(inviteRequire)) return;
    InviteRewardIds.push_back(inviteRequire);
    DirtyAndNotify();
    if (auto* document = MirroredDocument()) document->AddRequest("InviteRewardIds", InviteRewardIds);
}

void UserSocialData::MirrorLink(FirestoreUserData& document) const {
    document.InviteLink = inviteLink;
    document.AddRequest("InviteLink", inviteLink);
}

void UserSocialData::MirrorCount(FirestoreUserData& document) const {
    document.InviteCount = inviteCount;
    document.AddRequest("InviteCount", inviteCount);
}

void UserSocialData::OnRemoteDataCreated(FirestoreUserData& document) {
    MirrorLink(document);
    MirrorCount(document);
}

// The claimed rewards are written, but never read back.
void UserSocialData::OnRemoteDataSync(FirestoreUserData& document) {
    // Assigned directly and not through SetInviteLink, so no event sends the value straight back
    // to the cloud. An absent link becomes an empty one.
    inviteLink = document.InviteLink.value_or("");
    inviteCount = document.InviteCount;
}

} // namespace kessor
