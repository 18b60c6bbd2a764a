/*
 * Chooses between an installed source and a built-in generator that is created on first use.
 */
#include "core/random/SharedRandom.h"

namespace quell {

namespace {
IRandom* g_installed = nullptr;
}

GameRandom& SharedRandom::BuiltIn() {
    static GameRandom generator;
    return generator;
}

IRandom& SharedRandom::Get() {
    return g_installed ? *g_installed : BuiltIn();
}

IRandom* SharedRandom::Install(IRandom* source) {
    IRandom* previous = &Get();
    g_installed = source;
    // The built-in generator is reported as null, so handing the result back to Install restores
    // it.
    return previous == &BuiltIn() ? nullptr : previous;
}

void SharedRandom::Seed(std::uint64_t seed) {
    BuiltIn().Seed(seed);
}

}  // namespace quell
