#pragma once

namespace quell {

// The booster bar's components, for the board page's template.
void RegisterPropTypes();

}  // namespace quell
