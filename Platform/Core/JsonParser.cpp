#include "Platform/Core/JsonValue.h"

#include "Platform/Core/FrameCosts.h"

#include <nlohmann/json.hpp>

namespace platform {
namespace {

constexpr std::size_t deepestNesting = 200;

/// Builds a JsonValue from the parser's events.
class TreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    JsonValue root;

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_unsigned(number_unsigned_t value) override { return Put(value); }
    bool number_float(number_float_t value, const string_t&) override { return Put(value); }
    bool string(string_t& text) override { return Put(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(JsonValue::Object()); }
    bool start_array(std::size_t) override { return Open(JsonValue::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& text) override {
        key_ = std::move(text);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        // Leave out the library's error number, and the excerpt, which could carry a secret into the log.
        std::string_view message = error.what();
        message.remove_prefix(message.find("] ") + 2);
        throw FormatError(std::string(message.substr(0, message.find("; last read"))));
    }

private:
    JsonValue& Place(JsonValue value) {
        if (open_.empty()) return root = std::move(value);
        JsonValue& parent = *open_.back();
        if (parent.IsArray()) return parent.AsArray().emplace_back(std::move(value));
        return parent.Set(std::move(key_), std::move(value));
    }

    bool Put(JsonValue value) {
        Place(std::move(value));
        return true;
    }

    bool Open(JsonValue container) {
        if (open_.size() == deepestNesting) throw FormatError("nested more than 200 levels deep");
        open_.push_back(&Place(std::move(container)));
        return true;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    std::vector<JsonValue*> open_;
    std::string key_;
};

} // namespace

JsonValue JsonValue::Parse(std::string_view text) {
    const CostSpan span(FrameCost::ParseJson);
    TreeBuilder builder;
    nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    return std::move(builder.root);
}

std::optional<JsonValue> JsonValue::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

} // namespace platform
