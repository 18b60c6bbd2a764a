#pragma once

#include <any>
#include <string_view>

#include "core/procedure/IPageOpener.h"
#include "engine/object/Object.h"

namespace quell {

// The page manager as the framework's narrow page interface, for the flows of core.
class UIPageOpener : public engine::Object, public IPageOpener {
public:
    UIPageOpener() : engine::Object("UIPageOpener") {}

    void OpenPage(std::string_view pageId, std::any argument) override;
    void ClosePage(std::string_view pageId) override;
};

}  // namespace quell
