#pragma once

#include <exception>
#include <string>

namespace quell {

// The full text of a failure: its type and message, as "std::runtime_error: disk full".
std::string FullExceptionText(const std::exception& e);
// The same for whatever is being handled in a catch block ("unknown exception" for non-std ones).
std::string CurrentExceptionText();

}  // namespace quell
