#pragma once

namespace kessor {

void RegisterFoundationTypes();

} // namespace kessor
