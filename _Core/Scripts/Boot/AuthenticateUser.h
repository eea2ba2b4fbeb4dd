#pragma once

#include "_Core/Scripts/Backend/Auth/Authenticate.h"
#include "_Core/Scripts/Boot/BootStep.h"

namespace kessor {

/// The boot step that gives the player a user id: an offline one, or with sign-in on that of their account. It then
/// stays open until a sign-in succeeds, however long that takes; showing failures is the sign-in panel's job.
class AuthenticateUser final : public BootStep {
public:
    /// The player has to sign in. Bind it to an AuthenticateNode's `Show`.
    SceneEvent<> requireAuthEvent;

    std::string ToString() const override { return "Authenticate User"; }
    void Describe(Fields& fields) override;

private:
    static bool CheckUserHavePassword(const FirebaseUser& user);

    void OnStep() override;
    void DoFirebaseAuthenticate();
    void ResumeSession();
    void DoAuth();
    void OnAuthenticateSuccess(const FirebaseUser& user);
    void OnAuthenticateFailed();
};

} // namespace kessor
