#pragma once

namespace quell {

// Kept for code that names it; it has no state and no operations.
class StringTool {};

}  // namespace quell
