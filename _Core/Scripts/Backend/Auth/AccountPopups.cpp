#include "_Core/Scripts/Backend/Auth/AccountPopups.h"

#include "Platform/Canvas/Text.h"
#include "Platform/Canvas/TextField.h"
#include "Platform/Navigation/ActionButton.h"
#include "_Core/Scripts/Backend/Auth/Authenticate.h"
#include "_Core/Scripts/Foundation/StringExt.h"

namespace kessor {
namespace {

using StringExt::ToLocalized;
using StringExt::ValidateEmail;

constexpr std::size_t kShortestPassword = 6;
constexpr double kErrorSeconds = 3;

bool IsTooShort(std::string_view password) {
    return platform::ToCodePoints(password).size() < kShortestPassword;
}

void SetInteractable(std::initializer_list<Ref<platform::ActionButton>> buttons, bool interactable) {
    for (const auto& button : buttons) button->SetInteractable(interactable);
}

Task<bool> Succeeds(Task<> request) {
    try {
        co_await request;
        co_return true;
    } catch (const std::exception&) {
        co_return false;
    }
}

} // namespace

Ref<InfoPopup> InfoPopup::Show(std::string content) {
    return ShowWithParamsAndMethod<InfoPopup>("Info", PopupShowMethod::NO_QUEUE, {std::move(content)});
}

void InfoPopup::Describe(Fields& fields) {
    BasePopup::Describe(fields);
    fields.Required("infoText", infoText);
}

void InfoPopup::SetParams(const ScreenParams& params) {
    infoText->SetText(std::any_cast<std::string>(params.at(0)));
}

void BaseAccountPopup::SetError(std::string error) {
    errorDT.Cancel();
    errorText->SetText(std::move(error));
    errorDT = CallAfter(RealSeconds(kErrorSeconds), this, [this] { errorText->SetText(""); });
}

void BaseAccountPopup::Describe(Fields& fields) {
    BasePopup::Describe(fields);
    fields.Required("errorText", errorText);
}

Ref<InfoPopup> BaseAccountPopup::Inform(const std::string& term) {
    return InfoPopup::Show(ToLocalized(term));
}

void BaseAccountPopup::InformAndClose(const std::string& term) {
    Inform(term)->onHide = {this, &BasePopup::Hide};
}

void BaseAccountPopup::Reject(const std::string& term) {
    SetError(ToLocalized(term));
}

void BaseAccountPopup::WhenEnabled() {
    errorText->SetText("");
}

Ref<SignInByEmailPopup> SignInByEmailPopup::Show() {
    return BasePopup::Show<SignInByEmailPopup>("SignInByEmail", PopupShowMethod::NO_QUEUE);
}

void SignInByEmailPopup::SignInClick() {
    if (signingIn_ || hideByAuthSuccess) return;
    if (!ValidateEmail(emailField->GetText())) return Reject(emailInvalidTerm);
    if (passwordField->GetText().empty()) return Reject(passwordEmptyTerm);

    signingIn_ = true;
    Authenticate::authenticateFailed->Add(this, &SignInByEmailPopup::OnAuthenticateFailed);
    Authenticate::authenticateSuccess->Add(this, &SignInByEmailPopup::OnAuthenticateSuccess);
    Authenticate::LoginWithEmail(emailField->GetText(), passwordField->GetText());
}

void SignInByEmailPopup::CreateAccountClick() {
    CreateAccountPopup::Show();
}

void SignInByEmailPopup::ForgotPasswordClick() {
    ForgotPasswordPopup::Show();
}

void SignInByEmailPopup::Describe(Fields& fields) {
    BaseAccountPopup::Describe(fields);
    fields.Required("emailField", emailField);
    fields.Required("passwordField", passwordField);
    fields.Required("signInButton", signInButton);
    fields.Required("forgotPasswordButton", forgotPasswordButton);
    fields.Required("createAccountButton", createAccountButton);
    fields("loginFailedTerm", loginFailedTerm);
    fields("unverifiedEmailTerm", unverifiedEmailTerm);
    fields("emailInvalidTerm", emailInvalidTerm);
    fields("passwordEmptyTerm", passwordEmptyTerm);
}

void SignInByEmailPopup::WhenCreated() {
    BaseAccountPopup::WhenCreated();
    signInButton->onClick.Add(this, &SignInByEmailPopup::SignInClick);
    forgotPasswordButton->onClick.Add(this, &SignInByEmailPopup::ForgotPasswordClick);
    createAccountButton->onClick.Add(this, &SignInByEmailPopup::CreateAccountClick);
}

void SignInByEmailPopup::WhenEnabled() {
    BaseAccountPopup::WhenEnabled();
    for (const Field& field : {emailField, passwordField}) field->SetText("");
}

void SignInByEmailPopup::OnHide() {
    BaseAccountPopup::OnHide();
    if (!hideByAuthSuccess) onBack();
}

void SignInByEmailPopup::OnAuthenticateSuccess() {
    StopListening();
    hideByAuthSuccess = true;
    Hide();
}

void SignInByEmailPopup::OnAuthenticateFailed(AuthError code) {
    StopListening();
    Inform(code == AuthError::UnverifiedEmail ? unverifiedEmailTerm : loginFailedTerm);
}

void SignInByEmailPopup::StopListening() {
    signingIn_ = false;
    Authenticate::authenticateFailed->RemoveAllOf(this);
    Authenticate::authenticateSuccess->RemoveAllOf(this);
}

Ref<CreateAccountPopup> CreateAccountPopup::Show() {
    return BasePopup::Show<CreateAccountPopup>("CreateAccount", PopupShowMethod::NO_QUEUE);
}

void CreateAccountPopup::CreateClick() {
    if (!ValidateEmail(emailField->GetText())) return Reject(invalidEmailTerm);
    if (IsTooShort(passwordField->GetText())) return Reject(passwordTooShortTerm);
    if (passwordField->GetText() != rePasswordField->GetText()) return Reject(passwordNotMatchTerm);
    Create();
}

Task<> CreateAccountPopup::Create() {
    SetInteractable({createButton, backButton}, false);
    try {
        co_await Authenticate::CreateUserWithEmailAndPassword(emailField->GetText(), passwordField->GetText());
    } catch (const std::exception&) {
        Inform(emailExistTerm);
        SetInteractable({createButton, backButton}, true);
        co_return;
    }
    InformAndClose(createAccountTerm);
}

void CreateAccountPopup::Describe(Fields& fields) {
    BaseAccountPopup::Describe(fields);
    fields.Required("emailField", emailField);
    fields.Required("passwordField", passwordField);
    fields.Required("rePasswordField", rePasswordField);
    fields.Required("createButton", createButton);
    fields.Required("backButton", backButton);
    fields("createAccountTerm", createAccountTerm);
    fields("invalidEmailTerm", invalidEmailTerm);
    fields("emailExistTerm", emailExistTerm);
    fields("passwordTooShortTerm", passwordTooShortTerm);
    fields("passwordNotMatchTerm", passwordNotMatchTerm);
}

void CreateAccountPopup::WhenCreated() {
    BaseAccountPopup::WhenCreated();
    createButton->onClick.Add(this, &CreateAccountPopup::CreateClick);
}

void CreateAccountPopup::WhenEnabled() {
    BaseAccountPopup::WhenEnabled();
    for (const Field& field : {emailField, passwordField, rePasswordField}) field->SetText("");
}

Ref<ForgotPasswordPopup> ForgotPasswordPopup::Show() {
    return BasePopup::Show<ForgotPasswordPopup>("ForgotPasswordPopup", PopupShowMethod::NO_QUEUE);
}

void ForgotPasswordPopup::ResetClick() {
    if (!ValidateEmail(emailField->GetText())) return Reject(invalidEmailTerm);
    Reset();
}

Task<> ForgotPasswordPopup::Reset() {
    SetInteractable({resetButton, backButton}, false);
    if (co_await Succeeds(Authenticate::SendPasswordResetEmail(emailField->GetText()))) {
        InformAndClose(passwordResetTerm);
    } else {
        SetInteractable({resetButton, backButton}, true);
        Inform(emailNotRegisterTerm);
    }
}

void ForgotPasswordPopup::Describe(Fields& fields) {
    BaseAccountPopup::Describe(fields);
    fields.Required("emailField", emailField);
    fields.Required("resetButton", resetButton);
    fields.Required("backButton", backButton);
    fields("invalidEmailTerm", invalidEmailTerm);
    fields("passwordResetTerm", passwordResetTerm);
    fields("emailNotRegisterTerm", emailNotRegisterTerm);
}

void ForgotPasswordPopup::WhenCreated() {
    BaseAccountPopup::WhenCreated();
    resetButton->onClick.Add(this, &ForgotPasswordPopup::ResetClick);
}

Ref<ChangePasswordPopup> ChangePasswordPopup::Show() {
    return BasePopup::Show<ChangePasswordPopup>("ChangePassword", PopupShowMethod::NO_QUEUE);
}

void ChangePasswordPopup::ChangeClick() {
    const std::string& oldPassword = oldPasswordField->GetText();
    const std::string& newPassword = newPasswordField->GetText();
    if (IsTooShort(oldPassword) || IsTooShort(newPassword)) return Reject(passwordTooShortTerm);
    if (newPassword != confirmPasswordField->GetText()) return Reject(passwordNotMatchTerm);
    // Copied now: the fields can still be edited while the request runs.
    Change(oldPassword, newPassword);
}

Task<> ChangePasswordPopup::Change(std::string oldPassword, std::string newPassword) {
    SetInteractable({changeButton, backButton}, false);
    if (!co_await Succeeds(Authenticate::ReauthenticateWithPassword(oldPassword))) {
        Inform(passwordNotCorrectTerm);
    } else if (const auto result = co_await Authenticate::UpdatePasswordAsync(newPassword); result.success) {
        Hide();
        Inform(changePasswordSuccessTerm);
    } else {
        InfoPopup::Show(fmt::format("{} [{}]", ToLocalized(changePasswordFailedTerm), result.error));
    }
    SetInteractable({changeButton, backButton}, true);
}

void ChangePasswordPopup::Describe(Fields& fields) {
    BaseAccountPopup::Describe(fields);
    fields.Required("oldPasswordField", oldPasswordField);
    fields.Required("newPasswordField", newPasswordField);
    fields.Required("confirmPasswordField", confirmPasswordField);
    fields.Required("changeButton", changeButton);
    fields.Required("backButton", backButton);
    fields("passwordNotCorrectTerm", passwordNotCorrectTerm);
    fields("passwordTooShortTerm", passwordTooShortTerm);
    fields("passwordNotMatchTerm", passwordNotMatchTerm);
    fields("changePasswordFailedTerm", changePasswordFailedTerm);
    fields("changePasswordSuccessTerm", changePasswordSuccessTerm);
}

void ChangePasswordPopup::WhenCreated() {
    BaseAccountPopup::WhenCreated();
    changeButton->onClick.Add(this, &ChangePasswordPopup::ChangeClick);
}

} // namespace kessor
