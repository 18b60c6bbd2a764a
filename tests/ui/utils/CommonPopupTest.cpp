/*
 * Checks the two outlets of a common popup request: the log line and the typed event that a
 * presenter would subscribe to.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/events/loom/EventManager.h"
#include "core/extensions/VessikEvents.h"
#include "tests/support/CapturedLog.h"
#include "ui/utils/UIManager.h"

namespace quell {
namespace {

using LoomFramework::VessikEvents;

TEST(CommonPopup, IsLoggedAndSentOnTheTypedBus) {
    testing::CapturedLog log;
    // Sent before anything subscribes, so the request must get by without a listener.
    LoomFramework::UIManager::Instance().ShowCommonPopup("no store", "Oops", [] {});
    EXPECT_EQ(log.Count("显示通用提示窗 :no store"), 1) << "with no presenter it ends at the log line";

    VessikEvents::CommonMessagePanel got;
    int confirmed = 0;
    // The handler copies the event, so its text and callback can be examined after the call. The
    // handle is kept in a local for the rest of the test.
    auto subscription = LoomFramework::EventManager::Register<VessikEvents::CommonMessagePanel>().Subscribe(
        [&](const VessikEvents::CommonMessagePanel& e) { got = e; });
    LoomFramework::UIManager::Instance().ShowCommonPopup("failed", "Purchase", [&] { ++confirmed; });
    EXPECT_TRUE(got.IsShow);
    EXPECT_EQ(got.Title, "Purchase");
    EXPECT_EQ(got.Content, "failed");
    // Plays the presenter's part: confirming runs the very callback that the caller passed in.
    got.Callback();
    EXPECT_EQ(confirmed, 1);
}

}  // namespace
}  // namespace quell
