/*
 * Inspects stored exceptions by rethrowing them into typed handlers, and raises the errors for bad
 * references.
 */
#include "Platform/Core/Errors.h"

namespace platform {

std::string MessageOf(const std::exception_ptr& error) {
    // rethrow_exception must not be given a null pointer, so an absent error returns early with an
    // empty message.
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        return caught.what();
    } catch (...) {
        // Reached by thrown values that do not derive from std::exception and so carry no text.
        return "Unknown error";
    }
}

bool IsCancellation(const std::exception_ptr& error) {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const Cancelled&) {
        return true;
    } catch (...) {
        return false;
    }
}

void ThrowNullReference() {
    throw NullReferenceError("An empty reference, or one to a destroyed object, was used");
}

void ThrowNullReference(std::string_view type, bool wasSet, const void* reference) {
    std::string message = wasSet ? "A reference to a destroyed " : "An empty reference to a ";
    message.append(type).append(" was used");
    throw NullReferenceError(message, reference);
}

} // namespace platform
