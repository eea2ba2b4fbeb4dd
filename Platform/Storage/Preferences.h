#pragma once

#include <string>
#include <string_view>

/// Small values that the program keeps under names. A key holds one kind of value, and reading it as another gives the
/// fallback. Each change is written at once, so it survives a crash. Setting never raises for want of disk space: the
/// failure is logged, the value holds for this run, and it is tried again with the next change or `Save`.
namespace platform::Preferences {

bool HasKey(std::string_view key);

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetText(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetText(std::string_view key, std::string_view value);

void DeleteKey(std::string_view key);
void DeleteAll();

/// Waits until the disk has every change, and all else in the database, or raises IoError. Pausing and quitting do this
/// by themselves.
void Save();

} // namespace platform::Preferences
