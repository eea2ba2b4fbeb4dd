#include "_Core/Scripts/FrameworkTypes.h"

namespace kessor {

void RegisterFrameworkTypes() {}

} // namespace kessor
