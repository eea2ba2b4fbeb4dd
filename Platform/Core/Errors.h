#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

/// The root of every error that the engine, the framework and the game raise.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// clang-format off
struct ArgumentError : Error { using Error::Error; };
struct OutOfRangeError : ArgumentError { using ArgumentError::ArgumentError; };
struct DuplicateKeyError : ArgumentError { using ArgumentError::ArgumentError; };
struct MissingKeyError : Error { using Error::Error; };
struct InvalidCastError : Error { using Error::Error; };
struct InvalidOperationError : Error { using Error::Error; };
struct FormatError : Error { using Error::Error; };
struct OverflowError : Error { using Error::Error; };
struct DivideByZeroError : Error { using Error::Error; };
struct IoError : Error { using Error::Error; };
struct CryptoError : Error { using Error::Error; };
// clang-format on

/// An empty reference, or one to a destroyed object, was used.
struct NullReferenceError : Error {
    using Error::Error;
    NullReferenceError(const std::string& message, const void* reference) : Error(message), reference(reference) {}
    /// Where the reference itself is kept, so that whoever catches the error can tell which field holds it; or null.
    const void* reference = nullptr;
};

/// Authored or stored data that does not fit its reader. The message names the file and the place in it.
struct DataError : Error {
    using Error::Error;
};

/// Our own content, a scene, template, asset or table that ships with the program, does not fit its reader. Unlike a
/// damaged save, the player cannot get past it: it is a fault of the build.
struct ContentError : DataError {
    using DataError::DataError;
};

/// Ends a task whose owner is gone. It travels up through awaiting tasks and is never logged.
struct Cancelled : Error {
    Cancelled() : Error("The task was cancelled") {}
};

std::string MessageOf(const std::exception_ptr& error);
bool IsCancellation(const std::exception_ptr& error);

[[noreturn]] void ThrowNullReference();
/// For a reference at that address to an object of the named class: says which class, and whether it was ever set.
[[noreturn]] void ThrowNullReference(std::string_view type, bool wasSet, const void* reference);

/// The name of a class as the compiler spells it, for messages. It works on an incomplete class too.
template <class T>
constexpr std::string_view TypeNameOf() {
    std::string_view name = __PRETTY_FUNCTION__; // "... TypeNameOf() [T = platform::Text]"
    name.remove_prefix(name.rfind("T = ") + 4);
    return name.substr(0, name.size() - 1);
}

/// Dereferences a pointer that callers may have left empty, raising NullReferenceError instead of crashing.
template <class Pointer>
auto& Deref(const Pointer& pointer) {
    if (!pointer) ThrowNullReference();
    return *pointer;
}

} // namespace platform
