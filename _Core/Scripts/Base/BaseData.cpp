/*
 * Draws random ids and lists the fields that records store.
 */
#include "_Core/Scripts/Base/BaseData.h"

#include <limits>

namespace kessor {

int DrawId() {
    return Random::Int(0, std::numeric_limits<int>::max());
}

void BaseData::Describe(Fields& fields) {
    fields("id", id);
    fields("name", name);
}

} // namespace kessor
