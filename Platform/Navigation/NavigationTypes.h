#pragma once

namespace platform {

void RegisterNavigationTypes();

} // namespace platform
