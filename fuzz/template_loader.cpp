// Template parsing and checking: bytes -> Template or a list of problems; valid templates are
// instantiated detached, copied live and dropped. Seeds: fuzz/corpus/template_loader/.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/object/Log.h"
#include "tests/engine/resources/TemplateFuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Broken inputs are the point here; their log lines would only slow the run down.
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::fuzzing::RunTemplateFuzzInput(data, size);
    return 0;
}
