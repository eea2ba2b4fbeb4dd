/*
 * Runs an object's one describing function for different purposes, chosen by the mode of the
 * Fields handed to it: reading JSON, writing it, copying an object, or looking up an operation or
 * a field. The static functions at the end each set up the members their mode needs, call the
 * describer, and collect what it left behind. A copy takes two such passes, linked by
 * gatheredFrom_.
 */
#include "Platform/Core/Fields.h"

#include <fmt/core.h>

#include <algorithm>

namespace platform {

const JsonValue* Fields::Take(std::string_view name) {
    const JsonValue* stored = source_->Find(name);
    // Remembers the address of the stored value, not its name. Read later compares these addresses
    // to find fields that nobody asked for.
    if (stored && context_->IsAuthored()) taken_.push_back(stored);
    return stored;
}

void Fields::Put(std::string_view name, JsonValue value) {
    written_.Set(std::string(name), std::move(value));
}

void Fields::Append(const Gathered& entry) {
    // The first fewFields entries stay in the fixed slots and later ones spill into the vector, so
    // GatheredAt must split the index at the same point.
    if (gatheredCount_ < fewFields) {
        fewGathered_[gatheredCount_] = entry;
    } else {
        moreGathered_.push_back(entry);
    }
    ++gatheredCount_;
}

const Fields::Gathered& Fields::GatheredAt(std::size_t index) const {
    return index < fewFields ? fewGathered_[index] : moreGathered_[index - fewFields];
}

namespace {

/// Both passes of a copy mostly give the same literal.
bool IsSameName(std::string_view listed, std::string_view name) {
    return (listed.data() == name.data() && listed.size() == name.size()) || listed == name;
}

} // namespace

const Fields::Gathered* Fields::Find(std::string_view name) {
    const Fields& original = *gatheredFrom_;
    // Both passes normally visit fields in the same order, so the next entry is tried first and a
    // copy stays linear. Moving on after each hit also keeps repeated names paired in order.
    if (nextGathered_ < original.gatheredCount_ && IsSameName(original.GatheredAt(nextGathered_).name, name))
        return &original.GatheredAt(nextGathered_++);
    for (std::size_t i = 0; i < original.gatheredCount_; ++i) {
        if (!IsSameName(original.GatheredAt(i).name, name)) continue;
        // Goes on from behind the match, so one field out of order does not force a search for
        // those after it.
        nextGathered_ = i + 1;
        return &original.GatheredAt(i);
    }
    return nullptr;
}

void Fields::FailAt(std::string_view name, std::string_view problem) const {
    // The step is a named local so that it lasts until the report has been made.
    const DataContext::Step step(*context_, name);
    context_->Fail(problem);
}

void Fields::FlagAt(std::string_view name, std::string_view problem) const {
    const DataContext::Step step(*context_, name);
    context_->Flag(problem);
}

bool Fields::Has(std::string_view name) const {
    // A copy has no JSON source and looks among the gathered entries instead. Modes with neither
    // answer false.
    if (mode_ != Mode::CopyIn) return source_ && source_->Find(name);
    for (std::size_t i = 0; i < gatheredFrom_->gatheredCount_; ++i) {
        if (IsSameName(gatheredFrom_->GatheredAt(i).name, name)) return true;
    }
    return false;
}

void Fields::Require(std::string_view name) const {
    if (mode_ == Mode::Read && context_->IsAuthored() && (*source_)[name].IsNull()) {
        context_->Flag(fmt::format("the field \"{}\" is required", name));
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
    // Only after describe has run is taken_ complete, so this check cannot come earlier.
    for (const auto& [name, value] : stored.AsObject()) {
        // "$type" and notes for the designer begin with a dollar sign.
        if (!name.starts_with('$') && std::ranges::find(fields.taken_, &value) == fields.taken_.end()) {
            context.Flag(fmt::format("unknown field \"{}\"", name));
        }
    }
}

JsonValue Fields::Write(void* record, Describer describe, DataContext& context) {
    Fields fields(Mode::Write, &context);
    fields.written_ = JsonValue::Object();
    describe(record, fields);
    // A member of a local is not moved by a plain return, hence the explicit move.
    return std::move(fields.written_);
}

void Fields::Copy(const void* original, std::span<const std::byte> object, void* copy, Describer describe,
                  DataContext& context) {
    Fields gathering(Mode::Gather, &context);
    gathering.original_ = object;
    gathering.written_ = JsonValue::Array();
    // The cast is there because a Describer takes a mutable pointer, whichever way the data flows.
    describe(const_cast<void*>(original), gathering);

    Fields copying(Mode::CopyIn, &context);
    // The second pass points into the first, so gathering has to outlive copying.
    copying.gatheredFrom_ = &gathering;
    describe(copy, copying);
}

std::function<void(Fields::Arguments)> Fields::FindOperation(Describable& object, std::string_view name) {
    std::function<void(Arguments)> operation;
    // There is no context in this mode, so a describer must not get as far as FailAt or FlagAt,
    // which dereference it.
    Fields fields(Mode::FindOperation, nullptr);
    fields.wanted_ = name;
    fields.found_ = &operation;
    object.Describe(fields);
    // Stays empty unless describing the object filled it in, so test it before calling.
    return operation;
}

std::string Fields::NameOfField(Describable& object, const void* field) {
    Fields fields(Mode::FindField, nullptr);
    fields.wantedField_ = field;
    object.Describe(fields);
    return std::move(fields.foundField_);
}

} // namespace platform
