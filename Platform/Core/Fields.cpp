#include "Platform/Core/Fields.h"

#include <fmt/core.h>

#include <algorithm>

namespace platform {

const JsonValue* Fields::Take(std::string_view name) {
    const JsonValue* stored = source_->Find(name);
    if (stored && context_->IsAuthored()) taken_.push_back(stored);
    return stored;
}

void Fields::Put(std::string_view name, JsonValue value) {
    written_.Set(std::string(name), std::move(value));
}

void Fields::Require(std::string_view name) const {
    if (mode_ == Mode::Read && context_->IsAuthored() && (*source_)[name].IsNull()) {
        Fail(fmt::format("the field \"{}\" is required", name));
    }
}

void Fields::Names(std::string_view kind, std::string_view name, std::int64_t id) {
    if (mode_ != Mode::Read || !source_->Find(name)) return;
    const DataContext::Step step(*context_, name);
    context_->Names(kind, id);
}

void Fields::Read(const JsonValue& stored, void* record, Describer describe, DataContext& context) {
    if (!stored.IsObject()) context.Expected("an object", stored);
    Fields fields(Mode::Read, &context);
    fields.source_ = &stored;
    describe(record, fields);

    if (!context.IsAuthored()) return;
    for (const auto& [name, value] : stored.AsObject()) {
        // "$type" and notes for the designer begin with a dollar sign.
        if (!name.starts_with('$') && std::ranges::find(fields.taken_, &value) == fields.taken_.end()) {
            context.Fail(fmt::format("unknown field \"{}\"", name));
        }
    }
}

JsonValue Fields::Write(void* record, Describer describe, DataContext& context) {
    Fields fields(Mode::Write, &context);
    fields.written_ = JsonValue::Object();
    describe(record, fields);
    return std::move(fields.written_);
}

std::function<void(Fields::Arguments)> Fields::FindOperation(Describable& object, std::string_view name) {
    std::function<void(Arguments)> operation;
    Fields fields(Mode::FindOperation, nullptr);
    fields.wanted_ = name;
    fields.found_ = &operation;
    object.Describe(fields);
    return operation;
}

std::string Fields::NameOfField(Describable& object, const void* field) {
    Fields fields(Mode::FindField, nullptr);
    fields.wantedField_ = field;
    object.Describe(fields);
    return std::move(fields.foundField_);
}

} // namespace platform
