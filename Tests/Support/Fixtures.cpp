/*
 * Quits first, so that errors logged during shutdown also count.
 */
#include "Tests/Support/Fixtures.h"

void ProgramTest::TearDown() {
    Quit();
    for (const std::string& error : TakeAllErrors()) ADD_FAILURE() << "Unexpected error in the log: " << error;
}
