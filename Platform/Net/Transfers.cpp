/*
 * Carries out web requests through libcurl without holding up the frame. Start files each request
 * as a Transfer, whose outcome is either known at once or set by Advance when libcurl reports the
 * end. Poll takes the ended ones out of the list, and Conclude turns each outcome into the
 * request's result, so even a request that fails at once is told so in Poll and not inside Start.
 * The transfers share one multi handle, which must outlive them.
 */
#include "Platform/Net/Transfers.h"

#include "Platform/Core/Log.h"
#include "Platform/Core/Numbers.h"
#include "Platform/Core/SharedLibrary.h"
#include "Platform/Net/Url.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>

namespace platform {
namespace {

constexpr long mostRedirects = 8;
constexpr std::chrono::milliseconds uploadGrace(500);

/// The HTTP library, opened with the first request that needs a real connection: most runs never make one, and
/// linking it would load some twenty libraries more at every start.
struct Curl {
    SharedLibrary library{"libcurl.so.4"};
    // The header's own declarations give each pointer its type, without the function being linked.
    decltype(&::curl_global_init) global_init = nullptr;
    decltype(&::curl_easy_init) easy_init = nullptr;
    decltype(&::curl_easy_setopt) easy_setopt = nullptr;
    decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&::curl_easy_strerror) easy_strerror = nullptr;
    decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&::curl_slist_append) slist_append = nullptr;
    decltype(&::curl_slist_free_all) slist_free_all = nullptr;
    decltype(&::curl_multi_init) multi_init = nullptr;
    decltype(&::curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&::curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&::curl_multi_perform) multi_perform = nullptr;
    decltype(&::curl_multi_poll) multi_poll = nullptr;
    decltype(&::curl_multi_info_read) multi_info_read = nullptr;
    decltype(&::curl_multi_cleanup) multi_cleanup = nullptr;
    bool started = false;

    Curl() {
        library.Find(global_init, "curl_global_init");
        library.Find(easy_init, "curl_easy_init");
        library.Find(easy_setopt, "curl_easy_setopt");
        library.Find(easy_getinfo, "curl_easy_getinfo");
        library.Find(easy_strerror, "curl_easy_strerror");
        library.Find(easy_cleanup, "curl_easy_cleanup");
        library.Find(slist_append, "curl_slist_append");
        library.Find(slist_free_all, "curl_slist_free_all");
        library.Find(multi_init, "curl_multi_init");
        library.Find(multi_add_handle, "curl_multi_add_handle");
        library.Find(multi_remove_handle, "curl_multi_remove_handle");
        library.Find(multi_perform, "curl_multi_perform");
        library.Find(multi_poll, "curl_multi_poll");
        library.Find(multi_info_read, "curl_multi_info_read");
        library.Find(multi_cleanup, "curl_multi_cleanup");
        // One missing function is enough to do without the library: `started` stays false, Get
        // returns null, and none of these pointers is called.
        if (!library.Failure().empty()) {
            Log::Error("No request can reach the network: {}", library.Failure());
        } else {
            started = global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        }
    }

    /// Null if the library cannot be had, which the first call tells the log.
    static const Curl* Get() {
        // Built once for the whole process, even when that fails, so opening is not tried again
        // and the error is logged once.
        static const Curl curl;
        return curl.started ? &curl : nullptr;
    }

    /// For what runs only after a connection was made, and so after the library was opened.
    static const Curl& Opened() { return Deref(Get()); }
};

/// The library's words for an outcome, which need no library when nothing was connected.
std::string Describe(CURLcode outcome) {
    // These five are the outcomes that Start and Connect set themselves. Having the words here
    // spares opening the library just to name them.
    switch (outcome) {
    case CURLE_URL_MALFORMAT: return "URL using bad/illegal format or missing URL";
    case CURLE_UNSUPPORTED_PROTOCOL: return "Unsupported protocol";
    case CURLE_COULDNT_CONNECT: return "Couldn't connect to server";
    case CURLE_COULDNT_RESOLVE_HOST: return "Couldn't resolve host name";
    case CURLE_FAILED_INIT: return "Failed initialization";
    default: {
        const Curl* curl = Curl::Get();
        return curl ? curl->easy_strerror(outcome) : fmt::format("Error {}", static_cast<int>(outcome));
    }
    }
}

} // namespace

struct Transfers::Transfer {
    std::shared_ptr<WebRequest> request;
    /// Set once there is nothing left to wait for.
    std::optional<CURLcode> outcome;
    // Empty unless the host is served in process. Conclude calls it.
    std::function<WebAnswer(const WebRequest&)> answerInProcess;

    // Borrowed from Transfers, while the connection and the headers belong to this transfer.
    CURLM* multi = nullptr;
    CURL* connection = nullptr;
    curl_slist* headers = nullptr;

    ~Transfer() {
        if (!connection) return;
        const Curl& curl = Curl::Opened();
        // libcurl wants a connection taken out of its multi handle before it is cleaned up, and
        // the header list kept until the connection is done with it.
        curl.multi_remove_handle(multi, connection);
        curl.easy_cleanup(connection);
        curl.slist_free_all(headers);
    }
};

AppStatic<Transfers> Transfers::current;

Transfers::Transfers() {
    // The key is taken from the parsed address, so that it is the same host that Start will look
    // up. The default answer is status 200 with an empty body.
    inProcessHosts[Deref(Url::Parse(Network::probeAddress)).host] = [](const WebRequest&) { return WebAnswer(); };
}

Transfers::~Transfers() {
    // Each transfer's destructor uses the multi handle. Left to the destruction of the members,
    // the transfers would go only after that handle had been cleaned up.
    running_.clear();
    if (multi_) Curl::Opened().multi_cleanup(multi_);
}

void Transfers::Start(std::shared_ptr<WebRequest> request) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    const auto url = Url::Parse(transfer->request->Address());
    // The order of the tests counts. Reachability comes before the in-process hosts, so the probe
    // address fails too while the network is not reachable.
    if (!url) {
        transfer->outcome = CURLE_URL_MALFORMAT;
    } else if (!url->IsWeb()) {
        transfer->outcome = CURLE_UNSUPPORTED_PROTOCOL;
    } else if (reachability == Reachability::NotReachable) {
        transfer->outcome = CURLE_COULDNT_CONNECT;
    } else if (!url->host.ends_with(".invalid")) {
        Connect(*transfer, *url);
    } else if (const auto host = inProcessHosts.find(url->host); host != inProcessHosts.end()) {
        // The answer is already certain, but it is worked out in Conclude, so the handler does not
        // run inside the call that starts the request.
        transfer->answerInProcess = host->second;
        transfer->outcome = CURLE_OK;
    } else {
        transfer->outcome = CURLE_COULDNT_RESOLVE_HOST;
    }
    running_.push_back(std::move(transfer));
}

void Transfers::Connect(Transfer& transfer, const Url& url) {
    const Curl* curl = Curl::Get();
    // Made with the first connection and shared by all later ones. Until then it is null, and
    // Advance has nothing to do.
    if (!multi_ && curl) multi_ = curl->multi_init();
    CURL* connection = multi_ ? curl->easy_init() : nullptr;
    if (!connection) {
        transfer.outcome = CURLE_FAILED_INIT;
        return;
    }
    // Noted before the set-up goes on, so that the destructor releases the connection however the
    // rest turns out.
    transfer.multi = multi_;
    transfer.connection = connection;

    // The timeout is rounded up because 0 means no limit to libcurl: 0.0004 seconds becomes 1 ms,
    // while zero or a negative number gives no limit. A request that began with https may be
    // redirected to https only.
    WebRequest& request = *transfer.request;
    // easy_setopt is variadic and converts nothing, so each value must already have the type that
    // its option expects, such as long for 1L or curl_off_t for the upload size.
    const auto set = [&](CURLoption option, auto value) { curl->easy_setopt(connection, option, value); };
    set(CURLOPT_URL, request.Address().c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, mostRedirects);
    set(CURLOPT_REDIR_PROTOCOLS_STR, url.scheme == "https" ? "https" : "http,https");
    set(CURLOPT_ACCEPT_ENCODING, "");
    set(CURLOPT_TIMEOUT_MS, Saturate<long>(std::ceil(std::max(request.timeoutSeconds, 0.0) * 1000)));
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L); // or ending a request would wait for its name look-up
    set(CURLOPT_WRITEFUNCTION, &Transfers::Receive);
    set(CURLOPT_WRITEDATA, &request);
    set(CURLOPT_PRIVATE, &transfer);
    if (url.host == "127.0.0.1" || url.host == "localhost") set(CURLOPT_PROXY, "");
    // libcurl does not copy the posted data. It reads from the request's own upload, which the
    // transfer keeps alive and which must not change meanwhile. With the size given, the data may
    // contain zero bytes.
    if (request.Method() == "POST") {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Upload().size()));
        set(CURLOPT_POSTFIELDS, request.Upload().data());
    }

    // To the library, "Name:" suppresses a header and "Name;" sends an empty one.
    transfer.headers = curl->slist_append(nullptr, "Expect:");
    for (const auto& [name, value] : request.RequestHeaders()) {
        // "X-Id" with the value "7" becomes "X-Id: 7", and with no value "X-Id;". The list copies
        // the line, so a local string will do.
        const std::string line = value.empty() ? name + ';' : fmt::format("{}: {}", name, value);
        transfer.headers = curl->slist_append(transfer.headers, line.c_str());
    }
    set(CURLOPT_HTTPHEADER, transfer.headers);

    if (curl->multi_add_handle(multi_, connection) != CURLM_OK) transfer.outcome = CURLE_FAILED_INIT;
}

std::size_t Transfers::Receive(char* data, std::size_t size, std::size_t count, void* request) {
    WebRequest& receiver = *static_cast<WebRequest*>(request);
    const std::size_t length = size * count;
    // Taking less than was offered makes libcurl end the transfer with CURLE_WRITE_ERROR, which
    // Conclude reports as too long an answer. With a limit of 1000 and 900 bytes held, a piece of
    // 200 is refused whole.
    if (receiver.body_.size() + length > receiver.bodyLimit) return 0;
    receiver.body_.append(data, length);
    return length;
}

void Transfers::Drop(const WebRequest& request) {
    // Destroying the transfer closes its side of the connection. The request is not told of any
    // result here.
    std::erase_if(running_, [&](const auto& transfer) { return transfer->request.get() == &request; });
}

void Transfers::Advance() {
    if (!multi_) return;
    const Curl& curl = Curl::Opened();
    int count = 0;
    curl.multi_perform(multi_, &count);
    // The outcome is only noted here. Removing the connection would make the message invalid, so
    // that waits until Poll lets go of the transfer.
    while (const CURLMsg* message = curl.multi_info_read(multi_, &count)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        long status = 0;
        // The pointer that Connect stored is still good, because each transfer is allocated on its
        // own and stays put when the list grows.
        curl.easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        curl.easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
        transfer->outcome = message->data.result;
        // Stays 0 when no response came, as after a failed connection.
        transfer->request->status_ = static_cast<int>(status);
    }
}

void Transfers::Poll() {
    if (running_.empty()) return;
    Advance();

    // Those who wait may send and abort other requests, so the list is put in order first.
    std::vector<std::unique_ptr<Transfer>> ended;
    for (auto& transfer : running_) {
        if (transfer->outcome) ended.push_back(std::move(transfer));
    }
    // Moving the ended ones out has left null pointers behind. Requests started during Conclude
    // join this list and wait for the next Poll.
    std::erase(running_, nullptr);
    // Guarded one by one, so that a listener that fails does not keep the others from their
    // results.
    for (const auto& transfer : ended) Guarded([&] { Conclude(*transfer); });
}

void Transfers::Conclude(Transfer& transfer) {
    WebRequest& request = *transfer.request;
    // A listener called earlier in the same Poll may have ended this request, which Drop no longer
    // finds in the list.
    if (request.IsDone()) return;
    if (transfer.answerInProcess) {
        // The 500 stands if the handler throws, and the request then ends as a protocol error.
        WebAnswer answer{.status = 500, .body = {}};
        Guarded([&] { answer = transfer.answerInProcess(request); });
        request.status_ = answer.status;
        request.body_ = std::move(answer.body);
    }

    const CURLcode outcome = Deref(transfer.outcome);
    if (outcome == CURLE_WRITE_ERROR) {
        request.Finish(WebResult::DataProcessingError, "The answer is too long");
    } else if (outcome == CURLE_BAD_CONTENT_ENCODING) {
        request.Finish(WebResult::DataProcessingError, Describe(outcome));
    } else if (outcome != CURLE_OK) {
        request.Finish(WebResult::ConnectionError, Describe(outcome));
    } else if (request.Status() >= 400) {
        request.Finish(WebResult::ProtocolError, fmt::format("Status {}", request.Status()));
    } else {
        request.Finish(WebResult::Success, {});
    }
}

void Transfers::FinishUploads() {
    const auto isUploading = [](const auto& transfer) {
        // No outcome yet means that Connect succeeded, so the library is open and the multi handle
        // exists when the loop below uses them.
        return !transfer->outcome && transfer->request->Method() == "POST";
    };
    const auto limit = std::chrono::steady_clock::now() + uploadGrace;
    while (std::ranges::any_of(running_, isUploading) && std::chrono::steady_clock::now() < limit) {
        // Sleeps until there is traffic or 10 ms have passed, so the loop neither spins nor
        // overruns its limit by much.
        Curl::Opened().multi_poll(multi_, nullptr, 0, 10, nullptr);
        Advance();
    }
}

} // namespace platform
