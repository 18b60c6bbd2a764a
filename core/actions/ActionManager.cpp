/*
 * Makes the holder for callbacks without arguments and logs the error for empty function holders,
 * which spares the header the logger.
 */
#include "core/actions/ActionManager.h"

#include "engine/object/Log.h"

namespace quell {

std::unique_ptr<IDelegateAction<>> ActionManager::GetAction(std::function<void()> action) {
    return std::make_unique<DelegateAction<>>(std::move(action));
}

namespace detail {
void ReportEmptyFunc() {
    engine::Log::Error("a function holder was invoked without a function");
}
}  // namespace detail

}  // namespace quell
