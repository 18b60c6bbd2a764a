#include <cstdio>
#include <string>
#include <vector>

#include "engine/runtime/CommandLine.h"
#include "engine/runtime/DemoScene.h"
#include "engine/runtime/EngineRuntime.h"
#include "game/startup/GameScene.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    engine::ParseResult parsed = engine::ParseCommandLine(args);
    if (!parsed.options) {
        std::fprintf(stderr, "quellbrook: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options->help) {
        std::fputs(engine::UsageText().c_str(), stdout);
        return 0;
    }
    engine::EngineRuntime runtime(*parsed.options);
    std::string error;
    if (!runtime.Start(error)) {
        std::fprintf(stderr, "quellbrook: %s\n", error.c_str());
        return 2;
    }
    if (parsed.options->demo) {
        if (!engine::BuildDemoScene(runtime.app())) {
            std::fprintf(stderr, "quellbrook: the demo scene could not be loaded\n");
            return 2;
        }
    } else {
        quell::BuildGameScene(runtime.app());
    }
    return runtime.Run();
}
