/*
 * Loads the C maths library and an absent one, and checks the functions found and the failure
 * texts.
 */
#include "Platform/Core/SharedLibrary.h"

#include "Tests/Support/Fixtures.h"

namespace platform {
namespace {

using testing::HasSubstr;

TEST(SharedLibrary, FindsTypedFunctionsAndTellsWhatIsMissing) {
    SharedLibrary maths("libm.so.6");
    ASSERT_TRUE(maths.IsOpen()) << maths.Failure();
    double (*squareRoot)(double) = nullptr;
    // The pointer's own type sets the type of the function; nothing checks it against the library,
    // so the declaration must match.
    maths.Find(squareRoot, "sqrt");
    ASSERT_NE(squareRoot, nullptr);
    EXPECT_EQ(squareRoot(81), 9);
    EXPECT_EQ(maths.Failure(), "");

    void (*missing)() = nullptr;
    maths.Find(missing, "no_such_function");
    EXPECT_EQ(missing, nullptr);
    EXPECT_THAT(maths.Failure(), HasSubstr("no_such_function"));
    // A later success does not clear the failure.
    maths.Find(squareRoot, "sqrt");
    EXPECT_THAT(maths.Failure(), HasSubstr("no_such_function")) << "the first failure is kept";

    SharedLibrary absent("libkessor-absent.so.0");
    EXPECT_FALSE(absent.IsOpen());
    EXPECT_THAT(absent.Failure(), HasSubstr("libkessor-absent.so.0"));
    // The pointer still holds the function found before, so null shows that a failed search
    // overwrites it.
    absent.Find(squareRoot, "sqrt");
    EXPECT_EQ(squareRoot, nullptr);
}

} // namespace
} // namespace platform
