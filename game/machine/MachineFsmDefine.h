#pragma once

namespace quell {

// Kept as a home for machine-wide definitions; it has none.
class MachineFsmDefine {};

}  // namespace quell
