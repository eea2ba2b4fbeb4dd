#pragma once

namespace platform {

void RegisterSceneTypes();

} // namespace platform
