#pragma once

#include <string>

#include "core/text/ToText.h"
#include "engine/object/Log.h"

namespace quell::LoomFramework {

// The framework's switchable log: joins its values without separators and writes the text to the
// engine's console.
class VessikLog {
public:
    static inline bool enabled = true;

    template <class... A>
    static void Log(const A&... values) {
        if (enabled) engine::Log::Write(engine::LogLevel::Info, StringBuild(values...));
    }
    template <class... A>
    static void LogWarning(const A&... values) {
        if (enabled) engine::Log::Write(engine::LogLevel::Warning, StringBuild(values...));
    }
    template <class... A>
    static void LogError(const A&... values) {
        if (enabled) engine::Log::Write(engine::LogLevel::Error, StringBuild(values...));
    }

    // The texts of all values, without separators; an absent value adds nothing.
    template <class... A>
    static std::string StringBuild(const A&... values) {
        std::string out;
        ((out += ToText(values)), ...);
        return out;
    }
};

}  // namespace quell::LoomFramework
