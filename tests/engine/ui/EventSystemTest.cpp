/*
 * Plays pointer input through the event system and compares the exact order in which handlers are
 * called. The first fixture steps a whole Application, whose Poll hook advances a parsed script
 * that the input module then reads. The trigger tests drive the system directly through
 * EventSceneTest and its Tap. Both rely on a RectRaycaster to decide what lies under the finger
 * and on the shared EventLog to record what happened. The last test instead builds the components
 * by name through the type registry.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/Application.h"
#include "engine/input/InputScript.h"
#include "engine/object/TypeRegistry.h"
#include "engine/ui/EventSystemTypes.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GraphicRaycaster.h"
#include "tests/engine/ui/EventTestSupport.h"
#include "tests/support/TempFolder.h"

namespace engine::testing {
namespace {

using Events = std::vector<std::string>;

// The event system inside a running Application, fed by a script from the Poll phase.
class EventSystemInApp : public ::testing::Test {
protected:
    // The log is shared by all tests in the process, so it is emptied here. The manual clock and
    // fixed step keep frame timing independent of real time.
    void SetUp() override {
        Screen::Set(1080, 1920);
        EventLog().clear();
        ApplicationConfig config;
        config.dataDir = data.path();
        config.fixedDeltaTime = 1.0 / 60.0;
        app = std::make_unique<Application>(config, std::make_unique<ManualFrameClock>());
        GameObject* es = app->scene().CreateObject("EventSystem");
        eventSystem = es->AddComponent<EventSystem>();
        module = es->AddComponent<StandaloneInputModule>();
        raycaster = app->scene().CreateObject("Raycaster")->AddComponent<RectRaycaster>();
        // The hook is installed before a script exists, so it has to accept a null input until
        // Play runs.
        app->AddHook(FramePhase::Poll, "input", [this] {
            if (input) input->BeginFrame();
        });
    }
    // A parse failure ends only this helper, because ASSERT_TRUE returns from the function it
    // stands in. The source becomes the process-wide default input, while the fixture keeps
    // ownership of it.
    void Play(const char* script) {
        Result<InputScript> r = ParseInputScript(script);
        ASSERT_TRUE(r) << r.error().message;
        input = std::make_unique<ScriptedInputSource>(*r);
        BaseInputModule::SetDefaultInput(Ref<IInputSource>(input.get()));
    }
    GameObject* Target(const std::string& name, Rect rect) {
        GameObject* go = app->scene().CreateObject(name);
        // Order matters here: targets added earlier are hit before later ones that overlap them.
        raycaster->targets.emplace_back(Ref<GameObject>(go), rect);
        return go;
    }

    // Members are destroyed in reverse order, so the script source and the data folder both
    // outlive the application that uses them.
    std::unique_ptr<ScriptedInputSource> input;
    quell::testing::TempFolder data;
    std::unique_ptr<Application> app;
    EventSystem* eventSystem = nullptr;
    StandaloneInputModule* module = nullptr;
    RectRaycaster* raycaster = nullptr;
};

// The press lands inside the button, which covers x 440 to 640 and y 860 to 1060. The first step
// plays 0f and the second 1f, so the up and the click arrive together one frame after the down.
TEST_F(EventSystemInApp, ScriptedTapClicksDuringTheInputPhase) {
    Play("0f down finger 0 540 960\n1f up finger 0\n");
    Target("button", {440, 860, 200, 200})->AddComponent<PressProbe>();
    app->Step();
    EXPECT_EQ(EventLog(), (Events{"button.Down"}));
    app->Step();
    EXPECT_EQ(EventLog(), (Events{"button.Down", "button.Up", "button.Click"}));
    EXPECT_EQ(EventSystem::current(), eventSystem);
}

TEST_F(EventSystemInApp, LosingFocusReleasesTheDragAndTheLaterLiftSendsNothing) {
    Play("0f down finger 0 100 100\n1f move finger 0 100 300\n5f up finger 0 100 300\n");
    Target("piece", {0, 0, 400, 400})->AddComponent<DragProbe>();
    app->Step();
    app->Step();
    EXPECT_EQ(EventLog(), (Events{"piece.InitDrag", "piece.BeginDrag", "piece.Drag"}));
    EventLog().clear();

    // Focus goes while the finger is still down, so the drag must end on the next step without
    // waiting for the lift.
    app->NotifyFocus(false);
    app->Step();
    EXPECT_EQ(EventLog(), (Events{"piece.EndDrag"}));
    app->NotifyFocus(true);
    // Three steps have run, so these four play frames 3 to 6 and take in the lift scripted at 5f.
    for (int i = 0; i < 4; ++i) app->Step();
    EXPECT_EQ(EventLog(), (Events{"piece.EndDrag"}));
}

TEST_F(EventSystemInApp, ASecondEventSystemInTheSceneDoesNotRun) {
    // Down and up share frame 0, so one step must deliver the whole tap. A second system acting on
    // the same default input would show up as extra log entries.
    Play("0f down finger 0 540 960\n0f up finger 0\n");
    Target("button", {440, 860, 200, 200})->AddComponent<PressProbe>();
    GameObject* other = app->scene().CreateObject("Other");
    other->AddComponent<EventSystem>();
    other->AddComponent<StandaloneInputModule>();
    app->Step();
    EXPECT_EQ(EventLog(), (Events{"button.Down", "button.Up", "button.Click"}));
}

class EventTriggerTest : public EventSceneTest {};

TEST_F(EventTriggerTest, EntriesRunTheirCallbacksInOrderAndCanBeRemoved) {
    GameObject* button = Target("button", {0, 0, 100, 100});
    auto* trigger = button->AddComponent<EventTrigger>();
    Events calls;
    TriggerEvent& click = trigger->GetOrAddEntry(EventTriggerType::PointerClick);
    auto first = click.AddListener([&](BaseEventData&) { calls.push_back("first"); });
    // Asking again for a type that has an entry returns that entry, so three listeners leave only
    // two triggers.
    trigger->GetOrAddEntry(EventTriggerType::PointerClick).AddListener([&](BaseEventData&) {
        calls.push_back("second");
    });
    // The callback receives the base type; the cast holds because a pointer-down entry is invoked
    // with PointerEventData.
    trigger->GetOrAddEntry(EventTriggerType::PointerDown).AddListener([&](BaseEventData& d) {
        calls.push_back("down at " +
                        std::to_string(static_cast<int>(static_cast<PointerEventData&>(d).position.x)));
    });
    EXPECT_EQ(trigger->triggers.size(), 2u);

    Tap(0, {40, 40});
    EXPECT_EQ(calls, (Events{"down at 40", "first", "second"}));

    calls.clear();
    // The click reference is used after another entry was added, so it must stay valid across
    // GetOrAddEntry. Removing the same listener twice reports true, then false.
    EXPECT_TRUE(click.RemoveListener(first));
    EXPECT_FALSE(click.RemoveListener(first));
    Tap(0, {40, 40});
    EXPECT_EQ(calls, (Events{"down at 40", "second"}));
}

// A component that forwards events its own way replaces the trigger's entries.
class Forwarder : public EventTrigger {
public:
    // The base handler isn't called, so listeners registered for the click are not run.
    void OnPointerClick(PointerEventData&) override { EventLog().push_back("forwarded click"); }
};

TEST_F(EventTriggerTest, DerivedHandlersReplaceTheEntries) {
    GameObject* button = Target("button", {0, 0, 100, 100});
    auto* forwarder = button->AddComponent<Forwarder>();
    forwarder->GetOrAddEntry(EventTriggerType::PointerClick).AddListener([](BaseEventData&) {
        EventLog().push_back("entry");
    });
    Tap(0, {40, 40});
    EXPECT_EQ(TakeLog(), (Events{"forwarded click"}));
}

TEST(EventSystemTypes, ComponentsAreCreatedByNameWithTheirFields) {
    // Registration must come first, since AddComponentByName looks the types up by these names.
    RegisterEventSystemTypes();
    Scene scene;
    GameObject* go = scene.CreateObject("EventSystem");
    for (const char* type : {"EventSystem", "StandaloneInputModule", "GraphicRaycaster", "EventTrigger"})
        EXPECT_NE(go->AddComponentByName(type), nullptr) << type;
    auto& registry = TypeRegistry::Instance();
    registry.SetProperty(*go->GetComponent<EventSystem>(), "pixelDragThreshold", Value(24));
    registry.SetProperty(*go->GetComponent<StandaloneInputModule>(), "submitButton", Value("Jump"));
    EXPECT_EQ(go->GetComponent<EventSystem>()->pixelDragThreshold, 24);
    EXPECT_EQ(go->GetComponent<StandaloneInputModule>()->submitButton, "Jump");
    EXPECT_TRUE(registry.Of(*go->GetComponent<StandaloneInputModule>())->IsA("BaseInputModule"));
}

}  // namespace
}  // namespace engine::testing
