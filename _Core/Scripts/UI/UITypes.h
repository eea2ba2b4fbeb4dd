#pragma once

namespace kessor {

void RegisterUITypes();

} // namespace kessor
