#pragma once

#include "core/jobs/CompositeJob.h"

namespace quell {

// Runs its children side by side and succeeds one frame after all of them have succeeded.
class MasterJob : public CompositeJob {
public:
    explicit MasterJob(std::string name);

    using CompositeJob::AddDependency;
    void AddDependency(Ptr job, float weight) override;
    void Start() override;

    // For an owner that caught an exception escaping a child: cancels every child and fails with
    // "Unhandled exception". Ignored once the master has failed.
    void NotifyUnhandledExceptionOccurred();
};

}  // namespace quell
