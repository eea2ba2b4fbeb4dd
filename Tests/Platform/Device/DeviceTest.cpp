/*
 * Checks that an address reaches an external program unaltered, and which device state survives a
 * restart.
 */
#include "Platform/Device/Device.h"

#include "Platform/Core/Files.h"
#include "Platform/Device/AddressOpener.h"
#include "Tests/Support/Fixtures.h"

namespace platform {
namespace {

using DeviceTest = EngineTest;

TEST_F(DeviceTest, AnAddressReachesTheOpenerAsOneUntouchedArgument) {
    const auto program = setup.dataFolder / "opener";
    const auto received = setup.dataFolder / "opener.out";
    // The script writes under another name and then renames the result, so opener.out exists only
    // once it is complete.
    WriteFile(program, "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.part\" && mv \"$0.part\" \"$0.out\"\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);

    DesktopAddressOpener opener(program);
    for (const char* refused : {"file:///etc/passwd", "--help", "/bin/sh", "https://a.invalid/\nb", ""}) {
        opener.Open(refused);
    }
    const std::string address = "https://a.invalid/?q=$(echo x); `y` z";
    opener.Open(address);
    EXPECT_THAT(opener.Opened(), testing::ElementsAre(address));
    ASSERT_TRUE(RunUntilInRealTime([&] { return std::filesystem::exists(received); }));
    // printf repeats its format for each argument, so one bar at the end shows that the spaces
    // split nothing.
    EXPECT_EQ(ReadWholeFile(received), address + '|');
}

TEST_F(DeviceTest, TheIdOutlivesTheRunAndALinkDoesNot) {
    const std::string id = Device::Id();
    std::string seen;
    // The handler reads the link itself, so the link must be stored before the event is raised.
    Device::DeepLinkActivated().Add(NoOwner, [&] { seen = Device::LaunchUrl(); });
    Device::ActivateDeepLink("dragons://gift");
    EXPECT_EQ(seen, "dragons://gift");
    Restart();
    EXPECT_EQ(id.size(), 32U);
    EXPECT_EQ(Device::Id(), id);
    EXPECT_EQ(Device::LaunchUrl(), "");
}

} // namespace
} // namespace platform
