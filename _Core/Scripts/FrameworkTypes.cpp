#include "_Core/Scripts/FrameworkTypes.h"

#include "_Core/Scripts/Foundation/FoundationTypes.h"

namespace kessor {

void RegisterFrameworkTypes() {
    RegisterFoundationTypes();
}

} // namespace kessor
