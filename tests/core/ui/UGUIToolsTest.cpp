/*
 * Tests UI helpers against a live scene: adding and destroying children, switching activity,
 * camera geometry, small files, display names and calls by method name. UIPinged serves as the
 * probe component; its registered methods count the calls that reach it. The fixture registers the
 * types before each test and restores the screen size afterwards, because both live in
 * process-wide state. Plain functions such as rounding and key captions are tested without the
 * fixture.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/random/ScriptedRandom.h"
#include "core/ui/UGUITools.h"
#include "engine/scene/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneTypes.h"
#include "engine/scene/Screen.h"
#include "tests/core/framework_support/AppFixture.h"

namespace quell {

// Outside the anonymous namespace, so that its full name is the game's own.
class UIPinged : public engine::Component {
public:
    void Ping() { ++pings; }
    // Takes an argument so that calls by name can be tested with a value as well as without one.
    void Add(int amount) { pings += amount; }
    int pings = 0;
};

namespace {

class UGUIToolsTest : public testing::AppFixture {
protected:
    UGUIToolsTest() {
        engine::RegisterSceneTypes();
        // Calls by name find a method through this registration. The registered name differs on
        // purpose from the class name: the display names tested below come out as "Pinged", so
        // they are not taken from here.
        engine::TypeRegistry::Instance()
            .Register<UIPinged>("UGUIToolsTestPinged")
            .Base<engine::Component>()
            .Method("Ping", &UIPinged::Ping)
            .Method("Add", &UIPinged::Add);
    }
    ~UGUIToolsTest() override { engine::Screen::Set(screenW, screenH); }
    // Read when the fixture is constructed, before a test body can change the screen, and written
    // back by the destructor.
    const int screenW = engine::Screen::width, screenH = engine::Screen::height;
};

TEST_F(UGUIToolsTest, AddChildPutsTheChildAtTheNeutralPoseOnTheParentsLayer) {
    engine::GameObject* parent = scene().CreateObject("Parent", nullptr, true);
    // Set before the child is added, since the child takes over the layer its parent has at that
    // moment.
    parent->SetLayer(5);
    engine::GameObject* child = UGUITools::AddChild(parent);
    EXPECT_EQ(child->parent(), parent);
    EXPECT_EQ(child->layer(), 5);
    EXPECT_EQ(child->transform().localScale(), glm::vec3(1));

    // Moves the size away from 100 first, so that the value found after AddWidget must have been
    // written by that call.
    parent->rectTransform()->SetSizeDelta({10, 10});
    UIPinged* widget = UGUITools::AddWidget<UIPinged>(parent);
    EXPECT_EQ(widget->gameObject().name(), "Pinged") << "named after the type, without its UI prefix";
    EXPECT_EQ(parent->rectTransform()->sizeDelta(), glm::vec2(100, 100))
        << "the given object's rect, not the child's";

    engine::GameObject* copy = UGUITools::AddChild(parent, *child);
    EXPECT_EQ(copy->parent(), parent);
    // The component is already there, so the existing instance comes back and no second one is
    // added.
    EXPECT_EQ(UGUITools::AddMissingComponent<UIPinged>(&widget->gameObject()), widget);
}

TEST_F(UGUIToolsTest, CompatibilityActivationGoesDownToTheFirstLevelWithAnActiveChild) {
    engine::GameObject* root = scene().CreateObject("Root");
    engine::GameObject* a = scene().CreateObject("A", root);
    engine::GameObject* b = scene().CreateObject("B", root);
    engine::GameObject* a1 = scene().CreateObject("A1", a);
    for (engine::GameObject* go : {root, a, b, a1}) go->SetActive(false);

    // With everything off, the call switches Root on, finds no active child, and goes on to A and
    // B and from there to A1.
    UGUITools::SetActive(root, true);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    EXPECT_TRUE(a1->activeSelf());

    // A stays on while Root and B go off. The next call meets an active child and stops at Root,
    // so B is not switched back on.
    root->SetActive(false);
    b->SetActive(false);
    UGUITools::SetActive(root, true);
    EXPECT_FALSE(b->activeSelf()) << "one child was still on: only the object itself is switched";
    UGUITools::SetActiveChildren(root, false);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(UGUITools::GetActive(root));
    EXPECT_FALSE(UGUITools::GetActive(a));
}

TEST_F(UGUIToolsTest, DestroyChildrenEmptiesAtOnceAndDestroysAtTheEndOfTheFrame) {
    engine::GameObject* box = scene().CreateObject("Box");
    // Refs show when the objects really die: they still hold right after the call, though the box
    // is already empty, and turn false once the frame has ended.
    std::vector<engine::Ref<engine::GameObject>> children;
    for (int i = 0; i < 3; ++i) children.emplace_back(scene().CreateObject("Item", box));
    UGUITools::DestroyChildren(&box->transform());
    EXPECT_EQ(box->childCount(), 0);
    EXPECT_TRUE(children[0]);
    Frames(1);
    for (const auto& child : children) EXPECT_FALSE(child);

    engine::GameObject* item = scene().CreateObject("Item", box);
    engine::Ref<engine::GameObject> ref(item);
    // The transform is passed, but its whole game object is destroyed, as the Ref shows one frame
    // later.
    UGUITools::Destroy(&item->transform());
    EXPECT_EQ(box->childCount(), 0);
    Frames(1);
    EXPECT_FALSE(ref);
}

TEST_F(UGUIToolsTest, TheSidesShareOneArrayAndOddScreensShiftHalfAPixel) {
    auto* cam = scene().CreateObject("Camera")->AddComponent<engine::Camera>();
    cam->orthographicSize = 5.0f;
    engine::Screen::Set(1080, 1920);
    std::array<glm::vec3, 4>& first = UGUITools::GetSides(*cam, 10.0f);
    // Copied by value, because the next GetSides call overwrites the same array. A caller that
    // needs two results at once must do likewise.
    const glm::vec3 left = first[0];
    // The orthographic size is half the view height, so half the width is 5 * 1080 / 1920 =
    // 2.8125.
    EXPECT_FLOAT_EQ(left.x, -5.0f * 1080.0f / 1920.0f);
    EXPECT_FLOAT_EQ(first[1].y, 5.0f);

    engine::Screen::Set(1081, 1920);
    std::array<glm::vec3, 4>& second = UGUITools::GetSides(*cam, 10.0f);
    EXPECT_EQ(&first, &second);
    EXPECT_FLOAT_EQ(second[1].x, -1.0f / 1081.0f) << "the top centre moved left by half a pixel";
    EXPECT_FLOAT_EQ(UGUITools::GetWorldCorners(*cam, 10.0f)[0].x, -5.0f * 1081.0f / 1920.0f)
        << "corners do not shift";
}

TEST(UGUITools, RoundsHalvesToEvenAndPremultipliesOnlyTranslucentColours) {
    EXPECT_EQ(UGUITools::Round({0.5f, 1.5f, -0.5f}), glm::vec3(0, 2, 0));
    EXPECT_EQ(UGUITools::Round({2.5f, 3.5f, -2.5f}), glm::vec3(2, 4, -2));
    EXPECT_EQ(UGUITools::ApplyPMA({0.5f, 1, 1, 1}), engine::Color(0.5f, 1, 1, 1));
    // The colour channels are multiplied by the alpha of 0.5, so 1 becomes 0.5 and 0.5 becomes
    // 0.25. Alpha itself stays.
    EXPECT_EQ(UGUITools::ApplyPMA({1, 0.5f, 1, 0.5f}), engine::Color(0.5f, 0.25f, 0.5f, 0.5f));
}

TEST(UGUITools, RandomRangeIncludesBothEndsAndDoesNotDrawForOneValue) {
    ScriptedRandom random({6, 9});
    ScopedRandom scope(random);
    EXPECT_EQ(UGUITools::RandomRange(3, 3), 3);
    EXPECT_TRUE(random.intRequests().empty());
    EXPECT_EQ(UGUITools::RandomRange(1, 6), 6);
    // The generator's upper bound is exclusive, so 6 is included by asking for {1, 7}.
    EXPECT_EQ(random.intRequests().back(), (std::pair<int, int>{1, 7}));
}

TEST_F(UGUIToolsTest, SaveAndLoadSmallFilesInTheDataFolder) {
    const std::vector<std::uint8_t> bytes{1, 2, 3};
    EXPECT_TRUE(UGUITools::Save("notes.bin", bytes));
    EXPECT_EQ(UGUITools::Load("notes.bin"), bytes);
    // Saving no value deletes the file, and loading it afterwards gives nullopt, not an empty
    // vector.
    EXPECT_TRUE(UGUITools::Save("notes.bin", std::nullopt));
    EXPECT_FALSE(std::filesystem::exists(dataDir / "notes.bin"));
    EXPECT_EQ(UGUITools::Load("notes.bin"), std::nullopt);
    EXPECT_FALSE(UGUITools::Save("no/such/folder/notes.bin", bytes));
    // The single line comes from the failed save. Loading the missing file before it logged
    // nothing.
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(UGUIToolsTest, NamesForDisplay) {
    engine::GameObject* root = scene().CreateObject("Root");
    engine::GameObject* panel = scene().CreateObject("Panel", root);
    auto* pinged = panel->AddComponent<UIPinged>();
    EXPECT_EQ(UGUITools::GetHierarchy(panel), "Root\\Panel");
    EXPECT_EQ(UGUITools::GetHierarchy(nullptr), "");
    EXPECT_EQ(UGUITools::GetTypeName(pinged), "Pinged");
    EXPECT_EQ(UGUITools::GetTypeName(&panel->transform()), "Transform");
    EXPECT_EQ(UGUITools::GetTypeName(nullptr), "Null");
    EXPECT_EQ(UGUITools::GetFuncName(nullptr, "Ping"), "<null>");
    // An empty method name yields the type part alone, which the next line uses, so the test does
    // not depend on how that part is spelled.
    const std::string type = UGUITools::GetFuncName(pinged, "");
    EXPECT_EQ(UGUITools::GetFuncName(pinged, "Ping"), type + "/Ping");
}

TEST(UGUITools, KeyCaptions) {
    // Captions are not derived by one rule: the two Enter keys share one, and some joystick
    // buttons have a name where others show only J and their number.
    const std::pair<KeyCode, const char*> cases[] = {
        {KeyCode::Return, "NT"},
        {KeyCode::KeypadEnter, "NT"},
        {KeyCode::Alpha7, "7"},
        {KeyCode::Q, "Q"},
        {KeyCode::Keypad3, "K3"},
        {KeyCode::KeypadPlus, "+"},
        {KeyCode::F15, "F15"},
        {KeyCode::LeftAlt, "LA"},
        {KeyCode::Mouse6, "M6"},
        {KeyCode::JoystickButton7, "(Start)"},
        {KeyCode::JoystickButton12, "J12"},
        {KeyCode::Backslash, "\\"},
        {KeyCode::PageDown, "PD"},
    };
    for (const auto& [key, caption] : cases)
        EXPECT_EQ(UGUITools::KeyToCaption(key), caption) << static_cast<int>(key);
    // A key without a caption gives nullopt, not empty text; this covers both None and a value
    // with no caption of its own.
    EXPECT_EQ(UGUITools::KeyToCaption(KeyCode::None), std::nullopt);
    EXPECT_EQ(UGUITools::KeyToCaption(static_cast<KeyCode>(37)), std::nullopt);
}

TEST_F(UGUIToolsTest, CallsByMethodNameReachEveryMatchingComponent) {
    engine::GameObject* root = scene().CreateObject("Root");
    auto* top = root->AddComponent<UIPinged>();
    auto* below = scene().CreateObject("Child", root)->AddComponent<UIPinged>();
    engine::GameObject* hidden = scene().CreateObject("Hidden");
    auto* off = hidden->AddComponent<UIPinged>();
    hidden->SetActive(false);

    // One Ping and one Add of 10 make 11. The unknown name is skipped without an error, as the
    // empty log confirms at the end.
    UGUITools::Broadcast("Ping");
    UGUITools::Broadcast("Add", engine::Value(10));
    UGUITools::Broadcast("Missing");
    EXPECT_EQ(top->pings, 11);
    EXPECT_EQ(below->pings, 11);
    EXPECT_EQ(off->pings, 0) << "inactive objects receive nothing";
    // Starts at the given object and includes its descendants, so the child's count rises to 12.
    UGUITools::ExecuteAll<UIPinged>(root, "Ping");
    EXPECT_EQ(below->pings, 12);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(UGUIToolsTest, FindCameraForLayerPrefersTheMainCamera) {
    auto* other = scene().CreateObject("Other")->AddComponent<engine::Camera>();
    other->cullingMask = 1 << 5;
    auto* main = scene().CreateObject("Main")->AddComponent<engine::Camera>();
    main->gameObject().SetTag("MainCamera");
    main->cullingMask = 1 << 0;
    EXPECT_EQ(UGUITools::FindCameraForLayer(0), main);
    EXPECT_EQ(UGUITools::FindCameraForLayer(5), other);
    // 37 modulo 32 is 5, so this is the same question as the one above.
    EXPECT_EQ(UGUITools::FindCameraForLayer(37), other) << "layers wrap at 32";
    // Neither mask contains layer 6, and no camera is substituted, not even the main one, so
    // callers must expect null.
    EXPECT_EQ(UGUITools::FindCameraForLayer(6), nullptr);
}

}  // namespace
}  // namespace quell
