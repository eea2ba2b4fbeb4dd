/*
 * Checks that a log keeps to its size by moving full contents to a second file.
 */
#include "Platform/Core/LogFile.h"

#include "Platform/Core/Files.h"
#include "Tests/Support/Folders.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(LogFileTest, KeepsToItsLimitAcrossRuns) {
    const TemporaryFolder folder;
    // A new LogFile for each line stands for a new run, so the size must come from the file.
    // "three" would make 8 bytes 14, over the limit of 10; "five" would make 8 bytes 13. The
    // second move replaces the older log.old.
    for (const char* line : {"one\n", "two\n", "three\n", "4\n", "five\n"})
        LogFile(folder.Path() / "log", 10).Append(line);
    EXPECT_EQ(ReadWholeFile(folder.Path() / "log.old"), "three\n4\n");
    EXPECT_EQ(ReadWholeFile(folder.Path() / "log"), "five\n");
}

} // namespace
} // namespace platform
