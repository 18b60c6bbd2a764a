/*
 * Checks text formatting with numbered placeholders and the wording of durations. The larger tests
 * walk a table of inputs and attach the input to each expectation, so a failure names its row.
 * Format is tried both with a vector of arguments and with one to seven direct arguments, and
 * malformed formats must throw instead of giving partial text.
 */
#include "core/text/StringUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/FormatErrors.h"

namespace quell {
namespace {

struct FormatCase {
    const char* format;
    std::vector<const char*> args;
    const char* expected;
};

TEST(StringUtilsFormat, FollowsTheCompositeGrammar) {
    const FormatCase cases[] = {
        {"plain", {}, "plain"},
        {"", {"a"}, ""},
        {"{0}", {"a"}, "a"},
        {"{1}{0}{1}", {"a", "b"}, "bab"},
        {"{{0}} {0}", {"x"}, "{0} x"},
        {"}}{{", {}, "}{"},
        {"[{0,5}]", {"ab"}, "[   ab]"},
        {"[{0,-5}]", {"ab"}, "[ab   ]"},
        {"[{0,1}]", {"abc"}, "[abc]"},
        {"[{0 , -4 }]", {"ab"}, "[ab  ]"},
        {"[{0 }]", {"ab"}, "[ab]"},
        {"{0:N2}", {"12.5"}, "12.5"},  // a format string means nothing to text
        {"{0,6:0.00}", {"1.5"}, "   1.5"},
        {"{0:a}}b}", {"v"}, "v"},           // "}}" inside a format string is escaped
        {"[{0,4}]", {"天天"}, "[  天天]"},  // width counts characters, not bytes
        {"{0}-{1}", {nullptr, "b"}, "-b"},  // a null argument is empty text
        {"{00001}", {"a", "b"}, "b"},
        {"Job FAILED: {0} [{1}] in {2}ms (blocked {3}ms, stalled {4}ms, executed {5}ms) Reason: {6}",
         {"Login", "Failed", "12", "1", "2", "9", "timeout"},
         "Job FAILED: Login [Failed] in 12ms (blocked 1ms, stalled 2ms, executed 9ms) Reason: timeout"},
    };
    for (const auto& c : cases) {
        // The range constructor turns each C string into a FormatArg, a null pointer included, so
        // the null row reaches Format as a real argument and {1} still picks "b".
        std::vector<FormatArg> args(c.args.begin(), c.args.end());
        EXPECT_EQ(StringUtils::Format(c.format, args), c.expected) << c.format;
    }
}

TEST(StringUtilsFormat, MalformedFormatsAndMissingArgumentsThrow) {
    const std::vector<const char*> bad = {"{",     "}",       "a}b",   "{0",        "{a}",   "{-1}",
                                          "{0,}",  "{0,x}",   "{0,-}", "{0:abc",    "{0:{}", "{ 0}",
                                          "{0 x}", "{0,5 x}", "{1}",   "{10000000}"};
    // One argument makes index 0 the only valid one, so "{1}" is well formed here and throws just
    // for the missing argument.
    const std::vector<FormatArg> one = {FormatArg("a")};
    for (const char* format : bad) {
        EXPECT_THROW(StringUtils::Format(format, one), FormatError) << format;
    }
}

TEST(StringUtilsFormat, FixedArityOverloadsSeeExactlyTheirArguments) {
    EXPECT_EQ(StringUtils::Format("{0}", "a"), "a");
    EXPECT_EQ(StringUtils::Format("{1}{0}", "a", "b"), "ba");
    EXPECT_EQ(StringUtils::Format("{2}", "a", "b", "c"), "c");
    EXPECT_EQ(StringUtils::Format("{3}", "a", "b", "c", "d"), "d");
    EXPECT_EQ(StringUtils::Format("{4}", "a", "b", "c", "d", "e"), "e");
    EXPECT_EQ(StringUtils::Format("{5}", "a", "b", "c", "d", "e", "f"), "f");
    EXPECT_EQ(StringUtils::Format("{6}{0}", "a", "b", "c", "d", "e", "f", "g"), "ga");
    EXPECT_THROW(StringUtils::Format("{1}", "a"), FormatError);
    EXPECT_THROW(StringUtils::Format("{7}", "a", "b", "c", "d", "e", "f", "g"), FormatError);
    // A nested Format is computed before the outer call starts.
    EXPECT_EQ(StringUtils::Format("<{0}>", StringUtils::Format("[{0}]", std::string("in"))), "<[in]>");
}

TEST(StringUtilsFormat, ANullFormatNamesTheParameter) {
    try {
        // Only ArgumentNullError is caught: FAIL ends the test when nothing is thrown, and an
        // exception of another type leaves the test body and fails it too.
        StringUtils::Format(nullptr, "a");
        FAIL();
    } catch (const ArgumentNullError& e) {
        EXPECT_EQ(e.paramName(), "format");
    }
}

TEST(StringUtilsFormatDayTime, ShowsTheTwoLargestUnits) {
    const std::pair<int, const char*> cases[] = {
        {0, "00秒"},          {5, "05秒"},          {59, "59秒"},
        {60, "01分00秒"},     {65, "01分05秒"},     {3599, "59分59秒"},
        {3600, "01时00分"},   {3661, "01时01分"},   {36000, "10时00分"},
        {86399, "23时59分"},  {86400, "01天00时"},  {90061, "01天01时"},
        {863999, "09天23时"}, {864000, "10天00时"}, {2147483647, "24855天03时"},
        {-5, "00秒"},
    };
    // 90061 s is 1 day, 1 hour, 1 minute and 1 second, and the last two units are dropped. They
    // are not rounded either: 86399 s stays at 23时59分. Below a minute only seconds are shown, and
    // a negative count reads as zero.
    for (const auto& [seconds, expected] : cases) {
        EXPECT_EQ(StringUtils::FormatDayTime(seconds), expected) << seconds;
    }
}

}  // namespace
}  // namespace quell
