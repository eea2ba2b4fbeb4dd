#pragma once

#include "Platform/Core/EnumNames.h"
#include "Platform/Core/Task.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class WebResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };
ENUM_NAMES(WebResult, InProgress, Success, ConnectionError, ProtocolError, DataProcessingError)

/// Named text fields, in order, for the body of a POST.
struct WebForm {
    std::vector<std::pair<std::string, std::string>> fields;

    void AddField(std::string name, std::string value) { fields.emplace_back(std::move(name), std::move(value)); }
    /// "name=value&name=value", percent-encoded.
    std::string Encode() const;
};

/// One HTTP or HTTPS request. It never blocks, and it ends on the main thread in a later frame than it was sent in.
/// Certificates are checked. A host under ".invalid" opens no connection: see Network::AnswerInProcess.
///
///     const auto request = WebRequest::Get(url);
///     co_await request->Send();
///     if (request->Result() == WebResult::Success) Show(request->Body());
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Post(std::string url, const WebForm& form);
    /// An empty content type leaves that header to the caller.
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body, std::string contentType);

    const std::string& Method() const { return method_; }
    const std::string& Address() const { return url_; }
    const std::string& Upload() const { return upload_; }
    const Headers& RequestHeaders() const { return headers_; }

    /// Replaces a header of that name or appends one. Raises ArgumentError for a malformed name or a control character.
    void SetHeader(std::string name, std::string value);

    /// In real seconds for the whole request; 0 sets none.
    double timeoutSeconds = 0;
    /// A longer answer is a DataProcessingError.
    std::size_t bodyLimit = std::size_t{16} << 20U;

    /// Starts the request, which then lives until it ends. The task never fails: read `Result` after it. Raises
    /// InvalidOperationError the second time.
    Task<> Send();
    /// Ends a running request at once with a ConnectionError.
    void Abort();

    bool IsDone() const { return result_ != WebResult::InProgress; }
    /// A status of 400 or more is a ProtocolError; no answer, or half of one, a ConnectionError.
    WebResult Result() const { return result_; }
    /// Empty unless the request failed. It never quotes the address, which may hold secrets.
    const std::string& ErrorText() const { return errorText_; }
    /// 0 when no answer came.
    int Status() const { return status_; }
    const std::string& Body() const { return body_; }

private:
    friend class Transfers;

    WebRequest(std::string method, std::string url) : method_(std::move(method)), url_(std::move(url)) {}
    void Finish(WebResult result, std::string errorText);

    std::string method_;
    std::string url_;
    std::string upload_;
    Headers headers_;
    bool sent_ = false;

    WebResult result_ = WebResult::InProgress;
    std::string errorText_;
    int status_ = 0;
    std::string body_;
    TaskSource<> done_;
};

} // namespace platform
