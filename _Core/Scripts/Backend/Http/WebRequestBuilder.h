#pragma once

#include "Platform/Net/WebRequest.h"
#include "_Core/Scripts/Engine.h"

namespace kessor {

/// A name or a value of a request: a text, a number, an enumeration member, anything that has a JSON form, or none.
class RequestItem {
public:
    RequestItem() = default;
    RequestItem(std::nullptr_t) {}
    RequestItem(std::nullopt_t) {}
    RequestItem(const char* text) : RequestItem(std::string_view(text)) {}
    RequestItem(const std::string& text) : RequestItem(std::string_view(text)) {}
    RequestItem(std::string_view text) : text_(text), field_(text), isText_(true) {}
    RequestItem(platform::Decimal number) : text_(number.ToString()), field_(text_) {}

    template <class T>
    RequestItem(const std::optional<T>& value) : RequestItem(value ? RequestItem(*value) : RequestItem()) {}

    template <class T>
        requires std::is_arithmetic_v<T>
    RequestItem(T value)
        : text_(platform::ToText(value)), field_(std::same_as<T, bool> ? platform::ToLower(text_) : text_) {}

    template <platform::NamedEnum T>
    RequestItem(T member) : text_(platform::EnumName(member)), field_(text_) {}

    template <class T>
    RequestItem(const std::vector<T>& list) : RequestItem(Json(platform::ToJson(list))) {}

    template <platform::Record T>
    RequestItem(const T& record) : RequestItem(Json(platform::ToJson(record))) {}

    static RequestItem Json(const JsonValue& value);

    bool IsText() const { return isText_; }
    /// As it reads in a query or the log: "True" for a boolean, empty for none.
    const std::string& Text() const { return text_; }
    /// As it reads in a form: "true" for a boolean.
    const std::optional<std::string>& Field() const { return field_; }

private:
    std::string text_;
    std::optional<std::string> field_;
    bool isText_ = false;
};

/// A name, a value, a name, a value: {"score", 120, "name", userName}. A last item without a partner is ignored.
using PairList = std::vector<RequestItem>;
using PairMap = OrderedMap<std::string, RequestItem>;

/// Turns pair lists into query strings, forms, and the encrypted form of the leaderboard service. One pair without a
/// text name or without a value is logged and empties the whole form.
class WebRequestBuilder {
public:
    /// The key of BuilFormWithEncrypt.
    static inline AppStatic<std::string> xxteaKey;

    /// The "?" is there even without pairs.
    static std::string ParseQueries(const std::string& url, const PairList& queries = {});
    static std::shared_ptr<platform::WebRequest> Get(const std::string& url, const PairList& queries = {});
    static std::shared_ptr<platform::WebRequest> Post(const std::string& url, const platform::WebForm& form,
                                                      const PairList& queries = {});

    /// Raises NullReferenceError for none.
    static std::string TrySerialize(const RequestItem& value);

    static platform::WebForm BuilForm(const PairList& data);
    /// A template only so that a braced list always means a PairList.
    template <std::same_as<PairMap> Map>
    static platform::WebForm BuilForm(const Map& data) {
        return FormOfMap(data);
    }

    /// Pairs that cannot be added are logged and left out.
    static PairMap ToDict(const PairList& data);
    /// A JSON object whose values are all texts.
    static std::string ToJsonString(const PairList& data);

    static platform::WebForm BuilFormWithEncryptByKey(std::string_view key, const PairList& data);
    /// Raises InvalidOperationError while `xxteaKey` is empty.
    static platform::WebForm BuilFormWithEncrypt(const PairList& data);

private:
    static platform::WebForm FormOfMap(const PairMap& data);
};

} // namespace kessor
