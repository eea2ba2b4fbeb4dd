#pragma once

#include "Platform/Core/Codec.h"

#include <array>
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
///
/// A copy lists the original's fields as a write would, keeping where each lies, and then reads them into the copy
/// straight from there. A field outside the record, such as a local of `Describe`, is written out on the spot instead.
/// A field's name must outlive the call, as a literal does.
class Fields {
public:
    using Arguments = std::span<const JsonValue>;

    template <class T>
    void operator()(std::string_view name, T& value) {
        if (mode_ == Mode::Read) {
            if (const JsonValue* stored = Take(name)) ReadPart(name, *stored, value, *context_);
        } else if (mode_ == Mode::Write) {
            Put(name, Codec<T>::Write(value, *context_));
        } else if (mode_ == Mode::Gather) {
            Gather(name, value);
        } else if (mode_ == Mode::CopyIn) {
            CopyIn(name, value);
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

    /// A copy reads into the copy what it has written of the original.
    bool IsReading() const { return mode_ == Mode::Read || mode_ == Mode::CopyIn; }
    bool IsWriting() const { return mode_ == Mode::Write || mode_ == Mode::Gather; }
    /// While reading: whether the data has the field.
    bool Has(std::string_view name) const;
    /// While reading: rejects the data, naming the file and the place.
    [[noreturn]] void Fail(std::string_view problem) const { context_->Fail(problem); }
    /// While reading: rejects the value of one field, naming the file and the place down to the field.
    [[noreturn]] void FailAt(std::string_view name, std::string_view problem) const;
    /// The same for a value that the reader can go past: while ContentMistakes gathers, it is noted and the call
    /// returns.
    void FlagAt(std::string_view name, std::string_view problem) const;
    /// While reading our own content, which must hold what it names, and not a save that may be older.
    bool IsReadingAuthored() const { return mode_ == Mode::Read && context_->IsAuthored(); }
    /// While reading: the data's field `name` names the record `id` of a kind, for the content check to look for.
    void Names(std::string_view kind, std::string_view name, std::int64_t id);

    using Describer = void (*)(void* record, Fields& fields);
    static void Read(const JsonValue& stored, void* record, Describer describe, DataContext& context);
    static JsonValue Write(void* record, Describer describe, DataContext& context);
    /// The same as reading into `copy` what a write of `original` gives. Fields of the original that lie outside
    /// `object`, its whole object, are written out.
    static void Copy(const void* original, std::span<const std::byte> object, void* copy, Describer describe,
                     DataContext& context);

    /// The operation that an object lists under a name, or an empty function.
    static std::function<void(Arguments)> FindOperation(Describable& object, std::string_view name);
    /// The name under which an object lists the field at that address, or empty when it lists none there.
    static std::string NameOfField(Describable& object, const void* field);

private:
    enum class Mode { Read, Write, Gather, CopyIn, FindOperation, FindField };

    /// A field of the original in a copy: where it lies, or when it lies outside the original, what it wrote.
    struct Gathered {
        std::string_view name;
        const void* field;
        const std::type_info* type;
        JsonValue (*write)(const void* field, DataContext& context);
        std::size_t written;
    };
    /// Most records have fewer fields than this, and their copies then need no memory of their own.
    static constexpr std::size_t fewFields = 24;

    Fields(Mode mode, DataContext* context) : mode_(mode), context_(context) {}

    template <class T>
    static JsonValue WriteField(const void* field, DataContext& context) {
        return Codec<T>::Write(*static_cast<const T*>(field), context);
    }

    template <class T>
    void Gather(std::string_view name, const T& value) {
        const auto* at = reinterpret_cast<const std::byte*>(&value);
        Gathered entry{name, &value, &typeid(T), &WriteField<T>, 0};
        if (at < original_.data() || at + sizeof(T) > original_.data() + original_.size()) {
            entry.field = nullptr;
            entry.written = written_.AsArray().size();
            written_.AsArray().push_back(Codec<T>::Write(value, *context_));
        }
        Append(entry);
    }

    template <class T>
    void CopyIn(std::string_view name, T& value) {
        const Gathered* entry = Find(name);
        if (!entry) return;
        if (entry->field && *entry->type == typeid(T)) {
            const DataContext::Step step(*context_, name);
            CopyValue(*static_cast<const T*>(entry->field), value, *context_);
        } else {
            // Written as another type, as a class may do that reads its data in its own way.
            const JsonValue written = entry->field ? entry->write(entry->field, *context_)
                                                   : gatheredFrom_->written_.AsArray()[entry->written];
            ReadInside(name, written, value, *context_);
        }
    }

    void Append(const Gathered& entry);
    const Gathered& GatheredAt(std::size_t index) const;
    /// The original's field of that name: mostly the next one.
    const Gathered* Find(std::string_view name);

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
    // In a copy: the original's object, the fields listed so far, and in the copy, the original's Fields.
    std::span<const std::byte> original_;
    std::array<Gathered, fewFields> fewGathered_;
    std::vector<Gathered> moreGathered_;
    std::size_t gatheredCount_ = 0;
    const Fields* gatheredFrom_ = nullptr;
    std::size_t nextGathered_ = 0;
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

    static void Copy(const T& original, T& copy, DataContext& context) {
        Fields::Copy(&original, WholeObject(original), &copy, &Describe, context);
        if constexpr (requires { copy.AfterRead(); }) copy.AfterRead();
    }

private:
    static void Describe(void* record, Fields& fields) { static_cast<T*>(record)->Describe(fields); }

    /// The bytes of the whole object, which may be of a subclass; those of the record where its class is unknown.
    static std::span<const std::byte> WholeObject(const T& record) {
        if constexpr (std::is_polymorphic_v<T> && !std::is_final_v<T>) {
            if (const auto size = Types::SizeOf(typeid(record)))
                return {static_cast<const std::byte*>(dynamic_cast<const void*>(&record)), *size};
        }
        return {reinterpret_cast<const std::byte*>(&record), sizeof(T)};
    }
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
    CopyValue(from, to, context);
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
