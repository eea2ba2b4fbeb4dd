#include "Platform/Core/AppStatic.h"

#include <gmock/gmock.h>

namespace {

/// A test without an application may still have made statics; the next must not see them.
class StaticsCleaner : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { platform::AppStaticBase::DestroyAll(); }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new StaticsCleaner);
    return RUN_ALL_TESTS();
}
