#pragma once

namespace kessor {

void RegisterBootTypes();

} // namespace kessor
