#include "_Core/Scripts/Backend/BackendTypes.h"

#include "_Core/Scripts/Backend/Http/InternetConnectionWatcher.h"

namespace kessor {

void RegisterBackendTypes() {
    platform::Types::Register<InternetConnectionWatcher>("kessor.InternetConnectionWatcher");
}

} // namespace kessor
