#pragma once

namespace kessor {

void RegisterScreenBaseTypes();

} // namespace kessor
