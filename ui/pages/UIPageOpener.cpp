/*
 * Passes page requests from the narrow interface on to the page manager singleton; the page that
 * its OpenPage returns is dropped.
 */
#include "ui/pages/UIPageOpener.h"

#include "ui/pages/UIPageManager.h"

namespace quell {

void UIPageOpener::OpenPage(std::string_view pageId, std::any argument) {
    UIPageManager::Instance().OpenPage(pageId, std::move(argument));
}

void UIPageOpener::ClosePage(std::string_view pageId) {
    UIPageManager::Instance().ClosePage(pageId);
}

}  // namespace quell
