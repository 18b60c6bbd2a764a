/*
 * Replaces three phone services on the desktop: notifications become lines in a file, addresses go
 * to a child process, and vibration becomes a log line. The classes share no state. Failed writes,
 * removals and process starts are logged as warnings.
 */
#include "engine/sdk/DesktopPlatformSdks.h"

#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <system_error>
#include <thread>
#include <vector>

#include <SDL.h>
#include <nlohmann/json.hpp>

#include "engine/object/Log.h"

extern char** environ;

namespace engine {

DesktopNotifications::DesktopNotifications(const std::filesystem::path& folder) : file_(folder / kFileName) {}

void DesktopNotifications::RegisterChannel(const NotificationChannel&) {}

void DesktopNotifications::Schedule(const LocalNotification& notification) {
    nlohmann::ordered_json line{
        {"channel", notification.channelId}, {"title", notification.title},
        {"text", notification.text},         {"fire_time_ms", notification.fireTimeMillis},
        {"data", notification.intentData},   {"auto_cancel", notification.autoCancel},
    };
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    std::ofstream out(file_, std::ios::app);
    // Invalid UTF-8 in a title or text is replaced, since the default handler of dump would throw.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    if (!out) Log::Warning("notifications: could not write {}", file_.string());
}

void DesktopNotifications::CancelAll() {
    std::error_code ec;
    // A file that does not exist is no error for this overload, so cancelling with nothing
    // scheduled stays silent.
    std::filesystem::remove(file_, ec);
    if (ec) Log::Warning("notifications: could not remove {}: {}", file_.string(), ec.message());
}

bool DesktopAddressOpener::Open(std::string_view address) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        Log::Info("No window: not opening {}", address);
        return false;
    }
    std::string program = "xdg-open";
    std::string argument(address);
    // The argument list needs writable, null-terminated strings and a closing null pointer, hence
    // the local copies of both texts.
    std::vector<char*> argv{program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // The call returns the error number instead of setting errno. Success means that the process
    // was started, not that the handler could open the address.
    if (int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ); error != 0) {
        Log::Warning("Could not start {}: {}", program, std::generic_category().message(error));
        return false;
    }
    // Reaped in the background: the handler may take its time, the game does not wait.
    std::thread([pid] {
        int status = 0;
        // Without this wait the finished child would stay a zombie while the game runs. The pid is
        // captured by value because the thread can outlive this call.
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

void DesktopVibration::Vibrate() {
    Log::Info("Vibrate");
}

}  // namespace engine
