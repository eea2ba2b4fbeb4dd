/*
 * Sends HTTP requests and hands back the body as text, turning any result but success into an
 * HttpError. GET and POST have a request built and pass it to Exchange, which logs it, limits its
 * time and sends it. PostJson builds and sends its own and shares only the last step, BodyOf.
 */
#include "_Core/Scripts/Backend/Http/RestAPI.h"

#include "_Core/Scripts/Foundation/GlobalConfig.h"

namespace kessor {
namespace {

using platform::WebRequest;
using platform::WebResult;

std::string BodyOf(const WebRequest& request, const std::string& requestUrl) {
    if (request.Result() != WebResult::Success) throw HttpError("HTTP ERROR " + request.ErrorText() + ' ' + requestUrl);
    if (GlobalConfig::LogRestApi()) RestAPI::LogResponse(request.Method(), requestUrl, request.Body());
    return request.Body();
}

// Takes its arguments by value because a coroutine outlives the call: a reference to the caller's
// URL could dangle once Send suspends.
Task<std::string> Exchange(std::shared_ptr<WebRequest> request, std::string requestUrl) {
    if (GlobalConfig::LogRestApi()) RestAPI::LogRequest(request->Method(), request->Address());
    request->timeoutSeconds = *RestAPI::timeOut;
    co_await request->Send();
    co_return BodyOf(*request, requestUrl);
}

} // namespace

Task<std::string> RestAPI::GET(const std::string& requestUrl, const PairList& queries) {
    return Exchange(WebRequestBuilder::Get(requestUrl, queries), requestUrl);
}

Task<std::string> RestAPI::POST(const std::string& requestUrl, const platform::WebForm& form) {
    return Exchange(WebRequestBuilder::Post(requestUrl, form), requestUrl);
}

Task<std::string> RestAPI::PostJson(std::string requestUrl, std::string json) {
    const auto request = WebRequest::Post(requestUrl, std::move(json), "application/json");
    request->SetHeader("Accept", "application/json");
    co_await request->Send();
    if (request->Result() == WebResult::Success) {
        Log::Info("{0} : {1}", request->Status(), request->Body());
    } else {
        // Logs only; the exception for a failed request comes from BodyOf below.
        Log::Error("{0} : {1}", request->Status(), request->ErrorText());
    }
    co_return BodyOf(*request, requestUrl);
}

void RestAPI::LogRequest(std::string_view method, std::string_view uri) {
    Log::Info("RestAPI-{}: {}", method, uri);
}

void RestAPI::LogResponse(std::string_view method, std::string_view uri, std::string_view response) {
    Log::Info("RestAPI-{}-res: {}\n{}", method, ShortifyURI(uri), response);
}

std::string RestAPI::ShortifyURI(std::string_view uri) {
    // "api/score?id=7" becomes "/score?id=7". A slash inside the query counts too, so "a?p=x/y"
    // becomes "/y".
    const std::size_t slash = uri.rfind('/');
    return std::string(slash == std::string_view::npos ? uri : uri.substr(slash));
}

} // namespace kessor
