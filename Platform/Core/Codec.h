#pragma once

#include "Platform/Core/DateTime.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Core/JsonValue.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Strings.h"
#include "Platform/Core/Types.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class ObjectLinks;
class Resource;

/// How much a reader forgives, by where the data comes from.
enum class Strictness {
    /// Our own content: an unknown field, a missing required one or a misfit is a DataError.
    Authored,
    /// Saves and strict protocols: unknown fields are ignored, a misfit is a DataError.
    Stored,
    /// Loose protocols: a value that does not fit is skipped, and the field keeps what it held.
    Lenient,
    /// An in-memory copy, in which live things travel as they are.
    Copy,
};

/// The circumstances of one read or write, and the place that it has reached.
class DataContext {
public:
    explicit DataContext(Strictness strictness, std::string source = {})
        : strictness_(strictness), source_(std::move(source)) {}

    bool IsAuthored() const { return strictness_ == Strictness::Authored; }
    bool IsLenient() const { return strictness_ == Strictness::Lenient; }
    bool IsCopy() const { return strictness_ == Strictness::Copy; }

    /// Both raise a DataError that reads "source: path: problem".
    [[noreturn]] void Fail(std::string_view problem) const;
    [[noreturn]] void Expected(std::string_view what, const JsonValue& found, std::string_view advice = {}) const;
    /// The same for a mistake that a reader can go past, such as an unknown field: while ContentMistakes gathers, it
    /// is noted and the call returns.
    void Flag(std::string_view problem) const;
    /// Authored data at this place names the record `id` of a kind, such as "currency": a content check that listens
    /// looks for it once everything is loaded.
    void Names(std::string_view kind, std::int64_t id) const;
    /// The name of the innermost field of the place reached, or empty at the top.
    std::string_view FieldName() const;

    /// One step of the path, for as long as it exists: a name that outlives it, or a position in a list.
    class Step {
    public:
        Step(DataContext& context, std::string_view name) : Step(context, name, 0) {}
        Step(DataContext& context, std::size_t index) : Step(context, {}, index) {}
        Step(const Step&) = delete;
        ~Step() { context_.innermost_ = outer_; }

    private:
        friend class DataContext;
        Step(DataContext& context, std::string_view name, std::size_t index)
            : context_(context), outer_(std::exchange(context.innermost_, this)), name_(name), index_(index) {}

        DataContext& context_;
        const Step* outer_;
        std::string_view name_;
        std::size_t index_;
    };

    /// Resolves references to scene objects while a scene or a template is read or copied.
    ObjectLinks* links = nullptr;

private:
    std::string Place() const;

    Strictness strictness_;
    std::string source_;
    const Step* innermost_ = nullptr;
};

/// While one lives, a part of our own content that does not fit its reader is noted here, and the reader goes on with
/// the next field, list item or component, so that a check names every mistake of a file at once. Without one, the
/// first mistake raises its ContentError, as a start wants. They nest; the innermost one gathers.
class ContentMistakes {
public:
    ContentMistakes();
    ~ContentMistakes();
    ContentMistakes(const ContentMistakes&) = delete;
    ContentMistakes& operator=(const ContentMistakes&) = delete;

    /// Whether one lives.
    static bool Gathering();
    /// Notes the mistake and gives true while one gathers; else gives false, and the caller raises it.
    static bool Note(const ContentError& mistake);
    /// What was noted so far, in the order met, each once.
    const std::vector<std::string>& Noted() const { return noted_; }
    std::vector<std::string> Take();
    /// Moves what was noted to the one that was gathering when this one began.
    void HandOn();

private:
    ContentMistakes* outer_;
    std::vector<std::string> noted_;
};

/// A record that authored data names by its id, and the place, "file: path", that names it.
struct NamedRecord {
    std::string kind;
    std::int64_t id = -1;
    std::string place;
};

/// Between Listen and Heard, every authored read notes the records that it names.
namespace NamedRecords {
void Listen();
std::vector<NamedRecord> Heard();
} // namespace NamedRecords

/// How a type is stored. Specialise it with
///
///     static void Read(const JsonValue& stored, T& value, DataContext& context);
///     static JsonValue Write(const T& value, DataContext& context);
template <class T>
struct Codec;

/// Declares a Codec whose two functions are defined in a source file. Write it inside namespace platform.
#define DECLARE_CODEC(Type)                                                                                            \
    template <>                                                                                                        \
    struct Codec<Type> {                                                                                               \
        static void Read(const JsonValue& stored, Type& value, DataContext& context);                                  \
        static JsonValue Write(const Type& value, DataContext& context);                                               \
    }

DECLARE_CODEC(bool);
DECLARE_CODEC(float);
DECLARE_CODEC(double);
DECLARE_CODEC(std::string); // null reads as the empty text; use optional to tell them apart
DECLARE_CODEC(JsonValue);
DECLARE_CODEC(Bytes);    // hexadecimal text
DECLARE_CODEC(DateTime); // ISO 8601
DECLARE_CODEC(TimeSpan); // seconds
DECLARE_CODEC(Decimal);  // "4.99"
DECLARE_CODEC(Vec2);     // [x, y], or one number for both
DECLARE_CODEC(Vec3);     // [x, y, z], [x, y] which keeps z, or one number for all
DECLARE_CODEC(Vec4);
DECLARE_CODEC(Rect);  // [x, y, width, height]
DECLARE_CODEC(Color); // "#rrggbb", "#rrggbbaa" or [r, g, b, a]

/// Values that a copy takes as they are, since writing and reading them gives the same value.
template <class T>
concept CopiedAsIs = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, std::string> ||
                     std::same_as<T, JsonValue> || std::same_as<T, Bytes> || std::same_as<T, DateTime> ||
                     std::same_as<T, TimeSpan> || std::same_as<T, Decimal> || std::same_as<T, Vec2> ||
                     std::same_as<T, Vec3> || std::same_as<T, Vec4> || std::same_as<T, Rect> || std::same_as<T, Color>;

/// Copies a value in memory as writing it and reading it back would, with live things shared or remapped as there. A
/// Codec may have a `Copy` of the same shape that does it without the detour; the others take the detour.
template <class T>
void CopyValue(const T& original, T& copy, DataContext& context) {
    if constexpr (CopiedAsIs<T>) {
        copy = original;
    } else if constexpr (requires { Codec<T>::Copy(original, copy, context); }) {
        Codec<T>::Copy(original, copy, context);
    } else {
        Codec<T>::Read(Codec<T>::Write(original, context), copy, context);
    }
}

/// Reads a value; in a lenient read a misfit leaves it alone and gives false.
template <class T>
bool ReadTolerantly(const JsonValue& stored, T& value, DataContext& context) {
    try {
        Codec<T>::Read(stored, value, context);
        return true;
    } catch (const DataError&) {
        if (!context.IsLenient()) throw;
        return false;
    }
}

/// The same, one step further down the path.
template <class Place, class T>
bool ReadInside(Place place, const JsonValue& stored, T& value, DataContext& context) {
    const DataContext::Step step(context, place);
    return ReadTolerantly(stored, value, context);
}

/// Runs the read of one part of our own content: while ContentMistakes gathers, a ContentError that it raises is noted
/// and gives false, so that the caller goes on with the next part.
template <class Read>
bool ReadNoting(Read&& read) {
    try {
        read();
        return true;
    } catch (const ContentError& mistake) {
        if (!ContentMistakes::Note(mistake)) throw;
        return false;
    }
}

/// ReadInside for one field or item among others, which a gathered mistake leaves as it was.
template <class Place, class T>
bool ReadPart(Place place, const JsonValue& stored, T& value, DataContext& context) {
    bool read = false;
    if (!context.IsAuthored()) return ReadInside(place, stored, value, context);
    return ReadNoting([&] { read = ReadInside(place, stored, value, context); }) && read;
}

namespace detail {
std::int64_t ReadInteger(const JsonValue& stored, std::int64_t min, std::int64_t max, DataContext& context);
std::uint64_t ReadUnsigned(const JsonValue& stored, std::uint64_t max, DataContext& context);
std::int64_t ReadEnum(const JsonValue& stored, const EnumTable& table, DataContext& context);
JsonValue WriteEnum(std::int64_t value, const EnumTable& table);
JsonValue TagWithType(JsonValue record, const std::type_info& type);
} // namespace detail

template <std::integral T>
struct Codec<T> {
    static void Read(const JsonValue& stored, T& value, DataContext& context) {
        using Limits = std::numeric_limits<T>;
        if constexpr (std::is_signed_v<T>) {
            value = static_cast<T>(detail::ReadInteger(stored, Limits::min(), Limits::max(), context));
        } else {
            value = static_cast<T>(detail::ReadUnsigned(stored, Limits::max(), context));
        }
    }
    static JsonValue Write(T value, DataContext&) { return value; }
};

/// By name. Data that is not authored may also give the number.
template <NamedEnum T>
struct Codec<T> {
    static void Read(const JsonValue& stored, T& value, DataContext& context) {
        value = static_cast<T>(detail::ReadEnum(stored, EnumTableOf(T{}), context));
    }
    static JsonValue Write(T value, DataContext&) {
        return detail::WriteEnum(static_cast<std::int64_t>(value), EnumTableOf(value));
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const JsonValue& stored, std::optional<T>& value, DataContext& context) {
        if (stored.IsNull()) {
            value.reset();
        } else if (value) {
            Codec<T>::Read(stored, *value, context);
        } else {
            T fresh = T();
            Codec<T>::Read(stored, fresh, context);
            value.emplace(std::move(fresh));
        }
    }
    static JsonValue Write(const std::optional<T>& value, DataContext& context) {
        return value ? Codec<T>::Write(*value, context) : JsonValue();
    }
    static void Copy(const std::optional<T>& original, std::optional<T>& copy, DataContext& context) {
        if (!original) {
            copy.reset();
        } else if (copy) {
            CopyValue(*original, *copy, context);
        } else {
            T fresh = T();
            CopyValue(*original, fresh, context);
            copy.emplace(std::move(fresh));
        }
    }
};

namespace detail {
template <class List>
struct ListWriter {
    static JsonValue Write(const List& list, DataContext& context) {
        JsonValue::Array stored;
        stored.reserve(list.size());
        for (const auto& element : list) stored.push_back(Codec<typename List::value_type>::Write(element, context));
        return stored;
    }
};
} // namespace detail

template <class T>
struct Codec<std::vector<T>> : detail::ListWriter<std::vector<T>> {
    static void Read(const JsonValue& stored, std::vector<T>& list, DataContext& context) {
        if (stored.IsNull() && !context.IsAuthored()) return list.clear();
        if (!stored.IsArray()) context.Expected("a list", stored);
        const JsonValue::Array& elements = stored.AsArray();
        list.clear();
        list.reserve(elements.size());
        for (std::size_t i = 0; i < elements.size(); ++i) {
            if constexpr (std::same_as<T, bool>) {
                if (bool flag = false; ReadPart(i, elements[i], flag, context)) list.push_back(flag);
            } else if (!ReadPart(i, elements[i], list.emplace_back(), context)) {
                list.pop_back();
            }
        }
    }
    static void Copy(const std::vector<T>& original, std::vector<T>& copy, DataContext& context) {
        if constexpr (CopiedAsIs<T>) {
            copy = original;
        } else {
            copy.clear();
            copy.reserve(original.size());
            for (std::size_t i = 0; i < original.size(); ++i) {
                const DataContext::Step step(context, i);
                CopyValue(original[i], copy.emplace_back(), context);
            }
        }
    }
};

template <class T, std::size_t Count>
struct Codec<std::array<T, Count>> : detail::ListWriter<std::array<T, Count>> {
    static void Read(const JsonValue& stored, std::array<T, Count>& list, DataContext& context) {
        if (!stored.IsArray() || stored.AsArray().size() > Count) {
            context.Expected("a list of at most " + std::to_string(Count), stored);
        }
        for (std::size_t i = 0; i < stored.AsArray().size(); ++i) ReadInside(i, stored.AsArray()[i], list[i], context);
    }
    static void Copy(const std::array<T, Count>& original, std::array<T, Count>& copy, DataContext& context) {
        for (std::size_t i = 0; i < Count; ++i) {
            const DataContext::Step step(context, i);
            CopyValue(original[i], copy[i], context);
        }
    }
};

/// An object. Keys are texts, integers or enumerations.
template <class Key, class T>
struct Codec<OrderedMap<Key, T>> {
    static void Read(const JsonValue& stored, OrderedMap<Key, T>& map, DataContext& context) {
        if (stored.IsNull() && !context.IsAuthored()) return map.Clear();
        if (!stored.IsObject()) context.Expected("an object", stored);
        map.Clear();
        for (const auto& [name, member] : stored.AsObject()) {
            const auto number = std::same_as<Key, std::string> ? std::nullopt : ParseLong(name);
            Key key = Key();
            T value = T();
            if (ReadInside(std::string_view(name), number ? JsonValue(*number) : JsonValue(name), key, context) &&
                ReadPart(std::string_view(name), member, value, context)) {
                map.Set(std::move(key), std::move(value));
            }
        }
    }
    static JsonValue Write(const OrderedMap<Key, T>& map, DataContext& context) {
        JsonValue stored = JsonValue::Object();
        for (const auto& [key, value] : map) {
            const JsonValue name = Codec<Key>::Write(key, context);
            stored.Set(name.IsText() ? name.AsText() : name.ToString(), Codec<T>::Write(value, context));
        }
        return stored;
    }
};

namespace detail {
/// An owned value or null. A Describable of another class than T says so in "$type". A class with a static member
/// `neverAuthoredAsNull` spares its readers the null checks.
template <class Pointer, class T = typename Pointer::element_type>
struct OwningPointerCodec {
    static void Read(const JsonValue& stored, Pointer& pointer, DataContext& context) {
        constexpr bool mustExist = requires { T::neverAuthoredAsNull; };
        if (stored.IsNull() && !(mustExist && context.IsAuthored())) return pointer.reset();
        Pointer fresh = Make(stored, context);
        Codec<T>::Read(stored, *fresh, context);
        pointer = std::move(fresh);
    }

    static void Copy(const Pointer& original, Pointer& copy, DataContext& context) {
        if (!original) return copy.reset();
        const T& value = *original;
        Pointer fresh = MakeLike(value, context);
        CopyValue(value, *fresh, context);
        copy = std::move(fresh);
    }

    static JsonValue Write(const Pointer& pointer, DataContext& context) {
        if (!pointer) return {};
        const T& value = *pointer;
        JsonValue stored = Codec<T>::Write(value, context);
        if constexpr (std::derived_from<T, Describable>) {
            if (typeid(value) != typeid(T)) return TagWithType(std::move(stored), typeid(value));
        }
        return stored;
    }

private:
    static Pointer Make(const JsonValue& stored, DataContext& context) {
        if constexpr (std::derived_from<T, Describable>) {
            if (const JsonValue& name = stored["$type"]; name.IsText()) {
                if (auto made = Types::CreateAs<T>(name.AsText())) return made;
                context.Fail("unknown or unsuitable class \"" + name.AsText() + '"');
            }
        }
        return MakeDefault(context);
    }

    /// Of the same class as the value, as its "$type" would say.
    static Pointer MakeLike(const T& value, DataContext& context) {
        if constexpr (std::derived_from<T, Describable>) {
            if (typeid(value) != typeid(T)) {
                if (auto made = Types::CreateAs<T>(Types::NameOf(typeid(value)))) return made;
                context.Fail("unknown or unsuitable class \"" + Types::NameOf(typeid(value)) + '"');
            }
        }
        return MakeDefault(context);
    }

    static Pointer MakeDefault(DataContext& context) {
        if constexpr (std::is_default_constructible_v<T>) {
            return std::make_unique<T>();
        } else {
            context.Fail("the field \"$type\" is required");
        }
    }
};
} // namespace detail

template <class T>
struct Codec<std::unique_ptr<T>> : detail::OwningPointerCodec<std::unique_ptr<T>> {};

/// Resources are shared, not owned, and stored by path: see Resources.h.
template <class T>
    requires(!std::is_base_of_v<Resource, T>)
struct Codec<std::shared_ptr<T>> : detail::OwningPointerCodec<std::shared_ptr<T>> {};

} // namespace platform
