/*
 * Hands out pooled analytics parameters and groups as pointers whose deleters put the object back
 * into its pool instead of freeing it, so a caller returns one simply by letting the pointer go.
 */
#include "services/analytics/DotFactory.h"

namespace quell {

namespace {

// One object, so that the parameters outlive the groups that hold them at exit.
struct DotPools {
    ObjectPool<DotParam> params{{}, {}, {}, {}, true};
    ObjectPool<DotParamGroup> groups{{}, [](DotParamGroup* group) { group->Release(); }, {}, {}, true};
};

DotPools& Pools() {
    // Built on first use, so code running during static initialization also finds the pools ready.
    static DotPools pools;
    return pools;
}

}  // namespace

void DotParamReturner::operator()(DotParam* param) const {
    if (param) DotFactory::dotParamPool().Release(param);
}

void DotParamGroupReturner::operator()(DotParamGroup* group) const {
    if (group) DotFactory::paramGroupPool().Release(group);
}

DotParamGroupPtr DotFactory::GetParamGroup() {
    return DotParamGroupPtr(paramGroupPool().Get());
}

DotParamPtr DotFactory::GetParam() {
    return DotParamPtr(dotParamPool().Get());
}

ObjectPool<DotParamGroup>& DotFactory::paramGroupPool() {
    return Pools().groups;
}

ObjectPool<DotParam>& DotFactory::dotParamPool() {
    return Pools().params;
}

}  // namespace quell
