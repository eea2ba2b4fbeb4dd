/*
 * Builds requests and carries them from Send to their one end. Send hands the request to Transfers
 * and returns the task of done_, which Finish completes after storing the outcome. Abort takes the
 * same way out, once it has dropped the transfer.
 */
#include "Platform/Net/WebRequest.h"

#include "Platform/Core/Strings.h"
#include "Platform/Net/Transfers.h"
#include "Platform/Net/Url.h"

#include <algorithm>

namespace platform {

std::string WebForm::Encode() const {
    std::vector<std::string> pairs;
    pairs.reserve(fields.size());
    // Encoding both sides keeps separators inside a field from splitting it: the name "a&b" with
    // the value "1=2" gives "a%26b=1%3D2".
    for (const auto& [name, value] : fields) pairs.push_back(PercentEncode(name) + '=' + PercentEncode(value));
    return Join(pairs, "&");
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest("GET", std::move(url)));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, const WebForm& form) {
    return Post(std::move(url), form.Encode(), "application/x-www-form-urlencoded");
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType) {
    std::shared_ptr<WebRequest> request(new WebRequest("POST", std::move(url)));
    request->upload_ = std::move(body);
    if (!contentType.empty()) request->SetHeader("Content-Type", std::move(contentType));
    return request;
}

void WebRequest::SetHeader(std::string name, std::string value) {
    // Encoding leaves only letters, digits and "-._~" unchanged, so "X Y" turns into "X%20Y" and
    // is refused.
    if (name.empty() || PercentEncode(name) != name) throw ArgumentError("A header's name is malformed");
    if (HasControlCharacter(value)) throw ArgumentError("The header " + name + " holds a control character");
    const auto present =
        std::ranges::find_if(headers_, [&](const auto& header) { return EqualsIgnoringCase(header.first, name); });
    if (present != headers_.end()) {
        present->second = std::move(value);
    } else {
        headers_.emplace_back(std::move(name), std::move(value));
    }
}

Task<> WebRequest::Send() {
    if (std::exchange(sent_, true)) throw InvalidOperationError("The request has already been sent");
    Transfers::current->Start(shared_from_this());
    return done_.AsTask();
}

void WebRequest::Abort() {
    // Before Send this does nothing, and the request can still be sent.
    if (!sent_ || IsDone()) return;
    const auto self = shared_from_this(); // the transfer may be the last owner
    Transfers::current->Drop(*this);
    Finish(WebResult::ConnectionError, "Request aborted");
}

void WebRequest::Finish(WebResult result, std::string errorText) {
    // The first outcome stands; a later one is ignored.
    if (IsDone()) return;
    result_ = result;
    errorText_ = std::move(errorText);
    // Half an answer must not pass for a whole one.
    if (result != WebResult::Success && result != WebResult::ProtocolError) body_.clear();
    // Completed last, so that whoever awaits the task finds the result, error text and body
    // already settled.
    done_.SetResult();
}

} // namespace platform
