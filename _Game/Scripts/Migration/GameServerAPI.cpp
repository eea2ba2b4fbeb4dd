/*
 * Finds a server that answers and posts forms to it. Init clears the address and starts
 * TestConnection, which goes through the root addresses in order until one answers, stores it and
 * signs the player in. Until then PostAPI turns calls away; afterwards it starts IPostAPI, which
 * reports through the callback.
 */
#include "_Game/Scripts/Migration/GameServerAPI.h"

#include "_Game/Scripts/Gameplay/GameDefines.h"
#include "_Game/Scripts/Helper/LastingService.h"
#include "_Game/Scripts/Migration/OnlinePlayerProfile.h"

namespace {

constexpr float patienceSeconds = 15;

Routine SendAndWait(std::shared_ptr<platform::WebRequest> request) {
    request->Send();
    for (float waited = 0; !request->IsDone(); waited += Time::Delta()) {
        if (waited > patienceSeconds) {
            // This branch does not yield: IsDone is tested again at once, so the loop relies on
            // Abort ending the request.
            request->Abort();
        } else {
            co_await NextFrame();
        }
    }
}

/// Any status counts as a reply.
bool WasAnswered(const platform::WebRequest& request) {
    return request.Result() == platform::WebResult::Success || request.Result() == platform::WebResult::ProtocolError;
}

} // namespace

Ref<GameServerAPI> GameServerAPI::Instance() {
    if (!*s_instance) *s_instance = CreateLastingService<GameServerAPI>("GameServerAPI");
    return *s_instance;
}

void GameServerAPI::Init() {
    m_initialized = false;
    m_baseAddress.clear();
    StartRoutine(TestConnection(0));
}

Routine GameServerAPI::TestConnection(int idx) {
    m_testedCount = idx;
    const std::vector<std::string> roots = GameDefines::ROOT_URLS();
    const auto request = platform::WebRequest::Get(roots.at(idx) + "/ping");
    co_await SendAndWait(request);

    if (!WasAnswered(*request)) {
        Log::Info("{} {}", request->ErrorText(), request->Address());
        // With three roots, failures lead through indices 0, 1 and 2 and then stop, which leaves
        // PostAPI refusing.
        if (m_testedCount + 1 < std::ssize(roots)) StartRoutine(TestConnection(m_testedCount + 1));
    } else if (m_baseAddress.empty()) {
        // An answer counts only while the address is still empty, so a later one neither replaces
        // it nor signs in again until Init clears it.
        m_baseAddress = roots[idx];
        m_initialized = true;
        Log::Info("USE: {}", m_baseAddress);
        OnlinePlayerProfile::Instance()->SigninAnonymous();
    }
}

void GameServerAPI::PostAPI(const std::string& link, const platform::WebForm& form, const Callback& cb) {
    if (m_initialized) {
        StartRoutine(IPostAPI(m_baseAddress + "/" + link, form, cb));
    } else {
        // The callback runs before PostAPI returns.
        cb("Not initialize yet", "");
    }
}

// The arguments are taken by value because the routine outlasts the call that started it.
Routine GameServerAPI::IPostAPI(std::string url, platform::WebForm form, Callback cb) {
    Log::Info("PostAPI {}", url);
    const auto request = platform::WebRequest::Post(url, form);
    co_await SendAndWait(request);

    if (WasAnswered(*request)) {
        Log::Info(request->Body());
        // The error is empty for an HTTP error status too, so a caller has to look at the body.
        cb("", request->Body());
    } else {
        cb(request->ErrorText(), "");
    }
}
