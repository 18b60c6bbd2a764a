/*
 * The target is fetched through the reference on every call, so the opener may disappear between
 * two calls; the null check then turns the call into an error log entry.
 */
#include "game/startup/PageOpenerRelay.h"

#include "core/log/QLog.h"

namespace quell {

void PageOpenerRelay::OpenPage(std::string_view pageId, std::any argument) {
    if (IPageOpener* pages = target_.get())
        pages->OpenPage(pageId, std::move(argument));
    else
        QLog::Error("No page opener for {0}", pageId);
}

void PageOpenerRelay::ClosePage(std::string_view pageId) {
    if (IPageOpener* pages = target_.get())
        pages->ClosePage(pageId);
    else
        QLog::Error("No page opener to close {0}", pageId);
}

}  // namespace quell
