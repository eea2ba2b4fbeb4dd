#include "Platform/Net/Transfers.h"

#include "Platform/Core/Log.h"
#include "Platform/Core/Numbers.h"
#include "Platform/Net/Url.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>

namespace platform {
namespace {

constexpr long mostRedirects = 8;
constexpr std::chrono::milliseconds uploadGrace(500);

} // namespace

struct Transfers::Transfer {
    std::shared_ptr<WebRequest> request;
    /// Set once there is nothing left to wait for.
    std::optional<CURLcode> outcome;
    std::function<WebAnswer(const WebRequest&)> answerInProcess;

    CURLM* multi = nullptr;
    CURL* connection = nullptr;
    curl_slist* headers = nullptr;

    ~Transfer() {
        if (!connection) return;
        curl_multi_remove_handle(multi, connection);
        curl_easy_cleanup(connection);
        curl_slist_free_all(headers);
    }
};

AppStatic<Transfers> Transfers::current;

Transfers::Transfers() {
    inProcessHosts[Deref(Url::Parse(Network::probeAddress)).host] = [](const WebRequest&) { return WebAnswer(); };
}

Transfers::~Transfers() {
    running_.clear();
    if (multi_) curl_multi_cleanup(multi_);
}

void Transfers::Start(std::shared_ptr<WebRequest> request) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    const auto url = Url::Parse(transfer->request->Address());
    if (!url) {
        transfer->outcome = CURLE_URL_MALFORMAT;
    } else if (!url->IsWeb()) {
        transfer->outcome = CURLE_UNSUPPORTED_PROTOCOL;
    } else if (reachability == Reachability::NotReachable) {
        transfer->outcome = CURLE_COULDNT_CONNECT;
    } else if (!url->host.ends_with(".invalid")) {
        Connect(*transfer, *url);
    } else if (const auto host = inProcessHosts.find(url->host); host != inProcessHosts.end()) {
        transfer->answerInProcess = host->second;
        transfer->outcome = CURLE_OK;
    } else {
        transfer->outcome = CURLE_COULDNT_RESOLVE_HOST;
    }
    running_.push_back(std::move(transfer));
}

void Transfers::Connect(Transfer& transfer, const Url& url) {
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (!multi_ && started == CURLE_OK) multi_ = curl_multi_init();
    CURL* connection = multi_ ? curl_easy_init() : nullptr;
    if (!connection) {
        transfer.outcome = CURLE_FAILED_INIT;
        return;
    }
    transfer.multi = multi_;
    transfer.connection = connection;

    WebRequest& request = *transfer.request;
    const auto set = [connection](CURLoption option, auto value) { curl_easy_setopt(connection, option, value); };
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
    if (request.Method() == "POST") {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Upload().size()));
        set(CURLOPT_POSTFIELDS, request.Upload().data());
    }

    // To the library, "Name:" suppresses a header and "Name;" sends an empty one.
    transfer.headers = curl_slist_append(nullptr, "Expect:");
    for (const auto& [name, value] : request.RequestHeaders()) {
        const std::string line = value.empty() ? name + ';' : fmt::format("{}: {}", name, value);
        transfer.headers = curl_slist_append(transfer.headers, line.c_str());
    }
    set(CURLOPT_HTTPHEADER, transfer.headers);

    if (curl_multi_add_handle(multi_, connection) != CURLM_OK) transfer.outcome = CURLE_FAILED_INIT;
}

std::size_t Transfers::Receive(char* data, std::size_t size, std::size_t count, void* request) {
    WebRequest& receiver = *static_cast<WebRequest*>(request);
    const std::size_t length = size * count;
    if (receiver.body_.size() + length > receiver.bodyLimit) return 0;
    receiver.body_.append(data, length);
    return length;
}

void Transfers::Drop(const WebRequest& request) {
    std::erase_if(running_, [&](const auto& transfer) { return transfer->request.get() == &request; });
}

void Transfers::Advance() {
    if (!multi_) return;
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        long status = 0;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
        transfer->outcome = message->data.result;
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
    std::erase(running_, nullptr);
    for (const auto& transfer : ended) Guarded([&] { Conclude(*transfer); });
}

void Transfers::Conclude(Transfer& transfer) {
    WebRequest& request = *transfer.request;
    if (request.IsDone()) return;
    if (transfer.answerInProcess) {
        WebAnswer answer{.status = 500, .body = {}};
        Guarded([&] { answer = transfer.answerInProcess(request); });
        request.status_ = answer.status;
        request.body_ = std::move(answer.body);
    }

    const CURLcode outcome = Deref(transfer.outcome);
    if (outcome == CURLE_WRITE_ERROR) {
        request.Finish(WebResult::DataProcessingError, "The answer is too long");
    } else if (outcome == CURLE_BAD_CONTENT_ENCODING) {
        request.Finish(WebResult::DataProcessingError, curl_easy_strerror(outcome));
    } else if (outcome != CURLE_OK) {
        request.Finish(WebResult::ConnectionError, curl_easy_strerror(outcome));
    } else if (request.Status() >= 400) {
        request.Finish(WebResult::ProtocolError, fmt::format("Status {}", request.Status()));
    } else {
        request.Finish(WebResult::Success, {});
    }
}

void Transfers::FinishUploads() {
    const auto isUploading = [](const auto& transfer) {
        return !transfer->outcome && transfer->request->Method() == "POST";
    };
    const auto limit = std::chrono::steady_clock::now() + uploadGrace;
    while (std::ranges::any_of(running_, isUploading) && std::chrono::steady_clock::now() < limit) {
        curl_multi_poll(multi_, nullptr, 0, 10, nullptr);
        Advance();
    }
}

} // namespace platform
