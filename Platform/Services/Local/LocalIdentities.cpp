/*
 * Plays the sign-in providers of a device, all vouching for the one owner held in LocalIdentities.
 * The Google, Play Games and Apple accounts wait for their turn in LocalService, then hand out
 * tokens that LocalIdentities remembers, and Verify turns such a token back into its person. Their
 * checks run after the wait, so the owner and settings in force at that moment count. Apple
 * answers are also held in a Manager until its Update is called.
 */
#include "Platform/Services/Local/LocalIdentities.h"

#include "Platform/Crypto/Hashing.h"
#include "Platform/Scene/Application.h"

namespace platform {

namespace {
// The 33rd token pushes out the first, whose credential then no longer verifies.
constexpr std::size_t tokensKept = 32;
}

// The entry keeps a copy of the owner, so a token goes on standing for the person it was issued to
// even if the owner changes afterwards.
std::string LocalIdentities::IssueToken(const std::string& provider, const std::string& hashedNonce) {
    if (!owner) throw ServiceError("The device has no account");
    if (issued_.size() == tokensKept) issued_.pop_front();
    issued_.push_back({NewServiceToken(), provider, hashedNonce, *owner});
    return issued_.back().token;
}

std::optional<LocalIdentities::Person> LocalIdentities::Verify(const AuthCredential& credential) const {
    for (const Issued& issued : issued_) {
        if (issued.token != credential.secret || issued.provider != credential.provider) continue;
        // A token issued without a nonce's hash, as those for Google and Play Games are here,
        // passes with whatever nonce comes along. Otherwise the raw nonce is hashed and must match
        // in the form that ToHex writes.
        if (issued.hashedNonce.empty() || issued.hashedNonce == ToHex(Sha256(credential.rawNonce)))
            return issued.person;
    }
    return std::nullopt;
}

void LocalGoogleAccount::Configure(const GoogleAccountOptions& options) {
    Note("Configure", {{"webClientId", options.webClientId},
                       {"requestIdToken", options.requestIdToken},
                       {"requestProfile", options.requestProfile},
                       {"requestEmail", options.requestEmail},
                       {"forceTokenRefresh", options.forceTokenRefresh}});
    options_ = options;
}

void LocalGoogleAccount::SetDebugLogging(bool enabled) {
    Note("SetDebugLogging", {{"enabled", enabled}});
}

Task<GoogleAccountUser> LocalGoogleAccount::Authenticate() {
    GoogleAccountUser user;
    // A failure leaves here as an exception; true means a malformed answer, given as a user
    // without email or token.
    if (co_await Turn("Authenticate")) co_return user;

    auto& identities = Service<LocalIdentities>();
    if (!options_) throw GoogleAccountFailure("NotConfigured", "The sign-in has not been configured");
    if (!identities.owner) throw GoogleAccountFailure("Canceled", "The player chose no account");
    if (options_->requestEmail) user.email = identities.owner->email;
    if (options_->requestIdToken) user.idToken = identities.IssueToken(AuthCredential::GoogleProvider);
    co_return user;
}

void LocalGoogleAccount::SignOut() {
    Note("SignOut");
}

std::exception_ptr LocalGoogleAccount::FailureFor(Fault fault) const {
    return std::make_exception_ptr(GoogleAccountFailure(fault == Fault::Offline ? "NoConnection" : "Failed",
                                                        MessageOf(LocalService::FailureFor(fault))));
}

void LocalPlayerAccount::ActivatePlayGames(const std::string& webClientId) {
    Note("ActivatePlayGames", {{"webClientId", webClientId}});
}

Task<std::optional<PlayerIdentity>> LocalPlayerAccount::Authenticate() {
    Note("Authenticate");
    const TaskSource<std::optional<PlayerIdentity>> answer;
    // Uses Later instead of Turn, so that a fault comes back as no identity rather than as an
    // exception. Any fault, Malformed included, also clears an earlier authentication.
    Later("Authenticate", [this, answer](Fault fault) {
        const auto& owner = Service<LocalIdentities>().owner;
        authenticated_ = fault == Fault::None && owner;
        answer.SetResult(authenticated_ ? std::optional(PlayerIdentity{owner->id, owner->name}) : std::nullopt);
    });
    return answer.AsTask();
}

Task<std::string> LocalPlayerAccount::RequestServerAccess(bool forceRefresh) {
    if (co_await Turn("RequestServerAccess", {{"forceRefresh", forceRefresh}})) co_return "";
    if (!authenticated_) throw ServiceError("The player has not been authenticated");
    co_return Service<LocalIdentities>().IssueToken(AuthCredential::PlayGamesProvider);
}

/// Holds the account's answers back until it is pumped.
class LocalAppleAccount::Manager final : public AppleAccountManager, public Tracked {
public:
    explicit Manager(LocalAppleAccount& account) : account_(account) {
        // A withdrawal is queued like an answer, so receivers hear of it from Update and not from
        // inside Revoke.
        account.revoked_.Add(this, [this] { ready_.emplace_back([this] { credentialsRevoked("Revoked"); }); });
    }

    Task<std::optional<AppleIdCredential>> Login(int, std::string hashedNonce) override {
        return WhenPumped(account_->Login("Login", std::move(hashedNonce)));
    }

    Task<std::optional<AppleIdCredential>> QuickLogin(std::string hashedNonce) override {
        return WhenPumped(account_->Login("QuickLogin", std::move(hashedNonce)));
    }

    Task<AppleCredentialState> CredentialState(std::string userId) override {
        return WhenPumped(account_->StateOf(std::move(userId)));
    }

    void Update() override {
        // An answer may lead its receiver to replace this manager.
        const Ref<Manager> self = this;
        // The list is emptied before the first delivery, so whatever a receiver triggers meanwhile
        // waits for the next Update. Deliveries still left when the manager goes away are dropped.
        for (const auto& deliver : std::exchange(ready_, {})) {
            if (self) deliver();
        }
    }

private:
    // Completes in two steps: once the account has answered, a delivery joins ready_, and when
    // Update runs it the coroutine goes on to hand over the result.
    template <class T>
    Task<T> WhenPumped(Task<T> answer) {
        const TaskSource<> pumped;
        answer.WhenDone(this, [this, pumped] { ready_.emplace_back([pumped] { pumped.SetResult(); }); });
        co_await pumped;
        co_return answer.Result();
    }

    Ref<LocalAppleAccount> account_;
    std::vector<std::function<void()>> ready_;
};

bool LocalAppleAccount::IsSupported() const {
    return supported.value_or(Application::Setup().platform == PlatformKind::IOS);
}

std::shared_ptr<AppleAccountManager> LocalAppleAccount::CreateManager() {
    Note("CreateManager");
    return std::make_shared<Manager>(*this);
}

void LocalAppleAccount::Revoke() {
    // Set before the event is raised, so a listener that asks at once finds the authorisation
    // gone. QuickLogin is then refused until a full Login succeeds.
    state_ = AppleCredentialState::Revoked;
    revoked_.Raise();
}

bool LocalAppleAccount::IsAuthorizationCode(const std::string& code) const {
    return state_ == AppleCredentialState::Authorized && code == authorizationCode_;
}

std::exception_ptr LocalAppleAccount::FailureFor(Fault fault) const {
    return std::make_exception_ptr(AppleFailure(AppleErrorCode::Failed, MessageOf(LocalService::FailureFor(fault))));
}

// The operation's name keeps Login and QuickLogin apart in the journal and for faults. Both
// strings come by value because the coroutine outlives the call that starts it.
Task<std::optional<AppleIdCredential>> LocalAppleAccount::Login(std::string operation, std::string hashedNonce) {
    if (co_await Turn(operation, {{"hashedNonce", hashedNonce}})) co_return std::nullopt;
    RequireSupport();

    auto& identities = Service<LocalIdentities>();
    if (!identities.owner) throw AppleFailure(AppleErrorCode::Canceled, "The player chose no account");
    if (operation == "QuickLogin" && state_ != AppleCredentialState::Authorized) {
        throw AppleFailure(AppleErrorCode::Canceled, "The player has not logged in to this game");
    }
    // Reached after the refusals above, so a cancelled login leaves the state and the previous
    // code as they were.
    state_ = AppleCredentialState::Authorized;
    authorizationCode_ = NewServiceToken();
    co_return AppleIdCredential{identities.owner->id, identities.owner->email,
                                identities.IssueToken(AuthCredential::AppleProvider, hashedNonce), authorizationCode_};
}

Task<AppleCredentialState> LocalAppleAccount::StateOf(std::string userId) {
    // The return type leaves no room for a missing answer, so a malformed one becomes an
    // exception.
    if (co_await Turn("CredentialState", {{"userId", userId}})) {
        throw AppleFailure(AppleErrorCode::InvalidResponse, "The answer could not be read");
    }
    RequireSupport();
    const auto& owner = Service<LocalIdentities>().owner;
    co_return (owner && owner->id == userId) ? state_ : AppleCredentialState::NotFound;
}

void LocalAppleAccount::RequireSupport() const {
    if (!IsSupported()) throw AppleFailure(AppleErrorCode::NotHandled, "The platform is not supported");
}

} // namespace platform
