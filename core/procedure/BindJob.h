#pragma once

#include "core/jobs/DependentJob.h"

namespace quell {

// Binds the player's progress to a social account. On success `isFirstBind` tells whether the
// account had no progress on the server before.
class BindJob : public DependentJob {
public:
    using DependentJob::DependentJob;

    bool isFirstBind = false;
};

}  // namespace quell
