#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Camera;

// Something the event system casts pointers into. Enabled raycasters list themselves; the event
// system asks every one of its scene and merges the hits topmost first.
class BaseRaycaster : public Component {
public:
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
    // The camera pointer positions are seen through (null: screen space).
    virtual Camera* eventCamera() const = 0;

    // Every enabled raycaster, in the order they were enabled.
    static const std::vector<BaseRaycaster*>& All();

    // Marks one raycast of one pointer into all raycasters, so they can share work done for the
    // whole scene (the draw order). Outside a pass every Raycast call starts afresh.
    class Pass {
    public:
        Pass();
        ~Pass();
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;

    private:
        std::uint64_t previous_;
    };
    // The id of the innermost open pass; 0 when none is open.
    static std::uint64_t currentPass();

    ~BaseRaycaster() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
