// Input scripts come from the command line: any text must parse to a script or to one error line,
// and a parsed script keeps every pointer's presses and releases in order.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string_view>

#include "engine/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::Result<engine::InputScript> r = engine::ParseInputScript(text);
    if (!r) {
        if (r.error().message.empty() || r.error().message.find('\n') != std::string::npos) std::abort();
        return 0;
    }
    std::map<std::pair<bool, int>, bool> down;
    double last = 0.0;
    for (const engine::ScriptAction& a : r->actions) {
        if (a.time < last) std::abort();
        last = a.time;
        bool& isDown = down[{a.pointer.mouse, a.pointer.id}];
        if ((a.kind == engine::ScriptActionKind::Down) == isDown) std::abort();
        if (a.kind != engine::ScriptActionKind::Move) isDown = !isDown;
    }
    return 0;
}
