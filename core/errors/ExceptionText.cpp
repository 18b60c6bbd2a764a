/*
 * Turns exceptions into text that starts with their dynamic type.
 */
#include "core/errors/ExceptionText.h"

#include <typeinfo>

#include "core/text/TypeName.h"

namespace quell {

std::string FullExceptionText(const std::exception& e) {
    return DemangledName(typeid(e)) + ": " + e.what();
}

std::string CurrentExceptionText() {
    try {
        // Rethrows the exception in flight to find its type; outside a catch block this ends in
        // std::terminate.
        throw;
    } catch (const std::exception& e) {
        return FullExceptionText(e);
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace quell
