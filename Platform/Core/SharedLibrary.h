#pragma once

#include <string>

namespace platform {

/// A library of the system opened while the program runs instead of as it starts. Every library that a program is
/// linked with is loaded and bound before its first line runs, with all that it depends on, so one that is large and
/// needed late or never (the HTTP client, the sound mixer) makes every start slower for nothing. Open one once and take
/// its functions by the declarations of its own header; it stays loaded until the program ends.
class SharedLibrary {
public:
    /// By the file name that the system's loader knows it by, such as "libz.so.1".
    explicit SharedLibrary(const char* file);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool IsOpen() const { return handle_ != nullptr; }
    /// Why it could not be opened, or which function it lacked; empty while all is well.
    const std::string& Failure() const { return failure_; }

    /// Points `function` at the library's function of that name, typed as the header declares it. One that is
    /// missing stays null, and is told by Failure().
    template <class Function>
    void Find(Function*& function, const char* name) {
        function = reinterpret_cast<Function*>(Symbol(name));
    }

private:
    void* Symbol(const char* name);

    void* handle_ = nullptr;
    std::string failure_;
};

} // namespace platform
