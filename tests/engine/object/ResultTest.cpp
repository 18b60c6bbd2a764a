/*
 * Checks that Result holds either a value or an error, and that Status is the same idea without a
 * value. The tests build both kinds by plain return or assignment, then read each side, including
 * the wrong one.
 */
#include <memory>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "engine/object/Result.h"

namespace engine {
namespace {

// Both returns convert to Result by themselves: 8 gives the value 4, and 3 gives the error.
Result<int> Half(int n) {
    if (n % 2 != 0) return Error{"odd"};
    return n / 2;
}

TEST(Result, HoldsEitherTheValueOrTheError) {
    Result<int> good = Half(8);
    ASSERT_TRUE(good.ok());
    EXPECT_EQ(good.value(), 4);
    EXPECT_EQ(*good, 4);
    EXPECT_EQ(good.value_or(-1), 4);

    Result<int> bad = Half(3);
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error().message, "odd");
    EXPECT_EQ(bad.value_or(-1), -1);
}

TEST(Result, ReadingTheWrongSideIsAProgrammingError) {
    EXPECT_THROW((void)Half(3).value(), std::bad_variant_access);
    EXPECT_THROW((void)Half(4).error(), std::bad_variant_access);
    // Status throws a different exception from Result when a good one is asked for its error, so
    // code that catches one does not catch the other.
    EXPECT_THROW((void)Status(Status()).error(), std::bad_optional_access);
}

TEST(Result, TakesValuesThatConvertToItsOwn) {
    // A derived, non-const pointer is what factories hand back.
    Result<std::shared_ptr<const std::string>> text = std::make_shared<std::string>("dice");
    ASSERT_TRUE(text);
    EXPECT_EQ(*text.value(), "dice");

    Result<std::string> moved = std::string("dot");
    // Calling value() on an rvalue lets the string be moved out instead of copied.
    EXPECT_EQ(std::move(moved).value(), "dot");
}

TEST(Result, StatusIsGoodUntilGivenAnError) {
    Status done;
    EXPECT_TRUE(done.ok());
    Status failed = Error{"no device"};
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().message, "no device");
}

TEST(Result, CarriesACallersOwnErrorType) {
    enum class Kind { Missing, Damaged };
    struct KindedError {
        Kind kind;
        std::string message;
    };
    // The error type needs no common base class; a plain struct local to the test will do.
    Result<int, KindedError> r = KindedError{Kind::Damaged, "bad bytes"};
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().kind, Kind::Damaged);
}

TEST(Result, ContextGoesInFrontOfTheMessage) {
    EXPECT_EQ(Error{"line 4: no time"}.WithContext("demo.txt").message, "demo.txt: line 4: no time");
}

}  // namespace
}  // namespace engine
