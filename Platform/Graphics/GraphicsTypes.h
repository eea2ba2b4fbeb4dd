#pragma once

namespace platform {

void RegisterGraphicsTypes();

} // namespace platform
