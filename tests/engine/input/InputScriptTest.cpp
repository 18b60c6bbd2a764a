#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/app/Time.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/scene/Screen.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

InputScript Parse(std::string_view text) {
    Result<InputScript> r = ParseInputScript(text);
    EXPECT_TRUE(r) << r.error().message;
    return std::move(r).value_or(InputScript{});
}

TEST(InputScript, ReadsActionsWithCommentsAndBlankLines) {
    InputScript s = Parse(R"(
# a tap, then a right click
0.5s down finger 0 540 960   # centre
0.6s move finger 0 540.5 1000
0.7s up finger 0
1s down mouse right 10 20
1.25s up mouse right 10 20
)");
    EXPECT_EQ(s.unit, ScriptTimeUnit::Seconds);
    ASSERT_EQ(s.actions.size(), 5u);
    EXPECT_EQ(s.actions[0].kind, ScriptActionKind::Down);
    EXPECT_EQ(s.actions[0].position, glm::vec2(540, 960));
    EXPECT_EQ(s.actions[0].line, 3);
    EXPECT_EQ(s.actions[1].position, glm::vec2(540.5f, 1000));
    EXPECT_FALSE(s.actions[2].hasPosition);
    EXPECT_EQ(s.actions[3].pointer, (ScriptPointer{true, static_cast<int>(MouseButton::Right)}));
    EXPECT_DOUBLE_EQ(s.actions[4].time, 1.25);
    EXPECT_TRUE(s.usesMouse());
}

TEST(InputScript, DragExpandsIntoPressEvenStepsAndRelease) {
    InputScript s = Parse("10f drag finger 2 from 0 0 to 300 600 steps 3 over 8f\n");
    EXPECT_EQ(s.unit, ScriptTimeUnit::Frames);
    ASSERT_EQ(s.actions.size(), 5u);
    const ScriptActionKind kinds[] = {ScriptActionKind::Down, ScriptActionKind::Move, ScriptActionKind::Move,
                                      ScriptActionKind::Move, ScriptActionKind::Up};
    const double times[] = {10, 12, 14, 16, 18};
    const glm::vec2 at[] = {{0, 0}, {100, 200}, {200, 400}, {300, 600}, {300, 600}};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(s.actions[i].kind, kinds[i]) << i;
        EXPECT_DOUBLE_EQ(s.actions[i].time, times[i]) << i;
        EXPECT_EQ(s.actions[i].position, at[i]) << i;
        EXPECT_EQ(s.actions[i].pointer.id, 2);
    }
    // Without "over", one frame per step and one before the release.
    EXPECT_DOUBLE_EQ(Parse("0f drag finger 0 from 0 0 to 1 1 steps 4").actions.back().time, 5.0);
}

TEST(InputScript, OverlappingDragsOfTwoFingersInterleave) {
    InputScript s = Parse(
        "0s drag finger 0 from 0 0 to 100 0 steps 1 over 1s\n"
        "0.25s drag finger 1 from 0 0 to 100 0 steps 1 over 1s\n");
    std::vector<int> fingers;
    for (const auto& a : s.actions) fingers.push_back(a.pointer.id);
    EXPECT_EQ(fingers, (std::vector<int>{0, 1, 0, 1, 0, 1}));
}

TEST(InputScript, MalformedScriptsNameTheLineAndTheProblem) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"0.5 down finger 0 1 1", "line 1: the time \"0.5\" needs a unit"},
        {"\n1s jump finger 0 1 1", "line 2: unknown action \"jump\""},
        {"1s down toe 0 1 1", "line 1: unknown pointer \"toe\""},
        {"1s down finger -1 1 1", "line 1: finger id -1 must be a whole number"},
        {"1s down mouse left 1", "line 1: expected the y of the position"},
        {"1s down mouse left 1 two", "line 1: the y of the position \"two\" is not a number"},
        {"1s down finger 0 1 nan", "is not a number"},
        {"1s down finger 0 1 1 extra", "line 1: unexpected \"extra\""},
        {"1s down finger 0 1 1\n2f up finger 0", "line 2: the time \"2f\" mixes seconds and frames"},
        {"1.5f down finger 0 1 1", "not a whole frame number"},
        {"-1s down finger 0 1 1", "is negative"},
        {"1s drag finger 0 from 0 0 to 1 1", "line 1: expected \"steps\""},
        {"1s drag finger 0 from 0 0 to 1 1 steps 0", "the step count 0 must be a whole number from 1"},
        {"1s drag finger 0 from 0 0 at 1 1 steps 2", "expected \"to\", found \"at\""},
        {"1s drag finger 0 from 0 0 to 1 1 steps 2 over 0s", "duration of a drag must be above zero"},
        {"1s move finger 0 1 1", "line 1: finger 0 is not down at that time"},
        {"1s down finger 0 1 1\n2s down finger 0 1 1",
         "line 2: finger 0 is already down (pressed at line 1)"},
        {"1s up mouse left\n2s down mouse left 1 1\n", "line 1: mouse left is not down at that time"},
        {"1s down finger 0 1 1\n1.5s drag finger 0 from 0 0 to 1 1 steps 1",
         "line 2: finger 0 is already down"},
    };
    for (const Case& c : cases) {
        Result<InputScript> r = ParseInputScript(c.text);
        ASSERT_FALSE(r) << c.text;
        EXPECT_NE(r.error().message.find(c.error), std::string::npos)
            << c.text << "\n  gave: " << r.error().message;
    }
}

TEST(InputScript, LoadingNamesTheFile) {
    const quell::testing::TempFolder dir;
    const auto path = dir / "bad.txt";
    std::ofstream(path) << "0s down finger 0 1 1\n0s wobble\n";

    Result<InputScript> r = LoadInputScript(path);
    EXPECT_EQ(r.error().message,
              path.string() + ": line 2: unknown action \"wobble\" (down, move, up or drag)");
    EXPECT_NE(LoadInputScript(dir / "missing.txt").error().message.find("cannot open"), std::string::npos);
}

class ScriptPlayback : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Screen::Set(540, 960);  // half the reference size
    }
    void Step(ScriptedInputSource& s, float dt = 0.1f) {
        Time::Advance(Time::realtimeSinceStartup() + dt, dt);
        s.BeginFrame();
    }
};

TEST_F(ScriptPlayback, FramesRunOnTheirFrameAtScreenScale) {
    ScriptedInputSource s(Parse("0f down finger 0 1080 1920\n2f move finger 0 540 960\n2f up finger 0"));
    EXPECT_FALSE(s.mousePresent());
    Step(s);
    ASSERT_EQ(s.touchCount(), 1);
    EXPECT_EQ(s.GetTouch(0).position, glm::vec2(540, 960));
    Step(s);
    EXPECT_EQ(s.GetTouch(0).phase, TouchPhase::Stationary);
    Step(s);
    EXPECT_EQ(s.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(s.GetTouch(0).position, glm::vec2(270, 480));
    EXPECT_TRUE(s.finished());
}

TEST_F(ScriptPlayback, SecondsRunWhenTheirTimeHasCome) {
    ScriptedInputSource s(Parse("0.3s down mouse left 0 0\n0.3s up mouse left\n"));
    EXPECT_TRUE(s.mousePresent());
    Step(s);  // 0 s: the script's start
    Step(s);  // 0.1
    Step(s);  // 0.2
    EXPECT_FALSE(s.GetMouseButtonDown(MouseButton::Left));
    Step(s);  // 0.3: down and up in one frame
    EXPECT_TRUE(s.GetMouseButtonDown(MouseButton::Left));
    EXPECT_TRUE(s.GetMouseButtonUp(MouseButton::Left));
}

}  // namespace
}  // namespace engine
