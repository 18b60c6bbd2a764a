#pragma once

#include <stdexcept>

namespace quell {

// A listener whose signature differs from the one its event name already has: a programming error.
class EventSignatureError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace quell
