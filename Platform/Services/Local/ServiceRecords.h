#pragma once

#include "Platform/Core/JsonValue.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

/// What the local services keep from run to run, in place of their servers' disks: JSON values in the shared
/// database, by kind and id.
///
/// A record that is not JSON, or that the reader's check rejects, is set aside: its text is kept in a file beside the
/// database, one error names the record and that file, and from then on the record is gone. The others read on.
namespace platform::ServiceRecords {

/// Raises an Error when a record is not what its kind holds.
using Check = std::function<void(const JsonValue& record)>;
/// The check of the kinds whose records are objects.
void MustBeObject(const JsonValue& record);

std::optional<JsonValue> Find(std::string_view kind, std::string_view id, const Check& check = {});
/// In the order they were first put.
std::vector<JsonValue> All(std::string_view kind, const Check& check = {});

/// For a record that reads as JSON but that its reader found unfit later: it goes the way of a damaged one. Nothing
/// happens when there is no such record.
void SetAside(std::string_view kind, std::string_view id, std::string_view problem);

void Put(std::string_view kind, std::string_view id, const JsonValue& record);
void Remove(std::string_view kind, std::string_view id);

} // namespace platform::ServiceRecords
