#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/jobs/JobEvent.h"
#include "core/jobs/JobStatus.h"

namespace quell {

class DependentJob;

using ProgressHandler = std::function<void(float zeroToOne)>;
using JobCompletedHandler = std::function<void(DependentJob&)>;

// A unit of asynchronous work that waits until the jobs it depends on have succeeded, then
// executes one frame later, and ends in success, failure, skip or cancellation. Jobs live in a
// std::shared_ptr (Start needs it); a started job keeps itself alive until it ends, so a job
// started without an owner still finishes, or until a dependency ends without success (it then
// waits for good, and only an owner still holds it). A job depends on its dependencies (it holds
// them) but does not start them: their owner does. Main thread only; jobs are not reused.
class DependentJob : public std::enable_shared_from_this<DependentJob> {
public:
    using Ptr = std::shared_ptr<DependentJob>;

    explicit DependentJob(std::string name);
    DependentJob(std::string name, std::vector<Ptr> dependencies);
    virtual ~DependentJob();

    DependentJob(const DependentJob&) = delete;
    DependentJob& operator=(const DependentJob&) = delete;

    JobEvent<float> ProgressEvent;
    JobEvent<DependentJob&> JobCompleteEvent;
    JobEvent<DependentJob&> JobFailedEvent;

    const std::string& name() const { return name_; }
    const std::vector<Ptr>& dependencies() const { return _dependencies; }
    JobStatus status() const { return status_; }
    bool hasCompleted() const { return status_ > JobStatus::Executing; }
    const std::string& errorMessage() const { return errorMessage_; }
    float progress() const { return progress_; }
    std::int64_t timeWhenUnblocked() const { return timeWhenUnblocked_; }
    std::int64_t timeExecutionBegan() const { return timeExecutionBegan_; }
    std::int64_t totalTimeInMs() const { return totalTimeInMs_; }

    // A job that fails with this set ends Skipped: a warning line, no event.
    bool skipOnFailure = false;

    virtual void Dispose();
    virtual void AddDependency(Ptr job);
    void SetDependencies(std::vector<Ptr> jobs);
    // Only a job that was never started starts; a second Start is ignored.
    virtual void Start();
    // Ignored once the job has failed; otherwise the job ends Cancelled (also after a success) and
    // will not execute. The dependencies are left alone.
    virtual void CancelJob();
    std::string DependenciesToString() const;

    // Ending a job (for concrete jobs and the callbacks they install). Success is accepted only
    // while the job has not ended; so is failure.
    void MarkJobSuccess();
    void MarkJobFailed(std::string_view reason);
    void FireProgressUpdate(float zeroToOne);

protected:
    // Begins the work; the job ends it later with MarkJobSuccess or MarkJobFailed.
    virtual void ExecuteJob() {}
    // Removes the timers and callbacks the job installed; runs on every ending.
    virtual void CleanJob() {}
    // Runs after a failure has been reported.
    virtual void DisplayFailureDialog() {}
    virtual void OnDependencyJobComplete(DependentJob& job);

    void CommonConstruction();
    void CheckDependencies();
    void BeginExecution();
    void MarkJobComplete(JobStatus status);

    // For composites, which start their own way.
    void BeginWaiting();
    std::int64_t ElapsedMs() const;
    // Handlers this job installed on its dependencies; all are removed when it ends.
    struct DependencyHooks {
        std::weak_ptr<DependentJob> job;
        JobEvent<float>::Id progress = 0;
        JobEvent<DependentJob&>::Id complete = 0;
        JobEvent<DependentJob&>::Id failed = 0;
        JobEvent<DependentJob&>::Id ended = 0;
    };
    std::vector<DependencyHooks>& hooks() { return hooks_; }
    // Watches how `dependency` ends: without success it can no longer unblock this job.
    void WatchEnding(DependencyHooks& hook, DependentJob& dependency);
    void UnhookDependencies();
    bool disposed() const { return disposed_; }

private:
    std::string TimingLine(std::string_view format) const;
    void StopStopwatch();
    // Drops the self-reference of a started job; the job may go away when the caller returns.
    std::shared_ptr<DependentJob> TakeKeepAlive();
    void FireEnded();

    struct Stopwatch {
        bool started = false;
        bool running = false;
        double startSeconds = 0.0;
        double stopSeconds = 0.0;
    };

    std::vector<Ptr> _dependencies;
    Stopwatch _stopwatch;
    std::string name_;
    JobStatus status_ = JobStatus::Created;
    std::string errorMessage_;
    float progress_ = 0.0f;
    std::int64_t timeWhenUnblocked_ = 0;
    std::int64_t timeExecutionBegan_ = 0;
    std::int64_t totalTimeInMs_ = 0;
    std::vector<DependencyHooks> hooks_;
    // Fired at every ending, success or not, for the jobs that wait on this one.
    JobEvent<DependentJob&> endedEvent_;
    bool executionScheduled_ = false;
    bool disposed_ = false;
};

}  // namespace quell
