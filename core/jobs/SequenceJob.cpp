/*
 * Turns the order of adding into a dependency chain, then starts all children at once; each waits
 * for its predecessor by itself. The composite's hooks gather progress and endings.
 */
#include "core/jobs/SequenceJob.h"

#include "core/log/QLog.h"
#include "engine/object/Log.h"

namespace quell {

SequenceJob::SequenceJob(std::string name) : CompositeJob(std::move(name)) {}

void SequenceJob::AddDependency(Ptr job, float weight) {
    RecordWeight(job, weight);
    // The last dependency is read before the new job is appended: adding A, B, C makes C depend on
    // B.
    if (!_firstJob)
        _firstJob = job;
    else
        job->AddDependency(dependencies().back());
    DependentJob::AddDependency(std::move(job));
}

void SequenceJob::Start() {
    if (disposed() || status() != JobStatus::Created) {
        engine::Log::Warning("Job {} is not started again (status {})", name(), ToString(status()));
        return;
    }
    QLog::Log(LogTag::Job, "Starting SEQUENCE job: {0} DEP=> {1}", name(), DependenciesToString());
    auto keep = shared_from_this();
    const float sum = HookChildren();
    for (const Ptr& child : dependencies()) {
        NormaliseWeight(*child, sum);
        StartChild(child);
    }
    if (status() == JobStatus::Waiting) CheckDependencies();
}

}  // namespace quell
