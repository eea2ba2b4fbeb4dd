/*
 * Builds the parts of a request from flat lists of names and values. Queries use an item's Text,
 * forms its Field. Lists for forms pass through FieldsOf, which accepts all pairs or none, and
 * BuilForm turns a refusal into an empty form. The encrypted form stacks these steps: pairs become
 * a form, the form a JSON object, and its cipher text one field of a second form.
 */
#include "_Core/Scripts/Backend/Http/WebRequestBuilder.h"

#include "Platform/Net/Url.h"
#include "_Core/Scripts/Backend/Http/RestAPI.h"
#include "_Core/Scripts/Crypto/XXTEA.h"
#include "_Core/Scripts/Foundation/GlobalConfig.h"
#include "_Core/Scripts/Foundation/JsonHelper.h"

namespace kessor {
namespace {

using platform::WebForm;
using platform::WebRequest;

// Board ids hold a ":", and the servers expect it as it is.
std::string QueryText(const RequestItem& item) {
    return platform::PercentEncode(item.Text(), ":,/@");
}

void LogFailedPair(const RequestItem& value) {
    Log::Info("Failed To Serialize {}", value.Text());
}

/// The pairs as fields, or none if one of them cannot be a field.
std::optional<WebForm> FieldsOf(const PairList& data) {
    WebForm form;
    for (std::size_t i = 1; i < data.size(); i += 2) {
        // A number can't be a name, even though it has a Field: {120, "x"} is refused, and so is
        // {"x", nullptr}.
        if (!data[i - 1].IsText() || !data[i].Field()) {
            LogFailedPair(data[i]);
            return std::nullopt;
        }
        form.AddField(data[i - 1].Text(), WebRequestBuilder::TrySerialize(data[i]));
    }
    if (GlobalConfig::LogRestApi()) {
        std::vector<std::string> texts;
        texts.reserve(data.size());
        // Logs the query spelling, so a boolean shows as "True" here while the form carries
        // "true".
        for (const RequestItem& item : data) texts.push_back(item.Text());
        RestAPI::LogRequest("BuilForm", platform::Join(texts, " "));
    }
    return form;
}

} // namespace

RequestItem RequestItem::Json(const JsonValue& value) {
    // isText_ stays false, so a JSON item can serve as a value but never as a form's field name.
    RequestItem item;
    item.text_ = value.IsArray() ? JsonHelper::Serialize(value) : value.ToString();
    item.field_ = item.text_;
    return item;
}

std::string WebRequestBuilder::ParseQueries(const std::string& url, const PairList& queries) {
    std::vector<std::string> pairs;
    for (std::size_t i = 1; i < queries.size(); i += 2) {
        pairs.push_back(QueryText(queries[i - 1]) + '=' + QueryText(queries[i]));
    }
    return url + '?' + platform::Join(pairs, "&");
}

std::shared_ptr<WebRequest> WebRequestBuilder::Get(const std::string& url, const PairList& queries) {
    return WebRequest::Get(ParseQueries(url, queries));
}

std::shared_ptr<WebRequest> WebRequestBuilder::Post(const std::string& url, const WebForm& form,
                                                    const PairList& queries) {
    return WebRequest::Post(ParseQueries(url, queries), form);
}

std::string WebRequestBuilder::TrySerialize(const RequestItem& value) {
    return platform::Deref(value.Field());
}

WebForm WebRequestBuilder::BuilForm(const PairList& data) {
    // The caller gets the same empty form for a refused list as for an empty one; only the log
    // tells them apart.
    return FieldsOf(data).value_or(WebForm());
}

WebForm WebRequestBuilder::FormOfMap(const PairMap& data) {
    WebForm form;
    for (const auto& [name, value] : data) {
        if (!value.Field()) {
            Log::Info("Failed To Serialize ({0}, {1}", name, value.Text());
            return {};
        }
        form.AddField(name, TrySerialize(value));
    }
    return form;
}

PairMap WebRequestBuilder::ToDict(const PairList& data) {
    PairMap map;
    for (std::size_t i = 1; i < data.size(); i += 2) {
        // The first of two equal names wins: {"a", 1, "a", 2} keeps 1 and logs 2.
        if (data[i - 1].IsText() && !map.Contains(data[i - 1].Text())) {
            map.Add(data[i - 1].Text(), data[i]);
        } else {
            LogFailedPair(data[i]);
        }
    }
    return map;
}

std::string WebRequestBuilder::ToJsonString(const PairList& data) {
    JsonValue object = JsonValue::Object();
    // Going through BuilForm gives the values their form spelling, and one refused pair leaves the
    // object without members.
    for (const auto& [name, text] : BuilForm(data).fields) object.Set(name, text);
    return JsonHelper::Serialize(object);
}

WebForm WebRequestBuilder::BuilFormWithEncryptByKey(std::string_view key, const PairList& data) {
    // The number 1 becomes the text "1" in the field, next to the Base64 cipher text.
    return BuilForm({"data", XXTEA::EncryptToBase64(ToJsonString(data), key), "enc", 1});
}

WebForm WebRequestBuilder::BuilFormWithEncrypt(const PairList& data) {
    if (xxteaKey->empty()) throw platform::InvalidOperationError("WebRequestBuilder has no xxteaKey");
    return BuilFormWithEncryptByKey(*xxteaKey, data);
}

} // namespace kessor
