#include "_Core/Scripts/Foundation/Range.h"

#include <algorithm>

namespace kessor {

float Range::IntersectValue(Range range) const {
    return std::max(0.0f, max - range.min - std::max(0.0f, max - range.max) - std::max(0.0f, min - range.min));
}

void Range::Validate() {
    if (min > max) std::swap(min, max);
}

std::string Range::ToString() const {
    return platform::FormatPattern("({0}, {1})", min, max);
}

void Size::Describe(Fields& fields) {
    fields("width", width);
    fields("height", height);
}

} // namespace kessor

namespace platform {
namespace {

void DescribeRange(void* record, Fields& fields) {
    auto& range = *static_cast<kessor::Range*>(record);
    fields.Required("min", range.min);
    fields.Required("max", range.max);
}

} // namespace

void Codec<kessor::Range>::Read(const JsonValue& stored, kessor::Range& value, DataContext& context) {
    if (stored.IsObject()) return Fields::Read(stored, &value, &DescribeRange, context);
    Vec2 ends;
    Codec<Vec2>::Read(stored, ends, context);
    value = {ends.x, ends.y};
}

JsonValue Codec<kessor::Range>::Write(const kessor::Range& value, DataContext& context) {
    kessor::Range copy = value;
    return Fields::Write(&copy, &DescribeRange, context);
}

} // namespace platform
