#pragma once

namespace quell {

// Effect templates the code asks for by name.
struct EffectDefine {
    // On the dice of a magnet target pair.
    static constexpr const char* MAGNET = "MagnetEffect";
    // The glow of a die.
    static constexpr const char* BRIGHT = "DiceGlowEffect";
};

// Shared materials the code asks for by name.
struct MatDefine {
    // A brightened die.
    static constexpr const char* BRIGHT = "BrightnessMat";
    // Button shines.
    static constexpr const char* LIGHT_FLOW = "LightFlowMat";
};

}  // namespace quell
