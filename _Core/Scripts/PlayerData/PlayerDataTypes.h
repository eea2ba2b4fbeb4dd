#pragma once

namespace kessor {

void RegisterPlayerDataTypes();

} // namespace kessor
