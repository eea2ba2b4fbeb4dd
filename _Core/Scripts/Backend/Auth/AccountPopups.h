#pragma once

#include "Platform/Services/SignIn.h"
#include "_Core/Scripts/UI/Base/BasePopup.h"

#include <string>

namespace platform {
class ActionButton;
class Text;
class TextField;
} // namespace platform

// The popups of e-mail accounts. They open at once, outside the queue. Each "...Term" is a localisation key or a plain
// message.
namespace kessor {

/// One message.
class InfoPopup final : public BasePopup {
public:
    static Ref<InfoPopup> Show(std::string content);

    void Describe(Fields& fields) override;

private:
    void SetParams(const ScreenParams& params) override;

    Ref<platform::Text> infoText;
};

/// A form. Mistakes in the input show on its own label for a while; what the service says opens an InfoPopup.
class BaseAccountPopup : public BasePopup {
public:
    void SetError(std::string error);

    void Describe(Fields& fields) override;

protected:
    using Button = Ref<platform::ActionButton>;
    using Field = Ref<platform::TextField>;

    static Ref<InfoPopup> Inform(const std::string& term);
    /// The form closes once the message has been read.
    void InformAndClose(const std::string& term);
    void Reject(const std::string& term);

    void WhenEnabled() override;

private:
    Ref<platform::Text> errorText;
    platform::ScheduledCall errorDT;
};

class SignInByEmailPopup final : public BaseAccountPopup {
public:
    /// Called when the popup has closed without a sign-in.
    Handler<> onBack;

    static Ref<SignInByEmailPopup> Show();

    void SignInClick();
    void CreateAccountClick();
    void ForgotPasswordClick();

    void Describe(Fields& fields) override;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void OnHide() override;

    void OnAuthenticateSuccess();
    void OnAuthenticateFailed(platform::AuthError code);
    void StopListening();

    Field emailField;
    Field passwordField;
    Button signInButton;
    Button forgotPasswordButton;
    Button createAccountButton;
    std::string loginFailedTerm;
    std::string unverifiedEmailTerm;
    std::string emailInvalidTerm = "TXT_EMAIL_INVALID";
    std::string passwordEmptyTerm = "TXT_PASSWORD_EMPTY";
    bool signingIn_ = false;
    bool hideByAuthSuccess = false;
};

class CreateAccountPopup final : public BaseAccountPopup {
public:
    static Ref<CreateAccountPopup> Show();

    void CreateClick();

    void Describe(Fields& fields) override;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    Task<> Create();

    Field emailField;
    Field passwordField;
    Field rePasswordField;
    Button createButton;
    Button backButton;
    std::string createAccountTerm;
    std::string invalidEmailTerm;
    /// Shown for every failure, whatever its cause.
    std::string emailExistTerm;
    std::string passwordTooShortTerm;
    std::string passwordNotMatchTerm;
};

class ForgotPasswordPopup final : public BaseAccountPopup {
public:
    static Ref<ForgotPasswordPopup> Show();

    void ResetClick();

    void Describe(Fields& fields) override;

private:
    void WhenCreated() override;
    Task<> Reset();

    Field emailField;
    Button resetButton;
    Button backButton;
    std::string invalidEmailTerm;
    std::string passwordResetTerm;
    /// Shown for every failure, whatever its cause.
    std::string emailNotRegisterTerm;
};

class ChangePasswordPopup final : public BaseAccountPopup {
public:
    static Ref<ChangePasswordPopup> Show();

    void ChangeClick();

    void Describe(Fields& fields) override;

private:
    void WhenCreated() override;
    Task<> Change(std::string oldPassword, std::string newPassword);

    Field oldPasswordField;
    Field newPasswordField;
    Field confirmPasswordField;
    Button changeButton;
    Button backButton;
    std::string passwordNotCorrectTerm;
    std::string passwordTooShortTerm;
    std::string passwordNotMatchTerm;
    std::string changePasswordFailedTerm;
    std::string changePasswordSuccessTerm;
};

} // namespace kessor
