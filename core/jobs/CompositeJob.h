#pragma once

#include <string>
#include <unordered_map>

#include "core/jobs/DependentJob.h"

namespace quell {

// What MasterJob and SequenceJob share: children are the dependencies, each with a weight; the
// progress is the weighted sum of the children's; the first child to fail fails the composite and
// cancels the others; one frame after the last child succeeded, PostProcessing runs and the
// composite succeeds.
class CompositeJob : public DependentJob {
public:
    explicit CompositeJob(std::string name);

    void AddDependency(Ptr job) override { AddDependency(std::move(job), 1.0f); }
    // A child can be added once; adding it again is a programming error (std::invalid_argument).
    virtual void AddDependency(Ptr job, float weight) = 0;
    void Dispose() override;

    // The child whose failure failed this job.
    const Ptr& jobThatFailed() const { return jobThatFailed_; }
    float weightOf(const DependentJob& child) const;

protected:
    virtual void PostProcessing() {}
    void ExecuteJob() override;

    void RecordWeight(const Ptr& job, float weight);
    // Steps 1-3 of a composite's start: the waiting state and the three handlers on every child.
    // Returns the sum of the weights.
    float HookChildren();
    void NormaliseWeight(const DependentJob& child, float sum);
    // Starts the children in order, stopping early if one of them already ended this job.
    void StartChild(const Ptr& child);
    void CancelChildren(const DependentJob* except);

private:
    void OnProgessEvent(float value);
    void OnDependencyJobFailed(DependentJob& failed);

    std::unordered_map<const DependentJob*, float> _weights;
    Ptr jobThatFailed_;

    friend class MasterJob;
};

}  // namespace quell
