#pragma once

#include "_Core/Scripts/Backend/Auth/Authenticate.h"

namespace platform {
class ActionButton;
}

namespace kessor {

/// The sign-in panel: a button for each method, and two ways of signing in unasked. While it is active it reacts to
/// every sign-in, whoever started it. All of its buttons are optional.
class AuthenticateNode final : public Component {
public:
    /// The preference that is 0 once the first run's anonymous sign-in has been tried.
    static constexpr char kFirstAuth[] = "qvk-first-auth";

    /// For Apple's devices; not read here.
    bool autoLoginGameCenter = false;
    /// `Show` tries Play Games, and failing that signs in anonymously.
    bool autoLoginPlayGames = false;
    /// Offers the anonymous button, and allows `autoLoginAnonymous`.
    bool anonymousOnDevice = false;
    /// The very first `Show` signs in anonymously.
    bool autoLoginAnonymous = false;

    SceneEvent<> doAuth;
    SceneEvent<> authFailed;
    SceneEvent<> authSuccess;

    void Show();
    void Login(AuthType type);
    void DisableAutoAnonymousLogin() { autoLoginAnonymous = false; }
    void SignInByEmailClick();

    void Describe(Fields& fields) override;

private:
    using Button = Ref<platform::ActionButton>;

    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void OnBackFromSignInByEmail() { ShowMethods(true); }
    void OnAuthenticateSuccess();
    void OnAuthenticateFailed();
    void ShowMethods(bool shown);

    Button gameCenterButton;
    Button signInAppleButton;
    Button playGamesButton;
    Button googleButton;
    Button facebookButton;
    Button signInByEmailButton;
    Button anonymousButton;
    /// The choices, hidden while a sign-in runs.
    Ref<SceneObject> signInMethodsNode;
    AuthType authType = AuthType::Anonymous;
};

} // namespace kessor
