/*
 * Writes a few effect prefabs and materials to disk and makes their folder the resources root
 * while the object lives. The constructor remembers the earlier root before switching, and the
 * destructor empties the atlas cache, restores that root, unloads unused resources and deletes the
 * folder. Two objects must therefore be destroyed in reverse order of creation, or the wrong root
 * is put back.
 */
#include "tests/game/rules/TempEffectAssets.h"

#include <fstream>
#include <string>

#include "core/assets/AtlasManager.h"
#include "engine/resources/Resources.h"

namespace quell::testing {

namespace {

// A glow with an emitter (bursts, two-constant lifetime, start delay), a trail shown after 0.45 s,
// a nested part with an emitter of its own, and a switched-off emitter that must not count.
constexpr const char* kGlow = R"({ "name": "DiceGlowEffect", "rect": {},
  "components": [ { "type": "EffectComponent", "trailRenderDelayTimes": 0.45 }, { "type": "CanvasGroup" } ],
  "children": [
    { "name": "Spark", "rect": {}, "components": [ { "type": "ParticleSystem",
        "main": { "duration": 1, "startLifetime": [0.5, 2], "startDelay": 0.25, "playOnAwake": false },
        "emission": { "rateOverTime": 10, "bursts": [ { "time": 0.3 }, { "time": 0.1 } ] } } ],
      "children": [ { "name": "Sub", "rect": {}, "components": [ { "type": "ParticleSystem",
        "main": { "duration": 1, "playOnAwake": false }, "emission": { "rateOverTime": 0 } } ] } ] },
    { "name": "Trail", "rect": {}, "components": [ { "type": "TrailRenderer" } ] },
    { "name": "Inner", "rect": {}, "components": [ { "type": "EffectCacheBase" } ],
      "children": [ { "name": "Deep", "rect": {}, "components": [ { "type": "ParticleSystem",
        "main": { "duration": 0.5, "startLifetime": 0.5, "playOnAwake": false } } ] } ] },
    { "name": "Off", "active": false, "rect": {}, "components": [ { "type": "ParticleSystem",
        "main": { "duration": 10, "playOnAwake": false } } ] } ] })";

// Has no EffectComponent of its own, and its one emitter has a rate of 0 and no bursts, so it adds
// nothing to the effect's duration.
constexpr const char* kPlain = R"({ "name": "Plain", "rect": {},
  "components": [ { "type": "CanvasGroup" } ],
  "children": [ { "name": "Quiet", "rect": {}, "components": [ { "type": "ParticleSystem",
      "main": { "playOnAwake": false }, "emission": { "rateOverTime": 0 } } ] } ] })";

void Write(const std::filesystem::path& path, const std::string& text) {
    // The folders must exist first, as opening a file stream does not create them. The unnamed
    // stream closes at the end of its statement, so the file is complete when Write returns.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

}  // namespace

TempEffectAssets::TempEffectAssets(std::filesystem::path folder) : folder_(std::move(folder)) {
    previousRoot_ = engine::Resources::root();
    engine::Resources::SetRoot(folder_);
    Write(folder_ / "Effects/DiceGlowEffect.prefab.json", kGlow);
    Write(folder_ / "Effects/MagnetEffect.prefab.json", kGlow);
    Write(folder_ / "Effects/Plain.prefab.json", kPlain);
    Write(folder_ / "Effects/Materials/BrightnessMat.json",
          R"({ "shader": "brightness", "floats": { "_Brightness": 1.25 } })");
    // Readable JSON that names no shader, which is how a material asset without a material is
    // tested.
    Write(folder_ / "Effects/Materials/Broken.json", R"({ "colour": "red" })");
}

TempEffectAssets::~TempEffectAssets() {
    AtlasManager::Instance().atlasDict.clear();
    engine::Resources::SetRoot(previousRoot_);
    engine::Resources::UnloadUnused();
    std::error_code ec;
    // The overload with an error code does not throw when a file cannot be deleted; an exception
    // leaving a destructor would end the program.
    std::filesystem::remove_all(folder_, ec);
}

}  // namespace quell::testing
