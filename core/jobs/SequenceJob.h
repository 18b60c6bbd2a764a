#pragma once

#include "core/jobs/CompositeJob.h"

namespace quell {

// Chains its children: each one depends on the one added before it, so each executes at least one
// frame after its predecessor succeeded.
class SequenceJob : public CompositeJob {
public:
    explicit SequenceJob(std::string name);

    using CompositeJob::AddDependency;
    void AddDependency(Ptr job, float weight) override;
    void Start() override;

private:
    Ptr _firstJob;
};

}  // namespace quell
