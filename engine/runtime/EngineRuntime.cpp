/*
 * Builds the services for one run from the launch options, hooks them into the application's frame
 * phases and takes them down again. Start has to succeed before Run, because Run and the accessors
 * dereference objects that Start creates. In each frame the Poll hook takes in window events and
 * input, and the Render hook passes the scene to the renderer. The input source and the audio
 * backend are also published outside this object, so the destructor withdraws both before freeing
 * them.
 */
#include "engine/runtime/EngineRuntime.h"

#include <SDL.h>

#include "engine/anim/AnimTypes.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/CreateAudioBackend.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/input/SdlInputSource.h"
#include "engine/object/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/SdlWindowRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/ControlTypes.h"
#include "engine/ui/EventSystemTypes.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiDrawingTypes.h"

namespace engine {

void EngineRuntime::RegisterEngineTypes() {
    RegisterUiDrawingTypes();
    RegisterEventSystemTypes();
    RegisterControlTypes();
    RegisterAnimTypes();
    AudioSource::Register(&Resources::LoadAudioClip);
}

EngineRuntime::EngineRuntime(LaunchOptions options) : options_(std::move(options)) {}

EngineRuntime::~EngineRuntime() {
    // The input modules must let go of input_ before it is destroyed further down.
    BaseInputModule::SetDefaultInput(nullptr);
    app_.reset();  // the scene goes before the devices it plays and draws on
    renderer_.reset();
    tweens_.reset();
    // The backend stays current until the application is gone, so components torn down with the
    // scene can still reach it.
    if (audio_) SetCurrentAudioBackend(nullptr);
    audio_.reset();
    input_.reset();
    // Comes after the renderer, since an SDL window must not outlive the video subsystem. The flag
    // keeps a headless or failed start from closing a subsystem it never opened.
    if (sdlVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Status EngineRuntime::Start() {
    RegisterEngineTypes();

    // The script is loaded before any window is opened, so an unreadable one ends the start early.
    std::unique_ptr<IInputSource> scripted;
    if (!options_.inputScript.empty()) {
        Result<InputScript> script = LoadInputScript(options_.inputScript);
        if (!script) return script.error();
        scripted = std::make_unique<ScriptedInputSource>(std::move(script).value());
    }

    ApplicationConfig config;
    config.dataDir = options_.dataDir;
    config.fixedDeltaTime = options_.fixedDt;
    config.capFrameRate = !options_.headless;
    app_ = std::make_unique<Application>(config);

    if (options_.headless) {
        // Zero or less means not given, and each side falls back by itself: 720 by 0 becomes 720
        // by 1920.
        Screen::Set(options_.width > 0 ? options_.width : 1080, options_.height > 0 ? options_.height : 1920);
        renderer_ = std::make_unique<NullRenderer>();
    } else {
        // Hints go first because SDL reads some of them only while the video subsystem starts.
        SdlInputSource::ApplyHints();
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            return Error{fmt::format("no display could be opened ({}); run with --headless", SDL_GetError())};
        }
        // Set before the error returns below, so the destructor closes the subsystem even when
        // Start fails after this point.
        sdlVideo_ = true;
        // Without a display SDL falls back to drivers that show nothing; a player would see no window.
        std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        // A driver named in the environment is taken as a deliberate choice and accepted; only a
        // fallback that SDL picked itself is refused.
        if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
            return Error{"no display found: the game needs a window; run with --headless"};
        }
        WindowSettings settings;
        if (options_.width > 0) settings.width = options_.width;
        if (options_.height > 0) settings.height = options_.height;
        auto window = SdlWindowRenderer::Create(settings);
        if (!window) {
            return Error{"no window could be opened; run with --headless"};
        }
        // The scene is built before the first frame measures the window, and the canvas decides
        // its scaling from the screen once, when it is made.
        Screen::Set(settings.width, settings.height, Screen::dpi);
        renderer_ = std::move(window);
    }

    // A loaded script wins, even in a window. Without one, a headless or autoplay run gets an
    // empty scripted source that callers can reach through scriptedInput(). In both cases
    // sdlInput_ stays null, which is how the Poll hook tells the sources apart.
    if (scripted) {
        input_ = std::move(scripted);
    } else if (!options_.headless && options_.autoplay == 0) {
        auto sdl = std::make_unique<SdlInputSource>();
        sdlInput_ = sdl.get();
        input_ = std::move(sdl);
    } else {
        input_ = std::make_unique<ScriptedInputSource>();
    }
    BaseInputModule::SetDefaultInput(Ref<IInputSource>(input_.get()));

    Application& app = *app_;
    app.AddHook(FramePhase::Poll, "input", [this, &app] {
        if (!options_.headless) {
            // Events are pumped in every windowed run, also when a script drives the pointers, so
            // that quit, focus and minimise still reach the application.
            PumpSdlEvents(sdlInput_, [&app](const SDL_Event& e) {
                if (e.type == SDL_QUIT) app.Quit();
                if (e.type == SDL_WINDOWEVENT) {
                    switch (e.window.event) {
                        case SDL_WINDOWEVENT_FOCUS_GAINED:
                            app.NotifyFocus(true);
                            break;
                        case SDL_WINDOWEVENT_FOCUS_LOST:
                            app.NotifyFocus(false);
                            break;
                        case SDL_WINDOWEVENT_MINIMIZED:
                            app.NotifyPause(true);
                            break;
                        case SDL_WINDOWEVENT_RESTORED:
                            app.NotifyPause(false);
                            break;
                        default:
                            break;
                    }
                }
            });
        }
        // A script or the bot drives the pointers even when a window is open.
        if (!sdlInput_) input_->BeginFrame();
    });

    audio_ = CreateAudioBackend(options_.headless);
    SetCurrentAudioBackend(audio_.get());

    tweens_ = std::make_unique<TweenEngine>();
    tweens_->AttachTo(app);

    // Layouts are brought up to date before anything is drawn.
    LayoutRebuilder::AttachTo(app);
    // The scene is looked up on each frame instead of being captured once, so the hook does not
    // hold on to a particular scene.
    app.AddHook(FramePhase::Render, "render", [this] { renderer_->RenderFrame(app_->scene()); });
    return {};
}

// Decided by the actual type of input_, so a headless run without a script file gets a non-null
// result too.
ScriptedInputSource* EngineRuntime::scriptedInput() const {
    return dynamic_cast<ScriptedInputSource*>(input_.get());
}

int EngineRuntime::Run() {
    app_->Run(options_.frames, options_.seconds);
    // Written after the last frame, so it shows the final state of the scene. A failed write makes
    // the exit code 1 even though the frames ran.
    if (!options_.screenshot.empty() && !WriteScreenshot(options_.screenshot)) return 1;
    return 0;
}

bool EngineRuntime::WriteScreenshot(const std::string& file) {
    // The scene is drawn again by a separate renderer with the live one's settings, so this does
    // not depend on a window and also serves headless runs, whose own renderer is a NullRenderer.
    auto offscreen = OffscreenRenderer::Create(Screen::width, Screen::height, renderer_->settings());
    if (!offscreen) return false;
    offscreen->RenderFrame(app_->scene());
    if (!offscreen->SavePng(file)) return false;
    Log::Info("screenshot written to {}", file);
    return true;
}

}  // namespace engine
