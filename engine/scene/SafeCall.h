#pragma once

#include <exception>
#include <string_view>

#include "engine/object/Log.h"

namespace engine {

// Every callback boundary of the engine goes through here: an exception is logged with where it
// came from and the frame goes on.
template <class Fn>
bool SafeCall(std::string_view where, Fn&& fn) {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        Log::Write(LogLevel::Exception, fmt::format("{}: {}", where, e.what()));
    } catch (...) {
        Log::Write(LogLevel::Exception, fmt::format("{}: unknown exception", where));
    }
    return false;
}

}  // namespace engine
