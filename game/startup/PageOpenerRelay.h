#pragma once

#include <any>
#include <string_view>

#include "core/procedure/IPageOpener.h"
#include "engine/object/Ref.h"

namespace quell {

// An owned page opener for a manager that keeps its own, passing every call on to the start-up's
// opener; once that is gone the call is logged and dropped.
class PageOpenerRelay final : public IPageOpener {
public:
    explicit PageOpenerRelay(engine::Ref<IPageOpener> target) : target_(std::move(target)) {}

    void OpenPage(std::string_view pageId, std::any argument) override;
    void ClosePage(std::string_view pageId) override;

private:
    engine::Ref<IPageOpener> target_;
};

}  // namespace quell
