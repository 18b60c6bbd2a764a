#pragma once

#include <stdexcept>
#include <string>

namespace quell {

// A composite format string that does not parse, or names an argument that was not given.
class FormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// A required argument was null; paramName() says which.
class ArgumentNullError : public std::invalid_argument {
public:
    explicit ArgumentNullError(std::string paramName)
        : std::invalid_argument("Value cannot be null. (Parameter '" + paramName + "')"),
          paramName_(std::move(paramName)) {}
    const std::string& paramName() const { return paramName_; }

private:
    std::string paramName_;
};

}  // namespace quell
