/*
 * Keeps the process-wide list of enabled raycasters and the id of the raycast pass now open.
 */
#include "engine/ui/BaseRaycaster.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<BaseRaycaster*>& Registry() {
    static std::vector<BaseRaycaster*> all;
    return all;
}
std::uint64_t g_pass = 0;
std::uint64_t g_nextPass = 1;
}  // namespace

// Ids are not reused: after pass 2 closes inside pass 1, the current id is 1 again and the next
// pass gets 3.
BaseRaycaster::Pass::Pass() : previous_(g_pass) {
    g_pass = g_nextPass++;
}

BaseRaycaster::Pass::~Pass() {
    g_pass = previous_;
}

std::uint64_t BaseRaycaster::currentPass() {
    return g_pass;
}

const std::vector<BaseRaycaster*>& BaseRaycaster::All() {
    return Registry();
}

// Unlists the object even if it was never disabled, so no dangling pointer stays in the list.
BaseRaycaster::~BaseRaycaster() {
    BaseRaycaster::OnDisable();
}

void BaseRaycaster::OnEnable() {
    auto& all = Registry();
    if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
}

void BaseRaycaster::OnDisable() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

}  // namespace engine
