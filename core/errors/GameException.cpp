/*
 * Builds the whole message in the constructors, because std::runtime_error takes its text only at
 * construction. The inner failure is formatted once for that message and again for innerText_.
 */
#include "core/errors/GameException.h"

#include "core/errors/ExceptionText.h"

namespace quell {

namespace {
std::string TextOf(const std::exception_ptr& inner) {
    // std::rethrow_exception must not be given a null pointer. The empty text returned here still
    // leaves the line break at the end of the message.
    if (!inner) return {};
    try {
        std::rethrow_exception(inner);
    } catch (const std::exception& e) {
        return FullExceptionText(e);
    } catch (...) {
        return "unknown exception";
    }
}
}  // namespace

GameException::GameException(const std::string& message) : std::runtime_error(message) {}

GameException::GameException(const std::string& message, const std::exception& inner)
    : std::runtime_error(message + "\n" + FullExceptionText(inner)), innerText_(FullExceptionText(inner)) {}

GameException::GameException(const std::string& message, const std::exception_ptr& inner)
    : std::runtime_error(message + "\n" + TextOf(inner)), innerText_(TextOf(inner)) {}

}  // namespace quell
