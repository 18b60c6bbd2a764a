#pragma once

#include <array>

namespace quell {

// Which local notifications to schedule while the game is in the background, and when.
class NotificationUtil {
public:
    // Days from now of the standing reminders.
    static constexpr std::array<int, 12> notiDays{1, 3, 5, 7, 10, 15, 30, 45, 60, 90, 120, 150};

    // A new player (first 8 days) gets one reminder a day until the end of the first week, then
    // the standing reminders counted from there; everyone else only the standing reminders. Each
    // reminder's text is drawn from the notification table.
    static void ScheduleAll();
    static void UnScheduleAll();
    static void CheckStartByNotification();
};

}  // namespace quell
