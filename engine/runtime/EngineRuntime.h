#pragma once

#include <memory>
#include <string>

#include "engine/object/Result.h"
#include "engine/runtime/CommandLine.h"

namespace engine {

class Application;
class IRenderer;
class IInputSource;
class IAudioBackend;
class TweenEngine;
class ScriptedInputSource;
class SdlInputSource;

// Puts the engine together for one run: the application and its frame loop, a window or none, the
// renderer, pointer input (the mouse, or a script), sound and the tween engine. The game builds its
// scene on top and calls Run.
class EngineRuntime {
public:
    explicit EngineRuntime(LaunchOptions options);
    ~EngineRuntime();

    EngineRuntime(const EngineRuntime&) = delete;
    EngineRuntime& operator=(const EngineRuntime&) = delete;

    // Opens what the options ask for; the error is one line.
    Status Start();

    // Runs frames until quit or the options' limit, then writes the screenshot if one was asked.
    // Returns the process exit code.
    int Run();

    Application& app() { return *app_; }
    IRenderer& renderer() { return *renderer_; }
    IInputSource& input() { return *input_; }
    // The scripted pointers, when a script or the bot drives the input; null otherwise.
    ScriptedInputSource* scriptedInput() const;
    TweenEngine& tweens() { return *tweens_; }
    const LaunchOptions& options() const { return options_; }
    bool headless() const { return options_.headless; }

    // Renders the current scene offscreen at the screen size and writes it; false when it fails.
    bool WriteScreenshot(const std::string& file);

    // Registers every engine component type with the type registry (idempotent).
    static void RegisterEngineTypes();

private:
    LaunchOptions options_;
    std::unique_ptr<Application> app_;
    std::unique_ptr<IAudioBackend> audio_;
    std::unique_ptr<TweenEngine> tweens_;
    std::unique_ptr<IRenderer> renderer_;
    std::unique_ptr<IInputSource> input_;
    SdlInputSource* sdlInput_ = nullptr;
    bool sdlVideo_ = false;
};

}  // namespace engine
