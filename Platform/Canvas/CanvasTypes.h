#pragma once

namespace platform {

void RegisterCanvasTypes();

} // namespace platform
