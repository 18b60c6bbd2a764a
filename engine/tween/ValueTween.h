#pragma once

#include <functional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/object/Color.h"
#include "engine/tween/TweenCore.h"

namespace engine::detail {

// A tween of one value read through a getter and written through a setter. The start value is read
// when the tween starts (after its delay), so a tween queued behind another starts where that one
// ended. Nothing is read or written once the target is gone.
template <class T>
class ValueTween : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(Getter getter, Setter setter, T end, float duration);

    bool SetRelative(bool relative) override;
    bool MakeFrom(bool relative) override;

protected:
    void CaptureStart() override;
    void ApplyCycle(int loop, double pos, bool quiet) override;
    void RewindToStart(bool quiet) override;
    // The value at eased progress `eased` of cycle `cycle` (0 unless the loops are incremental).
    virtual T ValueAt(float eased, int cycle) const;

    Getter getter_;
    Setter setter_;
    T end_;
    T start_{};
    T change_{};
    bool relative_ = false;
    bool from_ = false;
};

extern template class ValueTween<float>;
extern template class ValueTween<int>;
extern template class ValueTween<glm::vec2>;
extern template class ValueTween<glm::vec3>;
extern template class ValueTween<glm::vec4>;
extern template class ValueTween<Color>;

}  // namespace engine::detail
