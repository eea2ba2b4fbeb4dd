#pragma once

namespace platform {

void RegisterAnimationTypes();

} // namespace platform
