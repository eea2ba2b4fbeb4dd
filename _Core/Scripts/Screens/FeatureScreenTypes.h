#pragma once

namespace kessor {

void RegisterFeatureScreenTypes();

} // namespace kessor
