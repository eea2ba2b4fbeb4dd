/*
 * Keeps accounts and the current session as records in ServiceRecords and runs every sign-in
 * operation on them. The asynchronous operations first await Turn, then find an account by
 * scanning the records, change a copy of it and write that back with Save. Enter is the one step
 * that makes an account the current one, by storing its id in the session record. Operations that
 * take a user id go through SignedIn, which throws unless that user is current. A mail is a flag
 * on the saved account plus a dialog, whose answer returns through one of the Follow methods.
 */
#include "Platform/Services/Local/LocalSignIn.h"

#include "Platform/Core/Fields.h"
#include "Platform/Crypto/Hashing.h"
#include "Platform/Services/Local/LocalIdentities.h"
#include "Platform/Services/Local/ServiceRecords.h"
#include "Platform/Services/Local/ServiceScreens.h"

#include <algorithm>

namespace platform {
namespace {

constexpr std::string_view accountKind = "account";
constexpr std::string_view sessionKind = "session";
// The session has one fixed id, so a new sign-in replaces the previous session instead of adding a
// second.
constexpr std::string_view sessionId = "current";

/// One way into an account. Its subject is the provider's id of the person, or the address for a password.
struct Login {
    std::string provider;
    std::string subject;
    std::string name;
    std::string photoUrl;

    void Describe(Fields& fields) {
        fields("provider", provider);
        fields("subject", subject);
        fields("name", name);
        fields("photoUrl", photoUrl);
    }
};

// The address may come from a provider, so an account can have an email and still no password
// login. In that case passwordHash is empty, which is what UpdatePassword tests.
struct Account {
    std::string id;
    std::string email;
    std::string displayName;
    std::string photoUrl;
    std::string passwordHash;
    // An empty list is what makes the account anonymous. Link refuses a provider that is already
    // here, so each provider appears at most once.
    std::vector<Login> logins;
    bool emailVerified = false;
    // Set while a verification link is waiting. Following the link clears it, and so does a change
    // of address.
    bool verificationMailed = false;
    // Set while a reset link is waiting. SetPassword clears it, so changing the password by
    // another route also ends the link.
    bool resetMailed = false;

    // These names are the keys of the saved records, so renaming one breaks the match with
    // accounts already stored.
    void Describe(Fields& fields) {
        fields("id", id);
        fields("email", email);
        fields("displayName", displayName);
        fields("photoUrl", photoUrl);
        fields("passwordHash", passwordHash);
        fields("logins", logins);
        fields("emailVerified", emailVerified);
        fields("verificationMailed", verificationMailed);
        fields("resetMailed", resetMailed);
    }

    // Writes the whole record, so saving a copy that was read earlier overwrites whatever was
    // saved in between.
    void Save() const { ServiceRecords::Put(accountKind, id, ToJson(*this)); }

    AuthUser User() const {
        AuthUser user{id, email, displayName, photoUrl, logins.empty(), emailVerified};
        for (const Login& login : logins) user.providers.push_back({login.provider, login.name, login.photoUrl});
        return user;
    }
};

Account ReadAccount(const JsonValue& record) {
    return FromJson<Account>(record, Strictness::Stored, "an account");
}

// Returns a copy of the first account that passes the test. Changes to it are lost unless the
// caller saves it.
template <class Test>
std::optional<Account> FindAccount(Test test) {
    for (const JsonValue& record : ServiceRecords::All(accountKind, ReadAccount)) {
        auto account = ReadAccount(record);
        if (test(account)) return account;
    }
    return std::nullopt;
}

// Provider and subject must both match, as two providers may use the same id for different people.
std::optional<Account> AccountOf(const std::string& provider, const std::string& subject) {
    return FindAccount([&](const Account& account) {
        return std::ranges::any_of(
            account.logins, [&](const Login& login) { return login.provider == provider && login.subject == subject; });
    });
}

// The session holds just an id, so the account is read afresh each time and shows the latest save.
// The result is empty both without a session and when no account has the stored id.
std::optional<Account> CurrentAccount() {
    const auto session =
        ServiceRecords::Find(sessionKind, sessionId, [](const JsonValue& id) { static_cast<void>(id.AsText()); });
    if (!session) return std::nullopt;
    return FindAccount([&](const Account& account) { return account.id == session->AsText(); });
}

Account SignedIn(const std::string& userId) {
    const auto account = CurrentAccount();
    if (!account || account->id != userId) throw AuthFailure(AuthError::NotSignedIn, "That user is not signed in");
    return *account;
}

// The account is saved before the session names it, so a failed save can't leave a session that
// points to a missing account.
AuthUser Enter(const Account& account) {
    account.Save();
    ServiceRecords::Put(sessionKind, sessionId, account.id);
    return account.User();
}

std::string CheckedAddress(const std::string& email) {
    std::string address = ToLower(Trim(email));
    const auto sides = Split(address, '@');
    if (sides.size() != 2 || sides[0].empty() || sides[1].empty() || Contains(address, " ")) {
        throw AuthFailure(AuthError::BadEmail, "That is not an e-mail address");
    }
    return address;
}

// Searches the password logins, not Account::email, so an account that merely got this address
// from a provider is not found.
std::optional<Account> PasswordAccount(const std::string& email) {
    return AccountOf(AuthCredential::PasswordProvider, CheckedAddress(email));
}

Account KnownPasswordAccount(const std::string& email) {
    const auto account = PasswordAccount(email);
    if (!account) throw AuthFailure(AuthError::UnknownUser, "No account has that address");
    return *account;
}

Account Unlock(const std::string& email, const std::string& password) {
    Account account = KnownPasswordAccount(email);
    if (!VerifyPassword(password, account.passwordHash)) {
        throw AuthFailure(AuthError::WrongPassword, "The password is wrong");
    }
    return account;
}

// The length is tested before anything changes, so a refused password leaves the old hash and a
// waiting reset link in place. With a minimum of 6, "abcde" is refused and "abcdef" passes.
void SetPassword(Account& account, const std::string& password) {
    if (password.size() < LocalSignIn::shortestPassword) {
        throw AuthFailure(AuthError::WeakPassword, "The password is too short");
    }
    account.passwordHash = HashPassword(password);
    account.resetMailed = false;
}

void AddPasswordLogin(Account& account, const std::string& email, const std::string& password) {
    if (PasswordAccount(email)) throw AuthFailure(AuthError::EmailTaken, "Another account has that address");
    SetPassword(account, password);
    const std::string address = CheckedAddress(email);
    // Proof of the old address says nothing about a new one. If the address stays the same, for
    // instance one that a provider vouched for, it remains verified.
    if (account.email != address) account.emailVerified = account.verificationMailed = false;
    account.email = address;
    account.logins.push_back({AuthCredential::PasswordProvider, address});
}

LocalIdentities::Person Verified(const AuthCredential& credential) {
    const auto person = Service<LocalIdentities>().Verify(credential);
    if (!person) throw AuthFailure(AuthError::BadCredential, "The provider did not issue that credential");
    return *person;
}

void AddProviderLogin(Account& account, const std::string& provider, const LocalIdentities::Person& person) {
    account.logins.push_back({provider, person.id, person.name, person.photoUrl});
    // An address that the account already has is kept. Otherwise the provider's address is taken
    // over and counts as verified, unless the provider gave none.
    if (!account.email.empty()) return;
    account.email = ToLower(person.email);
    account.emailVerified = !person.email.empty();
}

bool IsPassword(const AuthCredential& credential) {
    return credential.provider == AuthCredential::PasswordProvider;
}

/// The account that a credential opens; for a provider's first visit, a new one that has not been saved.
Account AccountFor(const AuthCredential& credential) {
    // A password credential never creates an account: Unlock throws if the address is unknown.
    if (IsPassword(credential)) return Unlock(credential.email, credential.secret);
    const auto person = Verified(credential);
    if (const auto known = AccountOf(credential.provider, person.id)) return *known;
    // Enter saves this account for WithCredential. Reauthenticate saves nothing, so there its
    // fresh id fails the comparison and no record is left behind.
    Account account{NewServiceToken()};
    AddProviderLogin(account, credential.provider, person);
    return account;
}

} // namespace

std::optional<AuthUser> LocalSignIn::CurrentUser() {
    const auto account = CurrentAccount();
    return account ? std::optional(account->User()) : std::nullopt;
}

// Removes the session and leaves the account stored. An anonymous account has no login to find it
// by, so nothing here leads back into it afterwards.
void LocalSignIn::SignOut() {
    Note("SignOut");
    ServiceRecords::Remove(sessionKind, sessionId);
}

SignIn::UserTask LocalSignIn::Anonymously() {
    if (co_await Turn("Anonymously")) co_return std::nullopt;
    const auto current = CurrentUser();
    // Asking again while anonymous returns the same user. If a full account is current, a new
    // anonymous one takes its place in the session.
    co_return (current && current->isAnonymous) ? *current : Enter(Account{NewServiceToken()});
}

SignIn::UserTask LocalSignIn::WithCredential(AuthCredential credential) {
    if (co_await Turn("WithCredential", {{"provider", credential.provider}})) co_return std::nullopt;
    co_return Enter(AccountFor(credential));
}

// An Error raised anywhere in the body, the wait included, leaves through WrappedFailure.
// UpdatePassword does the same.
SignIn::UserTask LocalSignIn::WithEmail(std::string email, std::string password) {
    try {
        if (co_await Turn("WithEmail", {{"email", email}})) co_return std::nullopt;
        const Account account = Unlock(email, password);
        // A mail that was put away has no other way back, and the address can't be registered a second time.
        if (account.verificationMailed) ShowVerificationMail(account.email);
        co_return Enter(account);
    } catch (const Error&) {
        throw WrappedFailure(std::current_exception());
    }
}

SignIn::UserTask LocalSignIn::CreateUser(std::string email, std::string password) {
    if (co_await Turn("CreateUser", {{"email", email}})) co_return std::nullopt;
    // The new account exists only in memory until Enter, so a taken address or a short password
    // leaves no record and keeps the current session.
    Account account{NewServiceToken()};
    AddPasswordLogin(account, email, password);
    co_return Enter(account);
}

SignIn::UserTask LocalSignIn::Link(std::string userId, AuthCredential credential) {
    if (co_await Turn("Link", {{"userId", userId}, {"provider", credential.provider}})) co_return std::nullopt;
    Account account = SignedIn(userId);
    if (std::ranges::count(account.logins, credential.provider, &Login::provider) > 0) {
        throw AuthFailure(AuthError::AlreadyLinked, "The account already signs in by that provider");
    }
    if (IsPassword(credential)) {
        AddPasswordLogin(account, credential.email, credential.secret);
    } else {
        const auto person = Verified(credential);
        if (AccountOf(credential.provider, person.id)) {
            throw AuthFailure(AuthError::CredentialTaken, "Another account signs in with that credential");
        }
        AddProviderLogin(account, credential.provider, person);
    }
    // Save is enough here, as SignedIn has shown that the session already names this account.
    account.Save();
    co_return account.User();
}

// Changes neither the account nor the session. A wrong password throws from within AccountFor,
// before the ids are compared.
Task<> LocalSignIn::Reauthenticate(std::string userId, AuthCredential credential) {
    co_await Turn("Reauthenticate", {{"userId", userId}, {"provider", credential.provider}});
    const Account account = SignedIn(userId);
    if (AccountFor(credential).id != account.id) {
        throw AuthFailure(AuthError::BadCredential, "That credential is another user's");
    }
}

Task<> LocalSignIn::UpdatePassword(std::string userId, std::string password) {
    try {
        co_await Turn("UpdatePassword", {{"userId", userId}});
        Account account = SignedIn(userId);
        if (account.passwordHash.empty()) {
            // The account has no password login yet, so one is added for its own address; without
            // an address this ends in BadEmail. The copy keeps the argument from aliasing the
            // field that AddPasswordLogin assigns.
            AddPasswordLogin(account, std::string(account.email), password);
        } else {
            SetPassword(account, password);
        }
        account.Save();
    } catch (const Error&) {
        throw WrappedFailure(std::current_exception());
    }
}

Task<> LocalSignIn::UpdateProfile(std::string userId, std::string displayName, std::string photoUrl) {
    co_await Turn("UpdateProfile", {{"userId", userId}, {"displayName", displayName}, {"photoUrl", photoUrl}});
    Account account = SignedIn(userId);
    account.displayName = displayName;
    account.photoUrl = photoUrl;
    account.Save();
}

Task<> LocalSignIn::SendVerificationMail(std::string userId) {
    co_await Turn("SendVerificationMail", {{"userId", userId}});
    Account account = SignedIn(userId);
    // Called just for its exception: an account without a usable address stops here, before the
    // flag is set.
    CheckedAddress(account.email);
    account.verificationMailed = true;
    // The flag must be stored before the dialog opens, because FollowVerificationLink looks for it
    // in the saved records.
    account.Save();
    ShowVerificationMail(account.email);
}

Task<std::string> LocalSignIn::IdentityToken(std::string userId, bool forceRefresh) {
    if (co_await Turn("IdentityToken", {{"userId", userId}, {"forceRefresh", forceRefresh}})) co_return "";
    SignedIn(userId);
    // The token is reused until a refresh is forced or the user changes. Asking for A, A, B, A
    // gives three different tokens, since only the latest user's is remembered.
    if (forceRefresh || identityTokenUser_ != userId) identityToken_ = NewServiceToken();
    identityTokenUser_ = userId;
    co_return identityToken_;
}

Task<> LocalSignIn::SendPasswordResetMail(std::string email) {
    co_await Turn("SendPasswordResetMail", {{"email", email}});
    Account account = KnownPasswordAccount(email);
    account.resetMailed = true;
    account.Save();
    // The dialog can be answered after this coroutine has ended, so the callback holds its own
    // copy of the address.
    MailDialog::Open(MailDialog::Kind::PasswordReset, account.email,
                     [self = Ref<LocalSignIn>(this), email](const std::string& password) {
                         self->FollowResetLink(email, password);
                     });
}

Task<std::vector<std::string>> LocalSignIn::ProvidersOf(std::string email) {
    std::vector<std::string> providers;
    if (co_await Turn("ProvidersOf", {{"email", email}})) co_return providers;
    const std::string address = CheckedAddress(email);
    // Compares Account::email, so an address that came from a provider counts too. An unknown
    // address gives an empty list, not an error.
    if (const auto account = FindAccount([&](const Account& each) { return each.email == address; })) {
        for (const Login& login : account->logins) providers.push_back(login.provider);
    }
    co_return providers;
}

Task<AuthCredential> LocalSignIn::GameCenterCredential() {
    AuthCredential credential{AuthCredential::GameCenterProvider};
    if (co_await Turn("GameCenterCredential")) co_return credential;
    if (!Service<LocalPlayerAccount>().IsAuthenticated()) {
        throw AuthFailure(AuthError::BadCredential, "The player has not been authenticated");
    }
    credential.secret = Service<LocalIdentities>().IssueToken(credential.provider);
    co_return credential;
}

void LocalSignIn::ShowVerificationMail(const std::string& address) {
    MailDialog::Open(
        MailDialog::Kind::Verification, address,
        [self = Ref<LocalSignIn>(this), address](const std::string&) { self->FollowVerificationLink(address); });
}

bool LocalSignIn::FollowVerificationLink(const std::string& email) {
    const std::string address = CheckedAddress(email);
    // The flag is part of the search, so a second click, or a link to an address since replaced,
    // finds nothing and returns false.
    auto account = FindAccount([&](const Account& each) { return each.email == address && each.verificationMailed; });
    if (!account) return false;
    account->verificationMailed = false;
    account->emailVerified = true;
    account->Save();
    return true;
}

bool LocalSignIn::FollowResetLink(const std::string& email, const std::string& newPassword) {
    auto account = PasswordAccount(email);
    if (!account || !account->resetMailed) return false;
    // A password that is too short throws here, before the save, so the link stays valid for
    // another try.
    SetPassword(*account, newPassword);
    account->Save();
    return true;
}

// Turns the service's general faults into AuthFailure while keeping their text, so callers can
// handle them like any other sign-in error.
std::exception_ptr LocalSignIn::FailureFor(Fault fault) const {
    return std::make_exception_ptr(AuthFailure(fault == Fault::Offline ? AuthError::NoConnection : AuthError::Failure,
                                               MessageOf(LocalService::FailureFor(fault))));
}

} // namespace platform
