#pragma once

namespace kessor {

void RegisterDefinitionTypes();

} // namespace kessor
