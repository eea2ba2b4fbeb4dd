#include "Platform/Core/Ref.h"

#include <deque>
#include <vector>

namespace platform {
namespace {

struct SlotTable {
    std::deque<std::uint64_t> slots; // 0 while free; a deque keeps their addresses stable
    std::vector<std::uint64_t*> free;
    std::uint64_t lastGeneration = 0;
};

// The one piece of state that outlives an Application: a reference kept from an earlier run must read as destroyed.
SlotTable& Table() {
    static auto* const table = new SlotTable;
    return *table;
}

} // namespace

Tracked::Tracked() {
    SlotTable& table = Table();
    if (table.free.empty()) {
        lifetime_.slot_ = &table.slots.emplace_back();
    } else {
        lifetime_.slot_ = table.free.back();
        table.free.pop_back();
    }
    *lifetime_.slot_ = lifetime_.generation_ = ++table.lastGeneration;
}

Tracked::~Tracked() {
    EndLifetime();
}

void Tracked::EndLifetime() {
    if (!lifetime_.IsAlive()) return;
    *lifetime_.slot_ = 0;
    Table().free.push_back(lifetime_.slot_);
}

} // namespace platform
