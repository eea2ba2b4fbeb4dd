#pragma once

namespace kessor {

void RegisterBackendTypes();

} // namespace kessor
