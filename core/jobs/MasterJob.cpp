/*
 * Starts all children together and waits for them through the composite's hooks. An exception
 * reported by the owner cancels the children before the master itself fails.
 */
#include "core/jobs/MasterJob.h"

#include "core/text/StringUtils.h"
#include "engine/object/Log.h"

namespace quell {

MasterJob::MasterJob(std::string name) : CompositeJob(std::move(name)) {}

void MasterJob::AddDependency(Ptr job, float weight) {
    // Comes first because it throws on a null or repeated child, leaving the dependency list
    // untouched.
    RecordWeight(job, weight);
    DependentJob::AddDependency(std::move(job));
}

void MasterJob::Start() {
    if (disposed() || status() != JobStatus::Created) {
        engine::Log::Warning("Job {} is not started again (status {})", name(), ToString(status()));
        return;
    }
    engine::Log::Write(engine::LogLevel::Warning, StringUtils::Format("Starting MASTER job: {0} DEP=> {1}",
                                                                      name(), DependenciesToString()));
    auto keep = shared_from_this();
    const float sum = HookChildren();
    // All weights are normalised before any child starts, since a child may report progress from
    // within its Start.
    for (const Ptr& child : dependencies()) NormaliseWeight(*child, sum);
    for (const Ptr& child : dependencies()) StartChild(child);
    // A child failing during its start has already ended this job, which must not be set to
    // Executing.
    if (status() == JobStatus::Waiting) CheckDependencies();
}

void MasterJob::NotifyUnhandledExceptionOccurred() {
    if (status() == JobStatus::Failed) return;
    auto keep = shared_from_this();
    CancelChildren(nullptr);
    MarkJobFailed("Unhandled exception");
}

}  // namespace quell
