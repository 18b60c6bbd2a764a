#pragma once

#include <memory>

namespace quell {

class DotParam;
class DotParamGroup;

// Analytics parameters and groups are lent by the pools of DotFactory; these handles give them
// back when they go.
struct DotParamReturner {
    void operator()(DotParam* param) const;
};
struct DotParamGroupReturner {
    void operator()(DotParamGroup* group) const;
};

using DotParamPtr = std::unique_ptr<DotParam, DotParamReturner>;
using DotParamGroupPtr = std::unique_ptr<DotParamGroup, DotParamGroupReturner>;

}  // namespace quell
