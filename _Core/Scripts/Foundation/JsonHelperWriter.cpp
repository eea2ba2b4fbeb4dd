/*
 * Writes a JsonValue tree as text by recursion, with all output appended to one `builder`.
 * SerializeValue chooses the form of each value. Arrays and objects share Enclose, which handles
 * brackets, commas and line starts, and calls back to write each item one level deeper.
 */
#include "_Core/Scripts/Foundation/JsonHelper.h"

namespace kessor::JsonHelper {
namespace {

struct Writer {
    std::string_view indentText;
    bool pretty = false;
    std::string builder;

    void SerializeValue(const JsonValue& value, int depth) {
        if (value.IsText()) {
            SerializeString(value.AsText());
        } else if (value.IsArray()) {
            SerializeArray(value.AsArray(), depth);
        } else if (value.IsObject()) {
            SerializeObject(value.AsObject(), depth);
        } else {
            // Integers bypass AsDouble, because a double cannot hold every 64-bit integer exactly.
            builder += value.IsNumber() && !value.IsInteger() ? platform::ToText(value.AsDouble()) : value.ToString();
        }
    }

    void SerializeString(std::string_view text) {
        constexpr std::u32string_view meanings = U"\"\\\b\f\n\r\t";
        constexpr std::string_view letters = "\"\\bfnrt";
        builder += '"';
        while (!text.empty()) {
            const char32_t c = platform::TakeCodePoint(text);
            // The two tables match by position, so a new escape needs an entry at the same place
            // in both.
            if (const std::size_t known = meanings.find(c); known != std::u32string_view::npos) {
                builder += {'\\', letters[known]};
            } else if (c >= 32 && c <= 126) {
                builder += static_cast<char>(c);
            } else if (c < 0x10000) {
                AppendUnit(c);
            } else {
                // U+1F600 becomes d83d and de00: 0xF600 >> 10 is 0x3D, and the low ten bits are
                // 0x200. The low half needs no subtraction, because 0x10000 has none of those
                // bits.
                AppendUnit(0xd800 + ((c - 0x10000) >> 10U));
                AppendUnit(0xdc00 + (c & 0x3ffU));
            }
        }
        builder += '"';
    }

    void SerializeArray(const JsonValue::Array& list, int depth) {
        Enclose("[]", list, depth, [&](const JsonValue& element) { SerializeValue(element, depth + 1); });
    }

    void SerializeObject(const JsonValue::Object& dictionary, int depth) {
        Enclose("{}", dictionary, depth, [&](const JsonValue::Object::Entry& member) {
            SerializeString(member.first);
            builder += pretty ? ": " : ":";
            SerializeValue(member.second, depth + 1);
        });
    }

    template <class Items, class Write>
    void Enclose(std::string_view brackets, const Items& items, int depth, Write write) {
        const std::string itemStart = LineStart(depth + 1);
        builder += brackets.front();
        bool first = true;
        for (const auto& item : items) {
            if (!std::exchange(first, false)) builder += ',';
            builder += itemStart;
            write(item);
        }
        // Skipped for an empty container, which stays "[]" or "{}" even in pretty text. Otherwise
        // the closing bracket goes one level further out than the items.
        if (!first) builder += LineStart(depth);
        builder += brackets.back();
    }

    std::string LineStart(int depth) const {
        if (!pretty) return {};
        std::string start = "\n";
        for (int i = 0; i < depth; ++i) start += indentText;
        return start;
    }

    void AppendUnit(std::uint32_t unit) { builder += fmt::format("\\u{:04x}", unit); }
};

} // namespace

std::string Serializer::Serialize(const JsonValue& obj, bool pretty, std::string_view indentText) {
    Writer writer{indentText, pretty, {}};
    writer.SerializeValue(obj, 0);
    // A member is not moved implicitly on return, so without std::move the whole text would be
    // copied.
    return std::move(writer.builder);
}

} // namespace kessor::JsonHelper
