#pragma once

namespace quell {

// The effect parts that effect templates name.
void RegisterEffectTypes();

}  // namespace quell
