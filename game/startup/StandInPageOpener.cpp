/*
 * Both calls write the page id to the log and return; the argument of OpenPage is dropped and no
 * record of open pages is kept.
 */
#include "game/startup/StandInPageOpener.h"

#include <string>

#include "core/log/QLog.h"

namespace quell {

void StandInPageOpener::OpenPage(std::string_view pageId, std::any) {
    QLog::Info("openPage name:" + std::string(pageId) + " (no page framework in this build)");
}

void StandInPageOpener::ClosePage(std::string_view pageId) {
    QLog::Info("closePage name:" + std::string(pageId) + " (no page framework in this build)");
}

}  // namespace quell
