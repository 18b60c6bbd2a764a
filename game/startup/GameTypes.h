#pragma once

namespace quell {

// Registers every type the game's templates and page table name: the engine's components, the
// widget toolkit's, the page framework's and the pages. Templates load only after this. Safe to
// call again.
void RegisterGameTypes();

}  // namespace quell
