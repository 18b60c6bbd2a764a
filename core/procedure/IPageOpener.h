#pragma once

#include <any>
#include <string_view>

namespace quell {

// Opens and closes pages by page id ("LobbyPanel", "UILoading"). Flows that show pages reach the
// page framework through this, so they run with a fake in tests.
class IPageOpener {
public:
    virtual ~IPageOpener() = default;
    // `argument` is the page's argument record, empty for none.
    virtual void OpenPage(std::string_view pageId, std::any argument) = 0;
    virtual void ClosePage(std::string_view pageId) = 0;
};

}  // namespace quell
