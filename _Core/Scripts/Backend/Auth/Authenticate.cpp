#include "_Core/Scripts/Backend/Auth/Authenticate.h"

#include "_Core/Scripts/Backend/Auth/SignInWithAppleHelper.h"

namespace kessor {
namespace {

using platform::AuthCredential;
using platform::AuthFailure;
using platform::WrappedFailure;
using UserTask = platform::SignIn::UserTask;

FirebaseUser SignedInUser() {
    const auto user = Authenticate::Auth().CurrentUser();
    if (!user) throw platform::NullReferenceError("No user is signed in");
    return *user;
}

UserTask WithProfile(UserTask answer) {
    const auto user = co_await answer;
    if (!user) co_return std::nullopt;
    co_return co_await Authenticate::UpdateUserProfile(*user);
}

// The events are raised outside any try block, so that a listener's own error can't turn a success into a failure.
void Announce(const std::optional<FirebaseUser>& user, AuthError error) {
    if (user) {
        Authenticate::authenticateSuccess->Raise(*user);
    } else {
        Authenticate::authenticateFailed->Raise(error);
    }
}

Task<> AnnounceOutcome(UserTask signIn) {
    std::optional<FirebaseUser> user;
    AuthError error = AuthError::None;
    try {
        user = co_await signIn;
    } catch (const AuthFailure& failure) {
        error = failure.code;
    } catch (const std::exception& failure) {
        Log::Warning("Authenticate - {}", failure.what());
    }
    Announce(user, error);
}

} // namespace

Task<> Authenticate::Login(AuthType type) {
    return AnnounceOutcome(SignInBy(type));
}

UserTask Authenticate::SignInBy(AuthType type) {
    if (type == AuthType::Anonymous) co_return co_await Auth().Anonymously();
    const auto credential = co_await CreateCredential(type);
    if (!credential) co_return std::nullopt;
    co_return co_await WithProfile(Auth().WithCredential(*credential));
}

Task<> Authenticate::LoginWithCredential(std::optional<AuthCredential> credential) {
    if (!credential) throw platform::NullReferenceError("Credential is null");
    co_await AnnounceOutcome(WithProfile(Auth().WithCredential(*credential)));
}

Task<> Authenticate::LoginWithEmail(std::string email, std::string password) {
    std::optional<FirebaseUser> user;
    AuthError error = AuthError::None;
    try {
        const auto found = co_await Auth().WithEmail(email, password);
        if (found && found->isEmailVerified) {
            user = co_await UpdateUserProfile(*found);
        } else if (found) {
            error = AuthError::UnverifiedEmail;
        }
    } catch (const WrappedFailure& failure) {
        error = failure.CauseCode().value_or(AuthError::None);
    } catch (const std::exception& failure) {
        Log::Warning("Authenticate - {}", failure.what());
    }
    Announce(user, error);
}

void Authenticate::Logout() {
    GoogleAccountLogout();
    Auth().SignOut();
}

void Authenticate::GoogleAccountLogout() {
    auto& google = platform::Service<platform::GoogleAccount>();
    if (google.IsConfigured()) google.SignOut();
}

void Authenticate::AppleAccountLogout() {
    SignInWithAppleHelper::SignOut();
}

Task<FirebaseUser> Authenticate::CreateUserWithEmailAndPassword(std::string email, std::string password) {
    const auto user = co_await Auth().CreateUser(email, password);
    co_await Auth().SendVerificationMail(platform::Deref(user).userId);
    co_return *user;
}

Task<> Authenticate::ReauthenticateWithPassword(std::string password) {
    const FirebaseUser user = SignedInUser();
    co_await Auth().Reauthenticate(user.userId, AuthCredential::ForPassword(user.email, password));
}

Task<UpdatePasswordResult> Authenticate::UpdatePasswordAsync(std::string password) {
    std::optional<AuthError> code;
    try {
        co_await Auth().UpdatePassword(SignedInUser().userId, password);
        co_return {true, ""};
    } catch (const WrappedFailure& failure) {
        code = failure.CauseCode();
    } catch (const std::exception& failure) {
        Log::Warning("Authenticate - {}", failure.what());
    }
    co_return {false, code ? platform::ToText(static_cast<int>(*code)) : "Unknown error"};
}

Task<> Authenticate::SendPasswordResetEmail(std::string email) {
    return Auth().SendPasswordResetMail(std::move(email));
}

Task<FirebaseUser> Authenticate::UpdateUserProfile(FirebaseUser user) {
    if (user.displayName.empty() && !user.providers.empty()) {
        user.displayName = user.providers.front().displayName;
        user.photoUrl = user.providers.front().photoUrl;
        co_await Auth().UpdateProfile(user.userId, user.displayName, user.photoUrl);
    }
    co_return user;
}

Task<bool> Authenticate::DeleteAccount() {
    co_await RealSeconds(1);
    throw platform::InvalidOperationError("DeleteAccount Not support this platform");
}

Task<> Authenticate::LinkAccount(AuthType type) {
    if (Linking()) co_return;
    if (type == AuthType::Anonymous) throw platform::ArgumentError("Can not link account with Anonymous type");
    const auto current = Auth().CurrentUser();
    if (!current) throw platform::InvalidOperationError("Can not link account with non-auth user");

    state_->linking = true;
    std::optional<FirebaseUser> user;
    AuthError error = AuthError::ApiNotAvailable;
    try {
        user = co_await Link(current->userId, type);
    } catch (const AuthFailure& failure) {
        error = failure.code;
    } catch (const std::exception& failure) {
        Log::Error("Exception: {}", failure.what());
    }
    state_->linking = false;
    if (user) {
        linkAccountSuccess->Raise(*user);
    } else {
        linkAccountFailed->Raise(error);
    }
}

UserTask Authenticate::Link(std::string userId, AuthType type) {
    std::optional<AuthCredential> credential;
    try {
        credential = co_await CreateCredential(type);
    } catch (const std::exception& failure) {
        Log::Warning("Authenticate - {}", failure.what());
    }
    if (!credential) co_return std::nullopt;
    co_return co_await WithProfile(Auth().Link(userId, *credential));
}

Task<> Authenticate::UnlinkAccount() {
    const auto user = Auth().CurrentUser();
    if (!user || user->isAnonymous || !user->isEmailVerified) co_return;
    const auto providers = co_await Auth().ProvidersOf(user->email);
    Log::Info("UnlinkAccount - The account signs in by {}", platform::Join(providers, ", "));
}

} // namespace kessor
