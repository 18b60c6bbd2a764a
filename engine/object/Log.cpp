/*
 * Passes each log message to one replaceable sink shared by the process, the console unless
 * SetSink installs another. The mutex guards the sink variable, not the calls, so a sink may be
 * entered by several threads at once.
 */
#include "engine/object/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {

std::mutex g_sinkMutex;

void ConsoleSink(LogLevel level, std::string_view message) {
    std::FILE* out = level >= LogLevel::Warning ? stderr : stdout;
    // The precision limits the print to the view's length, as its text need not be terminated.
    std::fprintf(out, "[%s] %.*s\n", ToString(level), static_cast<int>(message.size()), message.data());
}

LogSink& Sink() {
    // Built on first use, so logging works even while other globals are being initialised.
    static LogSink sink = ConsoleSink;
    return sink;
}

}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "Debug";
        case LogLevel::Info:
            return "Info";
        case LogLevel::Warning:
            return "Warning";
        case LogLevel::Error:
            return "Error";
        case LogLevel::Exception:
            return "Exception";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    LogSink sink;
    {
        std::lock_guard lock(g_sinkMutex);
        // Copied under the lock and called after it, so a sink can itself log or call SetSink
        // without deadlock.
        sink = Sink();
    }
    if (sink) sink(level, message);
}

LogSink Log::SetSink(LogSink sink) {
    std::lock_guard lock(g_sinkMutex);
    LogSink previous = std::move(Sink());
    // An empty sink brings the console back.
    Sink() = sink ? std::move(sink) : LogSink(ConsoleSink);
    return previous;
}

}  // namespace engine
