/*
 * Checks that an exception's text joins its own message with the type and text of the failure
 * behind it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/errors/GameException.h"

namespace quell {
namespace {

TEST(GameException, CarriesItsMessageThenTheInnerFailuresFullText) {
    EXPECT_STREQ(GameException("save check failed").what(), "save check failed");
    const std::out_of_range inner("key score_current");
    const GameException wrapped("save check failed", inner);
    EXPECT_EQ(std::string(wrapped.what()), "save check failed\nstd::out_of_range: key score_current");
    EXPECT_EQ(wrapped.innerText(), "std::out_of_range: key score_current");

    // The inner failure can also arrive as an exception_ptr. Its concrete type is still named,
    // with its namespace.
    std::exception_ptr caught;
    try {
        throw GameException("inner");
    } catch (...) {
        caught = std::current_exception();
    }
    EXPECT_EQ(std::string(GameException("outer", caught).what()), "outer\nquell::GameException: inner");
}

}  // namespace
}  // namespace quell
