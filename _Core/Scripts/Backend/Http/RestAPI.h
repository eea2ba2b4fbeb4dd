#pragma once

#include "_Core/Scripts/Backend/Http/SerializeHelper.h"
#include "_Core/Scripts/Backend/Http/WebRequestBuilder.h"
#include "_Core/Scripts/Foundation/JsonHelper.h"

namespace kessor {

/// A request that was refused, never arrived or came back in pieces.
struct HttpError : platform::Error {
    using Error::Error;
};

/// The framework's HTTP client. Each call starts at once and is never retried. Its task fails with an HttpError, or,
/// for a typed answer that is not JSON, with a FormatError.
class RestAPI {
public:
    /// Seconds for each request but the JSON POST; 0 sets no limit.
    static inline AppStatic<int> timeOut;

    static Task<std::string> GET(const std::string& requestUrl, const PairList& queries = {});
    static Task<std::string> POST(const std::string& requestUrl, const platform::WebForm& form);

    template <class T>
    static Task<T> GET(const std::string& requestUrl, const PairList& queries = {}) {
        return Typed<T>(GET(requestUrl, queries));
    }

    template <class T>
    static Task<T> POST(const std::string& requestUrl, const platform::WebForm& form) {
        return Typed<T>(POST(requestUrl, form));
    }

    template <class T>
    static Task<T> POST(const std::string& requestUrl, std::initializer_list<RequestItem> data) {
        return POST<T>(requestUrl, WebRequestBuilder::BuilForm(data));
    }

    /// Sends a T as a JSON body and reads a K.
    template <class K, class T>
    static Task<K> POST(const std::string& requestUrl, const std::type_identity_t<T>& data) {
        return Typed<K>(PostJson(requestUrl, JsonHelper::Serialize(data)));
    }

    template <class T>
    static std::string Serialize(const T& value) {
        return SerializeHelper::Serialize(value);
    }

    template <class T>
    static T Deserialize(std::string_view json) {
        return SerializeHelper::Deserialize<T>(json);
    }

    static void LogRequest(std::string_view method, std::string_view uri);
    static void LogResponse(std::string_view method, std::string_view uri, std::string_view response);
    /// From the last "/" on, or all of a text without one.
    static std::string ShortifyURI(std::string_view uri);

private:
    static Task<std::string> PostJson(std::string requestUrl, std::string json);

    template <class T>
    static Task<T> Typed(Task<std::string> body) {
        co_return Deserialize<T>(co_await body);
    }
};

} // namespace kessor
