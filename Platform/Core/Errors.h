#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace platform {

/// The root of every error that the engine, the framework and the game raise.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// clang-format off
struct NullReferenceError : Error { using Error::Error; };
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

/// Authored or stored data that does not fit its reader. The message names the file and the place in it.
struct DataError : Error {
    using Error::Error;
};

/// Ends a task whose owner is gone. It travels up through awaiting tasks and is never logged.
struct Cancelled : Error {
    Cancelled() : Error("The task was cancelled") {}
};

std::string MessageOf(const std::exception_ptr& error);
bool IsCancellation(const std::exception_ptr& error);

[[noreturn]] void ThrowNullReference();

/// Dereferences a pointer that callers may have left empty, raising NullReferenceError instead of crashing.
template <class Pointer>
auto& Deref(const Pointer& pointer) {
    if (!pointer) ThrowNullReference();
    return *pointer;
}

} // namespace platform
