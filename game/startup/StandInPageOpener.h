#pragma once

#include <any>
#include <string_view>

#include "core/procedure/IPageOpener.h"
#include "engine/object/Object.h"

namespace quell {

// Pages until the page framework is built: opening and closing only log the page id.
class StandInPageOpener : public engine::Object, public IPageOpener {
public:
    StandInPageOpener() : engine::Object("StandInPageOpener") {}

    void OpenPage(std::string_view pageId, std::any argument) override;
    void ClosePage(std::string_view pageId) override;
};

}  // namespace quell
