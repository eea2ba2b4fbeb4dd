#include "_Core/Scripts/Backend/Auth/AuthenticateNode.h"

#include "Platform/Navigation/ActionButton.h"
#include "Platform/Storage/Preferences.h"
#include "_Core/Scripts/Backend/Auth/AccountPopups.h"

namespace kessor {

void AuthenticateNode::Show() {
    Object().SetActive(true);
    if (anonymousOnDevice && autoLoginAnonymous && platform::Preferences::GetInt(kFirstAuth, 1) == 1) {
        Login(AuthType::Anonymous);
        platform::Preferences::SetInt(kFirstAuth, 0);
        platform::Preferences::Save();
    } else if (autoLoginPlayGames) {
        Login(AuthType::PlayGames);
    }
}

void AuthenticateNode::Login(AuthType type) {
    authType = type;
    doAuth.Raise();
    ShowMethods(false);
    Authenticate::Login(type);
}

void AuthenticateNode::SignInByEmailClick() {
    ShowMethods(false);
    SignInByEmailPopup::Show()->onBack = {this, &AuthenticateNode::OnBackFromSignInByEmail};
}

void AuthenticateNode::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("autoLoginGameCenter", autoLoginGameCenter);
    fields("autoLoginPlayGames", autoLoginPlayGames);
    fields("anonymousOnDevice", anonymousOnDevice);
    fields("autoLoginAnonymous", autoLoginAnonymous);
    fields("gameCenterButton", gameCenterButton);
    fields("signInAppleButton", signInAppleButton);
    fields("playGamesButton", playGamesButton);
    fields("googleButton", googleButton);
    fields("facebookButton", facebookButton);
    fields("signInByEmailButton", signInByEmailButton);
    fields("anonymousButton", anonymousButton);
    fields("signInMethodsNode", signInMethodsNode);
    fields("doAuth", doAuth);
    fields("authFailed", authFailed);
    fields("authSuccess", authSuccess);
    fields.Operation("Show", this, &AuthenticateNode::Show);
    fields.Operation("Login", this, &AuthenticateNode::Login);
    fields.Operation("DisableAutoAnonymousLogin", this, &AuthenticateNode::DisableAutoAnonymousLogin);
}

void AuthenticateNode::WhenCreated() {
    for (const Button& button : {signInAppleButton, gameCenterButton}) {
        if (button) button->Object().SetActive(false);
    }
    for (const Button& button : {signInByEmailButton, playGamesButton, googleButton}) {
        if (button) button->Object().SetActive(true);
    }
    if (anonymousButton && !anonymousOnDevice) anonymousButton->Object().SetActive(false);

    const std::pair<Button, AuthType> methods[] = {
        {gameCenterButton, AuthType::GameCenter}, {signInAppleButton, AuthType::Apple},
        {googleButton, AuthType::Google},         {playGamesButton, AuthType::PlayGames},
        {facebookButton, AuthType::Facebook},     {anonymousButton, AuthType::Anonymous},
    };
    for (const auto& [button, type] : methods) {
        if (button) button->onClick.Add(this, [this, type] { Login(type); });
    }
    if (signInByEmailButton) signInByEmailButton->onClick.Add(this, &AuthenticateNode::SignInByEmailClick);
}

void AuthenticateNode::WhenEnabled() {
    ShowMethods(true);
    Authenticate::authenticateFailed->Add(this, &AuthenticateNode::OnAuthenticateFailed);
    Authenticate::authenticateSuccess->Add(this, &AuthenticateNode::OnAuthenticateSuccess);
}

void AuthenticateNode::WhenDisabled() {
    Authenticate::authenticateFailed->RemoveAllOf(this);
    Authenticate::authenticateSuccess->RemoveAllOf(this);
}

void AuthenticateNode::OnAuthenticateSuccess() {
    ShowMethods(false);
    authSuccess.Raise();
}

void AuthenticateNode::OnAuthenticateFailed() {
    if (autoLoginPlayGames && authType == AuthType::PlayGames) return Login(AuthType::Anonymous);
    ShowMethods(true);
    authFailed.Raise();
}

void AuthenticateNode::ShowMethods(bool shown) {
    if (signInMethodsNode) signInMethodsNode->SetActive(shown);
}

} // namespace kessor
