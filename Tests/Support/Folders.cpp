/*
 * Gives tests the source and build folders fixed at compile time, and scratch folders tied to an
 * object's lifetime.
 */
#include "Tests/Support/Folders.h"

#include "Platform/Core/Errors.h"
#include "Platform/Core/Files.h"

#include <cstdlib>

std::filesystem::path SourceFolder() {
    return KESSOR_SOURCE_DIR;
}

std::filesystem::path BuildFolder() {
    return KESSOR_BINARY_DIR;
}

void WriteFile(const std::filesystem::path& file, std::string_view content) {
    platform::WriteWholeFile(file, content);
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "kessor-test-XXXXXX";
    // Replaces the X's in place, so the string then holds the real path.
    if (!mkdtemp(pattern.data())) throw platform::IoError("Cannot make a temporary folder");
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
