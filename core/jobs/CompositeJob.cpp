/*
 * Combines child jobs into one by hooking their events, summing their weighted progress and ending
 * them together. A subclass records weights, calls HookChildren, normalises the weights and only
 * then starts the children. One child's failure cancels the siblings; when all succeed, the
 * inherited dependency check schedules ExecuteJob.
 */
#include "core/jobs/CompositeJob.h"

#include <cmath>
#include <stdexcept>

namespace quell {

CompositeJob::CompositeJob(std::string name) : DependentJob(std::move(name)) {}

float CompositeJob::weightOf(const DependentJob& child) const {
    auto it = _weights.find(&child);
    return it == _weights.end() ? 0.0f : it->second;
}

// The map is keyed by address, so a duplicate leaves the first weight in place and throws.
void CompositeJob::RecordWeight(const Ptr& job, float weight) {
    if (!job) throw std::invalid_argument(name() + ": a child job is missing");
    if (!_weights.emplace(job.get(), weight).second)
        throw std::invalid_argument(name() + ": the job " + job->name() + " is already a child");
}

float CompositeJob::HookChildren() {
    BeginWaiting();
    // The composite owns its children and their events store these handlers, so a strong reference
    // would form a cycle.
    std::weak_ptr<DependentJob> self = weak_from_this();
    auto me = [self] { return std::static_pointer_cast<CompositeJob>(self.lock()); };
    float sum = 0.0f;
    for (const Ptr& child : dependencies()) {
        DependencyHooks hook;
        hook.job = child;
        hook.progress = child->ProgressEvent.Add([me](float v) {
            if (auto job = me()) job->OnProgessEvent(v);
        });
        hook.complete = child->JobCompleteEvent.Add([me](DependentJob& done) {
            if (auto job = me()) job->OnDependencyJobComplete(done);
        });
        hook.failed = child->JobFailedEvent.Add([me](DependentJob& failed) {
            if (auto job = me()) job->OnDependencyJobFailed(failed);
        });
        WatchEnding(hook, *child);
        hooks().push_back(hook);
        sum += weightOf(*child);
    }
    return sum;
}

// The sum must be the raw one from HookChildren: weights 1 and 3 give 4 and become 0.25 and 0.75.
// A zero sum leaves them unchanged, avoiding a division by zero.
void CompositeJob::NormaliseWeight(const DependentJob& child, float sum) {
    auto it = _weights.find(&child);
    if (it != _weights.end() && sum != 0.0f) it->second /= sum;
}

void CompositeJob::StartChild(const Ptr& child) {
    // A child that failed while its siblings were being started has ended this job already.
    if (status() != JobStatus::Waiting) return;
    child->Start();
}

// The reported value is ignored and the whole sum recomputed: weights 0.25 and 0.75 with children
// at 1.0 and 0.5 give 0.625.
void CompositeJob::OnProgessEvent(float) {
    double sum = 0.0;
    for (const Ptr& child : dependencies())
        sum += static_cast<double>(weightOf(*child)) * static_cast<double>(child->progress());
    // Steps of a hundredth are reported; the tolerance lets a decimal 0.01 step through float rounding.
    if (std::abs(sum - static_cast<double>(progress())) >= 0.01 - 1e-6)
        FireProgressUpdate(static_cast<float>(sum));
}

void CompositeJob::CancelChildren(const DependentJob* except) {
    // Unhooking first keeps the cancelled children's events from coming back into this job.
    UnhookDependencies();
    for (const Ptr& child : dependencies())
        if (child.get() != except) child->CancelJob();
}

void CompositeJob::OnDependencyJobFailed(DependentJob& failed) {
    auto keep = shared_from_this();
    for (const Ptr& child : dependencies())
        if (child.get() == &failed) jobThatFailed_ = child;
    CancelChildren(&failed);
    MarkJobFailed("Loading failed due to: " + failed.name());
}

void CompositeJob::ExecuteJob() {
    UnhookDependencies();
    PostProcessing();
    MarkJobSuccess();
}

// The children go first because the base Dispose clears the dependency list.
void CompositeJob::Dispose() {
    for (const Ptr& child : dependencies()) child->Dispose();
    _weights.clear();
    DependentJob::Dispose();
}

}  // namespace quell
