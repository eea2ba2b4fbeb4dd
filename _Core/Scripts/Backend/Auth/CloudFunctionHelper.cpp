/*
 * Sends an Apple authorisation code to one of two server functions and reduces whatever comes back
 * to a token or a yes or no. A refusal, a malformed answer and a failed call all end as an empty
 * token or false, so the caller cannot tell them apart.
 */
#include "_Core/Scripts/Backend/Auth/CloudFunctionHelper.h"

#include "_Core/Scripts/Backend/Sync/FunctionCalls.h"

namespace {

Task<JsonValue> CallWithCode(std::string function, const std::string& code) {
    return kessor::CallForObject(std::move(function), JsonValue::Object{{"code", code}});
}

// Zero is success: a result of 0 gives true and 5 gives false. A missing result counts as a
// refusal, while one that is not an integer throws, which both callers catch.
bool Succeeded(const JsonValue& answer) {
    const JsonValue* result = answer.Find("result");
    if (!result) return false;
    if (!result->IsInteger()) throw platform::InvalidCastError("The server's \"result\" is not an integer");
    return result->AsLong() == 0;
}

} // namespace

Task<std::string> CloudFunctionHelper::GetRefreshToken(std::string authorizationCode) {
    try {
        const JsonValue answer = co_await CallWithCode("apple-getrefreshtoken", authorizationCode);
        co_return Succeeded(answer) ? answer["refresh_token"].AsText() : "";
    } catch (const std::exception&) {
        co_return ""; // not logged: a reading error could quote the token
    }
}

Task<bool> CloudFunctionHelper::RevokeToken(std::string authorizationCode) {
    try {
        co_return Succeeded(co_await CallWithCode("apple-revoketoken", authorizationCode));
    } catch (const std::exception& error) {
        Log::Error(error.what());
        co_return false;
    }
}
