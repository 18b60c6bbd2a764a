#include <cstdio>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/object/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/runtime/CommandLine.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/scene/Scene.h"

namespace {

// Until the game's own start-up takes over, the window shows the engine's test scene.
bool BuildTestScene(engine::Scene& scene) {
    auto tpl = engine::Resources::LoadTemplate("Test/TestScene");
    if (!tpl) return false;
    return scene.AddRoot(tpl->Instantiate()) != nullptr;
}

}  // namespace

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
    if (!BuildTestScene(runtime.app().scene())) {
        std::fprintf(stderr, "quellbrook: the test scene could not be loaded\n");
        return 2;
    }
    return runtime.Run();
}
