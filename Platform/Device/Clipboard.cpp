/*
 * Finds the clipboard that serves the program, through ServiceOrDefault.
 */
#include "Platform/Device/Clipboard.h"

#include "Platform/Core/Service.h"

namespace platform {

SystemClipboard& SystemClipboard::Current() {
    return ServiceOrDefault<SystemClipboard>();
}

} // namespace platform
