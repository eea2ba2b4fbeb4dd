/*
 * Registers components of the boot with the platform, each under a text name.
 */
#include "_Core/Scripts/Boot/BootTypes.h"

#include "_Core/Scripts/Boot/AuthenticateUser.h"
#include "_Core/Scripts/Boot/BootLoader.h"
#include "_Core/Scripts/Boot/BootNodes.h"
#include "_Core/Scripts/Boot/SyncRemoteData.h"
#include "_Core/Scripts/Boot/SystemBoot.h"

namespace kessor {

void RegisterBootTypes() {
    using platform::Types::Register;
    // The text is independent of the C++ name, so renaming a class does not change the name it is
    // registered under.
    Register<AuthenticateUser>("kessor.AuthenticateUser");
    Register<BootLoader>("kessor.BootLoader");
    Register<BootProgressNode>("kessor.BootProgressNode");
    Register<BootStatusNode>("kessor.BootStatusNode");
    Register<SystemBoot>("kessor.SystemBoot");
    Register<SyncRemoteData>("kessor.SyncRemoteData");
}

} // namespace kessor
