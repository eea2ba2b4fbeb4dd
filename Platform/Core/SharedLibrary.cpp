#include "Platform/Core/SharedLibrary.h"

#include <dlfcn.h>

namespace platform {

// Never unloaded: its threads may outlive whoever closes it, and what it allocated stays reachable from its globals.
SharedLibrary::SharedLibrary(const char* file) : handle_(dlopen(file, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE)) {
    if (!handle_) failure_ = dlerror();
}

SharedLibrary::~SharedLibrary() {
    if (handle_) dlclose(handle_);
}

void* SharedLibrary::Symbol(const char* name) {
    if (!handle_) return nullptr;
    dlerror();
    void* found = dlsym(handle_, name);
    if (!found && failure_.empty()) {
        const char* why = dlerror();
        failure_ = why ? why : std::string(name) + " is missing";
    }
    return found;
}

} // namespace platform
