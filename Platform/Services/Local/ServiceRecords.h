#pragma once

#include "Platform/Core/JsonValue.h"

#include <optional>
#include <string_view>
#include <vector>

/// What the local services keep from run to run, in place of their servers' disks: JSON values in the shared
/// database, by kind and id.
namespace platform::ServiceRecords {

std::optional<JsonValue> Find(std::string_view kind, std::string_view id);
/// In the order they were first put.
std::vector<JsonValue> All(std::string_view kind);

void Put(std::string_view kind, std::string_view id, const JsonValue& record);
void Remove(std::string_view kind, std::string_view id);

} // namespace platform::ServiceRecords
