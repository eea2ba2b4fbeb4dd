#pragma once

#include "Platform/Core/Codec.h"

#include <functional>
#include <span>
#include <string_view>
#include <tuple>

namespace platform {

/// What a class's `Describe` talks to. The one list of stored fields serves loading, saving, deep copies and the
/// content check; a field that is not listed is transient, and one that the data lacks keeps its value.
///
///     void Popup::Describe(Fields& fields) {
///         Component::Describe(fields);
///         fields.Required("header", header);
///         fields("fadeSeconds", fadeSeconds);
///         fields.Operation("Close", this, &Popup::Close);
///     }
///
/// A field may be of any type that has a Codec, which includes every class with a `Describe` of its own. Such a class
/// may also have `AfterRead()` and `BeforeWrite()`.
class Fields {
public:
    using Arguments = std::span<const JsonValue>;

    template <class T>
    void operator()(std::string_view name, T& value) {
        if (mode_ == Mode::Read) {
            if (const JsonValue* stored = Take(name)) ReadInside(name, *stored, value, *context_);
        } else if (mode_ == Mode::Write) {
            Put(name, Codec<T>::Write(value, *context_));
        } else if (mode_ == Mode::FindField && static_cast<const void*>(&value) == wantedField_) {
            foundField_ = std::string(name);
        }
    }

    /// A field that authored data must give, and not as null.
    template <class T>
    void Required(std::string_view name, T& value) {
        Require(name);
        (*this)(name, value);
    }

    /// An operation that a scene binding, an animation event or a message may call by name. Arguments that the
    /// caller leaves out are empty, and surplus ones are dropped.
    template <class Self, class Base, class Result, class... Parameters>
    void Operation(std::string_view name, Self* self, Result (Base::*member)(Parameters...)) {
        if (!IsWanted(name)) return;
        *found_ = [self, member](Arguments arguments) {
            std::tuple<std::remove_cvref_t<Parameters>...> values;
            std::apply(
                [&](auto&... value) {
                    [[maybe_unused]] std::size_t index = 0;
                    (ReadArgument(arguments, index++, value), ...);
                    (self->*member)(value...);
                },
                values);
        };
    }

    /// The same for a callback without arguments, such as one that picks an overload.
    template <std::invocable Callback>
    void Operation(std::string_view name, Callback callback) {
        if (IsWanted(name)) *found_ = [callback](Arguments) { callback(); };
    }

    /// A field that the data may hold and that this class does not read.
    void Skip(std::string_view name) {
        if (mode_ == Mode::Read) Take(name);
    }

    bool IsReading() const { return mode_ == Mode::Read; }
    bool IsWriting() const { return mode_ == Mode::Write; }
    /// While reading: whether the data has the field.
    bool Has(std::string_view name) const { return source_ && source_->Find(name); }
    /// While reading: rejects the data, naming the file and the place.
    [[noreturn]] void Fail(std::string_view problem) const { context_->Fail(problem); }
    /// While reading: the data's field `name` names the record `id` of a kind, for the content check to look for.
    void Names(std::string_view kind, std::string_view name, std::int64_t id);

    using Describer = void (*)(void* record, Fields& fields);
    static void Read(const JsonValue& stored, void* record, Describer describe, DataContext& context);
    static JsonValue Write(void* record, Describer describe, DataContext& context);

    /// The operation that an object lists under a name, or an empty function.
    static std::function<void(Arguments)> FindOperation(Describable& object, std::string_view name);
    /// The name under which an object lists the field at that address, or empty when it lists none there.
    static std::string NameOfField(Describable& object, const void* field);

private:
    enum class Mode { Read, Write, FindOperation, FindField };

    Fields(Mode mode, DataContext* context) : mode_(mode), context_(context) {}

    const JsonValue* Take(std::string_view name);
    void Put(std::string_view name, JsonValue value);
    void Require(std::string_view name) const;
    bool IsWanted(std::string_view name) const { return mode_ == Mode::FindOperation && name == wanted_; }

    template <class T>
    static void ReadArgument(Arguments arguments, std::size_t index, T& value) {
        DataContext context(Strictness::Stored, "an operation's argument");
        if (index < arguments.size()) Codec<T>::Read(arguments[index], value, context);
    }

    Mode mode_;
    DataContext* context_;
    const JsonValue* source_ = nullptr;
    std::vector<const JsonValue*> taken_;
    JsonValue written_;
    std::string_view wanted_;
    std::function<void(Arguments)>* found_ = nullptr;
    const void* wantedField_ = nullptr;
    std::string foundField_;
};

template <class T>
concept Record = requires(T& record, Fields& fields) { record.Describe(fields); };

template <Record T>
struct Codec<T> {
    static void Read(const JsonValue& stored, T& record, DataContext& context) {
        Fields::Read(stored, &record, &Describe, context);
        if constexpr (requires { record.AfterRead(); }) record.AfterRead();
    }

    static JsonValue Write(const T& constRecord, DataContext& context) {
        T& record = const_cast<T&>(constRecord);
        if constexpr (requires { record.BeforeWrite(); }) {
            if (!context.IsCopy()) record.BeforeWrite();
        }
        return Fields::Write(&record, &Describe, context);
    }

private:
    static void Describe(void* record, Fields& fields) { static_cast<T*>(record)->Describe(fields); }
};

/// Reads over `value`, so that fields the data lacks keep what they hold. `source` names the data in errors.
template <class T>
void ReadJson(const JsonValue& stored, T& value, Strictness strictness, std::string source = {}) {
    DataContext context(strictness, std::move(source));
    ReadTolerantly(stored, value, context);
}

template <class T>
T FromJson(const JsonValue& stored, Strictness strictness, std::string source = {}) {
    T value{};
    ReadJson(stored, value, strictness, std::move(source));
    return value;
}

template <class T>
JsonValue ToJson(const T& value) {
    DataContext context(Strictness::Stored);
    return Codec<T>::Write(value, context);
}

/// Copies the listed fields deeply. Resources and scene objects stay shared, and transient fields are left alone.
template <class T>
void CopyFields(const T& from, T& to) {
    DataContext context(Strictness::Copy);
    Codec<T>::Read(Codec<T>::Write(from, context), to, context);
}

/// A deep copy of the same run-time class, which must be registered unless it is T itself.
template <Record T>
std::shared_ptr<T> DeepCopy(const T& original) {
    std::shared_ptr<T> copy;
    const std::shared_ptr<T> borrowed(std::shared_ptr<T>(), const_cast<T*>(&original));
    CopyFields(borrowed, copy);
    return copy;
}

} // namespace platform
