#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace quell {

// The game's own failure. Made from an inner failure, its message is the given text, a line
// break, and the inner failure's full text.
class GameException : public std::runtime_error {
public:
    explicit GameException(const std::string& message);
    GameException(const std::string& message, const std::exception& inner);
    GameException(const std::string& message, const std::exception_ptr& inner);

    // The inner failure's full text; empty when there is none.
    const std::string& innerText() const { return innerText_; }

private:
    std::string innerText_;
};

}  // namespace quell
