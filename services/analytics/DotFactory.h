#pragma once

#include "core/pool/ObjectPool.h"
#include "services/analytics/DotParam.h"
#include "services/analytics/DotParamGroup.h"
#include "services/analytics/DotPointers.h"

namespace quell {

// The pools of analytics parameters and groups, so that building an event makes no new objects
// once the pools are warm. A group given back returns its parameters too. Main thread only.
class DotFactory {
public:
    static DotParamGroupPtr GetParamGroup();
    static void RemoveParamGroup(DotParamGroupPtr group) { group.reset(); }
    static DotParamPtr GetParam();
    static void RemoveParam(DotParamPtr param) { param.reset(); }

    static ObjectPool<DotParamGroup>& paramGroupPool();
    static ObjectPool<DotParam>& dotParamPool();
};

}  // namespace quell
