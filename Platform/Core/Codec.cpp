/*
 * Turns JSON values into the program's basic types and back, and words the errors for values that
 * do not fit. A reader either sets its value or leaves through DataContext::Expected, which ends
 * in Fail and throws: a ContentError for authored data, a DataError otherwise. The path in a
 * message comes from the chain of Step objects alive at that moment, followed from the innermost
 * outwards. Two application-wide states stand beside the contexts: the innermost ContentMistakes,
 * which Flag notes into, and the log of named records, which fills between Listen and Heard.
 */
#include "Platform/Core/Codec.h"

#include "Platform/Core/AppStatic.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

double ReadReal(const JsonValue& stored, DataContext& context) {
    if (stored.IsNumber()) return stored.AsDouble();
    if (stored.IsText()) {
        // JSON has no numbers for infinity and not-a-number, so they were written as texts.
        const auto parsed = ParseDouble(stored.AsText());
        // Only a text that parses to infinity or not-a-number passes. A finite number in quotes,
        // such as "1.5", falls through to the error.
        if (parsed && !std::isfinite(*parsed)) return *parsed;
    }
    context.Expected("a number", stored);
}

/// What a list of that many numbers is, for a message: "[x, y]".
std::string_view PartsOf(int length) {
    // Indexed by length minus one; the clamp keeps the index within 0 to 3.
    constexpr std::string_view parts[] = {"[x]", "[x, y]", "[x, y, z]", "[0, 0, 0, 0]"};
    return parts[std::clamp(length, 1, 4) - 1];
}

// Items that the list leaves out keep what `value` held: [1, 2] read into a Vec3 of (7, 8, 9)
// gives (1, 2, 9). A single number fills all components. `fewest` is the shortest list accepted.
template <class Vector>
void ReadVector(const JsonValue& stored, Vector& value, std::size_t fewest, DataContext& context,
                std::string_view parts = PartsOf(Vector::length())) {
    if (stored.IsNumber()) {
        value = Vector(static_cast<float>(stored.AsDouble()));
        return;
    }
    // Anything but a list counts as no items, which is below the `fewest` of each caller, so it
    // gets the same error as a list that is too short.
    const std::size_t count = stored.IsArray() ? stored.AsArray().size() : 0;
    if (count < fewest || std::cmp_greater(count, Vector::length())) {
        // For an authored Vec2 field "size" that holds [1], the message ends in: expected a list
        // of 2 numbers, found [1]: write it as "size": [x, y].
        const std::string_view field = context.FieldName();
        context.Expected(fmt::format("a list of {} numbers", Vector::length()), stored,
                         fmt::format("write it as {}{}", field.empty() ? "" : fmt::format("\"{}\": ", field), parts));
    }
    // Each component is a step of its own, so an error names its index, and a lenient read skips
    // just the component that does not fit.
    for (std::size_t i = 0; i < count; ++i) ReadInside(i, stored.AsArray()[i], value[static_cast<int>(i)], context);
}

template <class Vector>
JsonValue WriteVector(const Vector& value, DataContext& context) {
    JsonValue::Array stored;
    stored.reserve(Vector::length());
    for (int i = 0; i < Vector::length(); ++i) stored.push_back(Codec<float>::Write(value[i], context));
    return stored;
}

// `parse` gives something like an optional. An empty result and a value that is no text end in the
// same error.
template <class T, class Parser>
T ReadFromText(const JsonValue& stored, Parser parse, std::string_view expected, DataContext& context) {
    if (stored.IsText()) {
        if (auto parsed = parse(stored.AsText())) return *std::move(parsed);
    }
    context.Expected(expected, stored);
}

} // namespace

std::string_view DataContext::FieldName() const {
    for (const Step* step = innermost_; step; step = step->outer_) {
        // A null data pointer marks a position in a list; an empty name still has a pointer.
        // Positions are passed over, so inside "points[2]" the answer is "points".
        if (step->name_.data()) return step->name_;
    }
    return {};
}

// Walks from the innermost step outwards, hence the insertion at the front. With the source
// "shop.json" and the steps "items", 2 and "price" it gives "shop.json: items[2].price".
std::string DataContext::Place() const {
    std::string path;
    for (const Step* step = innermost_; step; step = step->outer_) {
        const bool named = step->name_.data() != nullptr;
        path.insert(0, named ? fmt::format("{}{}", step->outer_ ? "." : "", step->name_)
                             : fmt::format("[{}]", step->index_));
    }
    return fmt::format("{}{}{}", source_, source_.empty() || path.empty() ? "" : ": ", path);
}

void DataContext::Fail(std::string_view problem) const {
    const std::string place = Place();
    std::string message = fmt::format("{}{}{}", place, place.empty() ? "" : ": ", problem);
    if (IsAuthored()) throw ContentError(std::move(message));
    throw DataError(std::move(message));
}

// Returns only for authored data while a ContentMistakes lives. In a read of another strictness
// Fail throws a plain DataError, which the handler below does not catch.
void DataContext::Flag(std::string_view problem) const {
    try {
        Fail(problem);
    } catch (const ContentError& mistake) {
        if (!ContentMistakes::Note(mistake)) throw;
    }
}

namespace {

struct NameLog {
    bool listening = false;
    std::vector<NamedRecord> heard;
};

AppStatic<NameLog> nameLog;

// The innermost living ContentMistakes, or null. It points to an object that its creator owns.
AppStatic<ContentMistakes*> gathering;

} // namespace

// Puts itself in front and remembers the one before, which the destructor restores. They must
// therefore end in the reverse order of their beginning.
ContentMistakes::ContentMistakes() : outer_(std::exchange(*gathering, this)) {}

// Mistakes still held are dropped here, so Take or HandOn has to come first.
ContentMistakes::~ContentMistakes() {
    *gathering = outer_;
}

bool ContentMistakes::Note(const ContentError& mistake) {
    ContentMistakes* innermost = *gathering;
    if (!innermost) return false;
    // The whole message is compared, path included, so the same problem at two places is noted
    // twice.
    if (std::ranges::find(innermost->noted_, mistake.what()) == innermost->noted_.end())
        innermost->noted_.emplace_back(mistake.what());
    return true;
}

bool ContentMistakes::Gathering() {
    return *gathering != nullptr;
}

std::vector<std::string> ContentMistakes::Take() {
    return std::exchange(noted_, {});
}

// Empties this one in any case; with no outer one the mistakes are dropped.
void ContentMistakes::HandOn() {
    for (std::string& mistake : Take()) {
        if (outer_ && std::ranges::find(outer_->noted_, mistake) == outer_->noted_.end())
            outer_->noted_.push_back(std::move(mistake));
    }
}

// The path is put together only while someone listens, which spares an ordinary load the work. The
// kind is copied, since the record may outlive the text behind the view.
void DataContext::Names(std::string_view kind, std::int64_t id) const {
    if (IsAuthored() && nameLog->listening) nameLog->heard.push_back({std::string(kind), id, Place()});
}

namespace NamedRecords {

void Listen() {
    nameLog->listening = true;
    nameLog->heard.clear();
}

// Ends the listening as well: a second call without another Listen gives an empty list.
std::vector<NamedRecord> Heard() {
    nameLog->listening = false;
    return std::exchange(nameLog->heard, {});
}

} // namespace NamedRecords

void DataContext::Expected(std::string_view what, const JsonValue& found, std::string_view advice) const {
    // Only our own content is quoted: a save or an answer may hold what does not belong in a log. A short list is
    // shown as it stands, since what is wrong with it is mostly how many items it has.
    constexpr std::size_t shortList = 40;
    const bool quote = IsAuthored() && (found.IsText() || found.IsNumber() ||
                                        (found.IsArray() && found.ToString().size() <= shortList));
    Fail(fmt::format("expected {}, found {}{}{}", what, quote ? found.ToString() : std::string(found.KindName()),
                     advice.empty() ? "" : ": ", advice));
}

namespace detail {

namespace {

// A whole number past 64 bits reads as a real: it is out of range all the same, not a fraction.
bool IsWhole(const JsonValue& stored) {
    return stored.IsInteger() || (stored.IsNumber() && std::trunc(stored.AsDouble()) == stored.AsDouble());
}

} // namespace

std::int64_t ReadInteger(const JsonValue& stored, std::int64_t min, std::int64_t max, DataContext& context) {
    const auto value = stored.TryLong();
    if (value && *value >= min && *value <= max) return *value;
    // Also turns away what is no number, so that AsDouble below is asked of numbers only.
    if (!IsWhole(stored)) context.Expected("a whole number", stored);
    // Without a 64-bit value the sign tells which bound was passed: 1e30 is reported against
    // `max`, -1e30 against `min`.
    if (value ? *value > max : stored.AsDouble() > 0) {
        context.Expected(fmt::format("a whole number of at most {}", max), stored);
    }
    context.Expected(fmt::format("a whole number of at least {}", min), stored);
}

// The message depends on the misfit: for a `max` of 255, -1 and 2.5 are told "from 0 to 255",
// while 300 is told "at most 255".
std::uint64_t ReadUnsigned(const JsonValue& stored, std::uint64_t max, DataContext& context) {
    const auto value = stored.TryUnsignedLong();
    if (value && *value <= max) return *value;
    if (!IsWhole(stored) || stored.AsDouble() < 0) {
        context.Expected(fmt::format("a whole number from 0 to {}", max), stored);
    }
    context.Expected(fmt::format("a whole number of at most {}", max), stored);
}

// Outside authored data an integer is taken if it fits 32 bits, whether or not a member has that
// value. Authored data must give a member's name, and the error lists them all.
std::int64_t ReadEnum(const JsonValue& stored, const EnumTable& table, DataContext& context) {
    if (stored.IsInteger() && !context.IsAuthored()) return ReadInteger(stored, INT32_MIN, INT32_MAX, context);
    if (const auto value = stored.IsText() ? table.ValueOf(stored.AsText()) : std::nullopt) return *value;

    std::vector<std::string> names;
    for (const EnumTable::Member& member : table.Members()) names.emplace_back(member.name);
    context.Expected("one of " + Join(names, ", "), stored);
}

// The name is written only if the table finds it again; a value without such a name is stored as
// its number, which ReadEnum takes back in data that is not authored.
JsonValue WriteEnum(std::int64_t value, const EnumTable& table) {
    std::string name = table.NameOf(value);
    return table.ValueOf(name) ? JsonValue(std::move(name)) : JsonValue(value);
}

// Rebuilds the record so that "$type" is set ahead of its fields. OwningPointerCodec looks that
// field up to choose the class to create.
JsonValue TagWithType(JsonValue record, const std::type_info& type) {
    JsonValue tagged;
    tagged.Set("$type", Types::NameOf(type));
    for (auto& [name, value] : record.AsObject()) tagged.Set(name, std::move(value));
    return tagged;
}

} // namespace detail

void Codec<bool>::Read(const JsonValue& stored, bool& value, DataContext& context) {
    if (!stored.IsBool()) context.Expected("true or false", stored);
    value = stored.AsBool();
}

JsonValue Codec<bool>::Write(const bool& value, DataContext&) {
    return value;
}

void Codec<float>::Read(const JsonValue& stored, float& value, DataContext& context) {
    value = static_cast<float>(ReadReal(stored, context));
}

JsonValue Codec<float>::Write(const float& value, DataContext& context) {
    // Nobody reads the digits of a copy, so it need not look for the shortest.
    return context.IsCopy() ? JsonValue(static_cast<double>(value)) : JsonValue(value);
}

void Codec<double>::Read(const JsonValue& stored, double& value, DataContext& context) {
    value = ReadReal(stored, context);
}

JsonValue Codec<double>::Write(const double& value, DataContext&) {
    return value;
}

void Codec<std::string>::Read(const JsonValue& stored, std::string& value, DataContext& context) {
    if (!stored.IsText() && !stored.IsNull()) context.Expected("a text", stored);
    value = stored.IsText() ? stored.AsText() : std::string();
}

JsonValue Codec<std::string>::Write(const std::string& value, DataContext&) {
    return value;
}

void Codec<JsonValue>::Read(const JsonValue& stored, JsonValue& value, DataContext&) {
    value = stored;
}

JsonValue Codec<JsonValue>::Write(const JsonValue& value, DataContext&) {
    return value;
}

void Codec<Bytes>::Read(const JsonValue& stored, Bytes& value, DataContext& context) {
    value = ReadFromText<Bytes>(stored, ParseHex, "pairs of hexadecimal digits", context);
}

JsonValue Codec<Bytes>::Write(const Bytes& value, DataContext&) {
    return ToHex(value);
}

void Codec<DateTime>::Read(const JsonValue& stored, DateTime& value, DataContext& context) {
    value = ReadFromText<DateTime>(stored, DateTime::Parse, "a date such as 2030-12-31T23:59:00", context);
}

JsonValue Codec<DateTime>::Write(const DateTime& value, DataContext&) {
    // The fraction is written only when there is one, so that a whole second stays short and no
    // ticks are lost otherwise.
    const bool wholeSecond = value.Ticks() % TimeSpan::TicksPerSecond == 0;
    return value.ToString(wholeSecond ? "yyyy-MM-ddTHH:mm:ss" : "yyyy-MM-ddTHH:mm:ss.fffffff");
}

void Codec<TimeSpan>::Read(const JsonValue& stored, TimeSpan& value, DataContext& context) {
    value = TimeSpan::FromSeconds(ReadReal(stored, context));
}

JsonValue Codec<TimeSpan>::Write(const TimeSpan& value, DataContext&) {
    return value.TotalSeconds();
}

void Codec<Decimal>::Read(const JsonValue& stored, Decimal& value, DataContext& context) {
    // A bare 4.99 is turned into its text and parsed like "4.99", so both forms share one path and
    // one error.
    const JsonValue text = stored.IsNumber() ? JsonValue(stored.ToString()) : stored;
    value = ReadFromText<Decimal>(text, Decimal::Parse, "an amount such as 4.99", context);
}

JsonValue Codec<Decimal>::Write(const Decimal& value, DataContext&) {
    return value.ToString();
}

void Codec<Vec2>::Read(const JsonValue& stored, Vec2& value, DataContext& context) {
    ReadVector(stored, value, 2, context);
}

JsonValue Codec<Vec2>::Write(const Vec2& value, DataContext& context) {
    return WriteVector(value, context);
}

void Codec<Vec3>::Read(const JsonValue& stored, Vec3& value, DataContext& context) {
    ReadVector(stored, value, 2, context);
}

JsonValue Codec<Vec3>::Write(const Vec3& value, DataContext& context) {
    return WriteVector(value, context);
}

void Codec<Vec4>::Read(const JsonValue& stored, Vec4& value, DataContext& context) {
    ReadVector(stored, value, 4, context);
}

JsonValue Codec<Vec4>::Write(const Vec4& value, DataContext& context) {
    return WriteVector(value, context);
}

// As with a vector, a single number sets all four parts: 10 gives a position of 10, 10 and a size
// of 10 by 10.
void Codec<Rect>::Read(const JsonValue& stored, Rect& value, DataContext& context) {
    Vec4 parts;
    ReadVector(stored, parts, 4, context, "[x, y, width, height]");
    value = {parts.x, parts.y, parts.z, parts.w};
}

JsonValue Codec<Rect>::Write(const Rect& value, DataContext& context) {
    return WriteVector(Vec4(value.x, value.y, value.width, value.height), context);
}

void Codec<Color>::Read(const JsonValue& stored, Color& value, DataContext& context) {
    // Lists go to ReadVector and all else is parsed as text, so a single number is an error here
    // instead of filling all channels.
    if (!stored.IsArray()) {
        value = ReadFromText<Color>(stored, Color::Parse, "a colour such as #ffcc00", context);
        return;
    }
    // Starts at one so that a list without alpha is opaque: [1, 0, 0] gives (1, 0, 0, 1).
    Vec4 channels(1);
    ReadVector(stored, channels, 3, context, "[r, g, b, a]");
    value = {channels.r, channels.g, channels.b, channels.a};
}

JsonValue Codec<Color>::Write(const Color& value, DataContext& context) {
    // The short text is used only if it parses back to an equal colour; otherwise the four
    // channels are written as numbers. A copy goes straight to the numbers.
    if (!context.IsCopy() && Color::Parse(value.ToHtml()) == value) return value.ToHtml();
    return WriteVector(Vec4(value.r, value.g, value.b, value.a), context);
}

} // namespace platform
