/*
 * Checks number helpers with literal inputs and results: clamping and remapping, bits and layer
 * masks, byte and hex conversions, time stamps, random URL parameters, the Hilbert curve and
 * timers. Most helpers depend on their arguments alone. The others read process-wide sources,
 * which the tests replace first: a fixed wall clock, a scripted random generator and a log
 * capture. The replacement has to be in place before the helper is called, and the clock is put
 * back by hand at the end of its test.
 */
#include "core/tools/OrvelToolsNumbers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/random/ScriptedRandom.h"
#include "engine/app/Clocks.h"
#include "tests/support/CapturedLog.h"

namespace quell {
namespace {

using testing::CapturedLog;
using Tools = OrvelToolsNumbers;
using Op = OrvelToolsNumbers::BitOperation;

// With the bounds swapped, both could apply to 5: it is above the maximum 0 and below the minimum
// 10. The result 0 shows that the maximum wins; testing the minimum first would give 10.
TEST(OrvelToolsNumbers, ClampTestsTheUpperBoundFirst) {
    EXPECT_EQ(Tools::Clamp(5, 10, 0), 0);
    EXPECT_EQ(Tools::Clamp(-5, 0, 10), 0);
    EXPECT_EQ(Tools::Clamp(5, 0, 10), 5);
    EXPECT_FLOAT_EQ(Tools::Clamp(1.5f, 0.0f, 1.0f), 1.0f);
}

TEST(OrvelToolsNumbers, RemapClampsItsInput) {
    EXPECT_FLOAT_EQ(Tools::Remap(5, 0, 10, 100, 200), 150);
    EXPECT_FLOAT_EQ(Tools::Remap(-5, 0, 10, 100, 200), 100);
    // The output range may run downwards. The input 50 is first limited to 10, the far end of the
    // input range, and that end maps to 100.
    EXPECT_FLOAT_EQ(Tools::Remap(50, 0, 10, 200, 100), 100);
    EXPECT_FLOAT_EQ(Tools::Remap01(2.5f, 0, 10), 0.25f);
    EXPECT_FLOAT_EQ(Tools::Remap01(20, 0, 10), 1);
    // Halves go to the even neighbour.
    EXPECT_EQ(Tools::RemapRoundToInt(2.5f, 0, 10, 0, 10), 2);
    // Together with 2.5 giving 2, this tells half-to-even apart from the other roundings:
    // truncation would give 3 here, and rounding halves up would give 3 above.
    EXPECT_EQ(Tools::RemapRoundToInt(3.5f, 0, 10, 0, 10), 4);
    EXPECT_EQ(Tools::RemapRoundToInt(3.6f, 0, 10, 0, 10), 4);
}

TEST(OrvelToolsNumbers, ApproximatelyWithinTheTolerance) {
    EXPECT_TRUE(Tools::Approximately(1, 1.5f, 0.6f));
    EXPECT_TRUE(Tools::Approximately(1.5f, 1, 0.6f));
    // The default tolerance is smaller than the difference of 0.5, which the calls above accept
    // only because they pass 0.6.
    EXPECT_FALSE(Tools::Approximately(1, 1.5f));
    EXPECT_TRUE(Tools::Approximately(2, 2));
    EXPECT_TRUE(Tools::Approximately(glm::vec3(1, 0, 0), glm::vec3(0, 1, 0)));  // the sums agree
    EXPECT_FALSE(Tools::Approximately(glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), 1e-8f, true));
    // The last argument leaves y out of the sums: 1 + 0 equals 0 + 1, although y differs by 4. In
    // the line above, x + z is 1 against 0, so the same flag makes that pair differ.
    EXPECT_TRUE(Tools::Approximately(glm::vec3(1, 5, 0), glm::vec3(0, 9, 1), 1e-8f, true));
}

TEST(OrvelToolsNumbers, BitsOfAByte) {
    EXPECT_EQ(Tools::GetBit(0b0100, 2), 1);
    EXPECT_EQ(Tools::GetBit(0b0100, 1), 0);
    EXPECT_EQ(Tools::GetBit(0b0100, 34), 1);  // index 34 is bit 2
    // Only the shift index wraps, at 32 and not at 8, so index 9 looks past the eight set bits and
    // finds 0.
    EXPECT_EQ(Tools::GetBit(0xFF, 9), 0);
    // Any non-zero bit value such as 7 counts as 1; it is not shifted in as 0b111.
    EXPECT_EQ(Tools::SetBit(0, 3, 7), 0b1000);
    EXPECT_EQ(Tools::SetBit(0xFF, 0, 0), 0xFE);
    EXPECT_EQ(Tools::SetBit(0x01, 8, 1), 0x01);  // beyond the byte
    EXPECT_EQ(Tools::ReverseValue(0), 1);
    // This is a logical not and not a bitwise one: zero becomes 1 and a non-zero value becomes 0.
    EXPECT_EQ(Tools::ReverseValue(9), 0);
    EXPECT_EQ(Tools::ReverseBit(0b1010, 1), 0b1000);
    EXPECT_EQ(Tools::ReverseBit(0b1010, 0), 0b1011);
}

TEST(OrvelToolsNumbers, LayerMasks) {
    EXPECT_TRUE(Tools::LayerMaskContain(1 << 5, 5));
    EXPECT_FALSE(Tools::LayerMaskContain(1 << 5, 4));
    // Layer 31 is the sign bit, so the masked value is negative. The test has to be "not zero";
    // "greater than zero" would miss this layer.
    EXPECT_TRUE(Tools::LayerMaskContain(1 << 31, 31));
    // One shared layer is enough. The masks have only bit 1 in common, and bit 0 of the second is
    // absent from the first.
    EXPECT_TRUE(Tools::LayerMaskContain_Mask(0b0110, 0b0011));
    EXPECT_FALSE(Tools::LayerMaskContain_Mask(0b0110, 0b1001));
    // The bit comes back in its own place, as 0b0100 for index 2, and not reduced to 1.
    EXPECT_EQ(Tools::LayerMaskGet(0b0110, 2), 0b0100);
    EXPECT_EQ(Tools::LayerMaskGet(0b0110, 0), 0);

    int mask = 0b0001;
    // Given a mutable int, the call changes it in place, so the expectations below build on each
    // other. The const mask further down gets its result as a return value instead.
    Tools::LayerMaskSet(mask, Op::Set1, 3);
    EXPECT_EQ(mask, 0b1001);
    Tools::LayerMaskSet(mask, Op::Set0, 0);
    EXPECT_EQ(mask, 0b1000);
    Tools::LayerMaskSet(mask, static_cast<Op>(2), 1);
    EXPECT_EQ(mask, 0b1000);
    const std::vector<int> indices = {0, 1, 31};
    Tools::LayerMaskSet(mask, Op::Set1, indices);
    // Bits 0, 1 and 31 join the remaining bit 3: 1 + 2 + 8 is 0xB, plus the top bit. The literal
    // does not fit a signed int, hence the unsigned suffix and the cast.
    EXPECT_EQ(mask, static_cast<int>(0x8000000Bu));

    const int fixed = 0b1111;
    EXPECT_EQ(Tools::LayerMaskSet(fixed, Op::Set0, 1), 0b1101);
    EXPECT_EQ(Tools::LayerMaskSet(fixed, Op::Set0, indices), 0b1100);
    // Bit 1 is set here and was clear in the earlier call with the same operation value. Both
    // masks stay as they were, so the value neither sets nor clears.
    EXPECT_EQ(Tools::LayerMaskSet(fixed, static_cast<Op>(2), 1), fixed);
    EXPECT_EQ(fixed, 0b1111);
}

TEST(OrvelToolsNumbers, IntegersAndBytes) {
    // The most significant byte comes first here, whereas ToInt below takes the least significant
    // first. The two are therefore not inverses, as the round trip at the end shows.
    EXPECT_EQ(Tools::ToByteArray(1), (std::array<std::uint8_t, 4>{0, 0, 0, 1}));
    EXPECT_EQ(Tools::ToByteArray(-2), (std::array<std::uint8_t, 4>{0xFF, 0xFF, 0xFF, 0xFE}));
    const std::vector<std::uint8_t> one = {1, 0, 0, 0};
    EXPECT_EQ(Tools::ToInt(one), 1);
    const std::vector<std::uint8_t> three = {1, 0, 0};
    // A length of three gives -1, not a value built from the bytes that are there.
    EXPECT_EQ(Tools::ToInt(three), -1);
    const auto bytes = Tools::ToByteArray(0x12345678);
    EXPECT_EQ(Tools::ToInt(bytes), 0x78563412);  // the bytes come back reversed
}

TEST(OrvelToolsNumbers, HexColours) {
    struct Case {
        const char* text;
        engine::Color colour;
        const char* error;
    };
    // Blanks around the text are dropped, and six digits imply full alpha. A wrong length gives
    // the clear colour and logs that length, but empty text stays silent. A bad pair counts as 0
    // and is logged while the other pairs still parse, so GG00FF ends up blue. 0x80 is 128, hence
    // 128 / 255.
    const std::vector<Case> cases = {
        {"FF0000", {1, 0, 0, 1}, nullptr},
        {"  00ff00\t", {0, 1, 0, 1}, nullptr},
        {"FF000080", {1, 0, 0, 128 / 255.0f}, nullptr},
        {"FFF", engine::Color::Clear(), "输入长度错误:3"},
        {"", engine::Color::Clear(), nullptr},
        {"GG0000", {0, 0, 0, 1}, "转换错误:GG"},
        {"GG00FF", {0, 0, 1, 1}, "转换错误:GG"},
    };
    for (const Case& c : cases) {
        // A new capture for each row keeps the error of one case out of the counts of the next.
        CapturedLog log;
        EXPECT_EQ(Tools::FromHexRGBA(c.text), c.colour) << c.text;
        if (c.error) {
            EXPECT_EQ(log.Count(engine::LogLevel::Error, c.error), 1) << c.text;
        } else {
            EXPECT_TRUE(log.lines.empty()) << c.text;
        }
    }
    // Alpha is the first pair in this form, so 80 becomes the alpha and FF the red.
    EXPECT_EQ(Tools::FromHexARGB("80FF0000"), (engine::Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(Tools::FromHexARGB(" 80FF0000 "), (engine::Color{1, 0, 0, 128 / 255.0f}));
    // Text too short to split into pairs throws, unlike the RGBA form, which logs a wrong length.
    EXPECT_THROW(Tools::FromHexARGB("8"), std::out_of_range);
}

// The instant is chosen so that even its whole seconds, 4,102,444,800, exceed the signed 32-bit
// maximum of 2,147,483,647. A narrowing anywhere on the way would change the result.
TEST(OrvelToolsNumbers, TimeStampsComeFromTheWallClockIn64Bits) {
    auto clock = std::make_shared<engine::FixedWallClock>(4'102'444'800'500);  // 2100-01-01, half a second on
    // The current clock is shared by the whole process, so the old one is kept and restored at the
    // end; otherwise later tests would read this fixed time.
    auto previous = engine::IWallClock::SetCurrent(clock);
    EXPECT_EQ(Tools::GetTimeStamp(false), 4'102'444'800'500);
    EXPECT_EQ(Tools::GetTimeStamp(), 4'102'444'800);  // a half rounds to the even second
    clock->Set(4'102'444'801'500);
    EXPECT_EQ(Tools::GetTimeStamp(), 4'102'444'802);
    clock->Set(1'499);
    EXPECT_EQ(Tools::GetTimeStamp(), 1);
    clock->Set(-1'600);
    // -1.6 seconds goes to the nearest second, -2; cutting off the fraction would give -1.
    EXPECT_EQ(Tools::GetTimeStamp(), -2);
    engine::IWallClock::SetCurrent(previous);
}

TEST(OrvelToolsNumbers, WebAddressesGetAFreshRandomParameter) {
    // Each address uses four draws: three letters and a value. The parameter name is a fixed "a"
    // followed by the letters, where 0 is a, 26 is A and 51 is Z. So 0, 26, 51 give "aaAZ", and 1,
    // 2, 3 give "abcd".
    ScriptedRandom random({0, 26, 51, 12345, 1, 2, 3, 0});
    ScopedRandom scope(random);
    EXPECT_EQ(Tools::GetWWW("http://h/a"), "http://h/a?aaAZ=12345");
    EXPECT_EQ(Tools::GetWWW("http://h/a?x=1"), "http://h/a?x=1&abcd=0");
    EXPECT_EQ(random.intRequests().back(), (std::pair<int, int>{0, 2147483647}));
}

TEST(OrvelToolsNumbers, TheHilbertCurveMapsBothWays) {
    EXPECT_EQ(Tools::xy2d(4, 0, 0), 0);
    EXPECT_EQ(Tools::xy2d(4, 3, 0), 15);
    EXPECT_EQ(Tools::xy2d(4, 1, 0), 1);
    EXPECT_EQ(Tools::xy2d(2, 1, 1), 2);
    // Each size is a power of two. For every distance the two functions must undo each other, and
    // the grid of flags then proves that no cell is left out: size * size distances fill size *
    // size cells.
    for (int size : {2, 4, 8}) {
        std::vector<bool> seen(static_cast<std::size_t>(size * size));
        for (int d = 0; d < size * size; ++d) {
            int x = -1, y = -1;
            Tools::d2xy(size, d, x, y);
            EXPECT_EQ(Tools::xy2d(size, x, y), d) << size << " " << d;
            seen[static_cast<std::size_t>(x * size + y)] = true;
            if (d > 0) {  // neighbours along the curve are neighbours on the grid
                int px = 0, py = 0;
                Tools::d2xy(size, d - 1, px, py);
                EXPECT_EQ(std::abs(px - x) + std::abs(py - y), 1);
            }
        }
        EXPECT_EQ(std::count(seen.begin(), seen.end(), true), size * size);
    }
}

TEST(OrvelToolsNumbers, TimersLogTheirLabelWithTheTimeTaken) {
    CapturedLog log;
    { OrvelToolsNumbers::SwTimer timer("load:"); }
    // Declared after the log, so it is destroyed before it, and anything its destructor writes
    // still finds the capture alive. The count of three is taken earlier: one line from the scoped
    // timer and two from the Dispose calls.
    OrvelToolsNumbers::SwTimer twice("twice:");
    twice.Dispose();
    twice.Dispose();
    ASSERT_EQ(log.lines.size(), 3u);
    for (const auto& [level, line] : log.lines) {
        EXPECT_EQ(level, engine::LogLevel::Error);
        EXPECT_TRUE(line.ends_with("ms")) << line;
    }
    EXPECT_TRUE(log.lines[0].second.starts_with("load:")) << log.lines[0].second;
    const std::string first = log.lines[1].second;
    EXPECT_TRUE(log.lines[2].second.starts_with(first));  // the second line grows on the first
    // Six is the length of "twice:". The conversion reads the number after it and stops at the
    // unit.
    EXPECT_GE(std::stof(first.substr(6)), 0.0f);

    int runs = 0;
    // With a limit of 0 the action is not run at all, but the result line is still written, with a
    // count of 0.
    OrvelToolsNumbers::SwTimerTester([&] { ++runs; }, "OperTimes:", 0);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(log.lines.back().second, "OperTimes:0");
    OrvelToolsNumbers::SwTimerTester([&] { ++runs; }, "runs ", 2);
    EXPECT_GT(runs, 0);
    // The number of runs depends on the speed of the machine, so the logged count is compared with
    // the counter kept by the action.
    EXPECT_EQ(log.lines.back().second, "runs " + std::to_string(runs));
}

}  // namespace
}  // namespace quell
