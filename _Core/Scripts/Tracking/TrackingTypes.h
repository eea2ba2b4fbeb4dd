#pragma once

namespace kessor::tracking {

void RegisterTrackingTypes();

} // namespace kessor::tracking
