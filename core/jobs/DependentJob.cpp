/*
 * Drives a job from Created through Waiting and Executing to one ending. Start registers the job
 * in a static map that keeps it alive, hooks its dependencies and checks them; once all have
 * succeeded, RoutineRunner calls BeginExecution a frame later. ExecuteJob's work then ends through
 * MarkJobSuccess or MarkJobFailed, while CancelJob can end it from outside. These endings release
 * the map's reference, remove the hooks and fire the ended event, which lets waiting jobs give up
 * their own references.
 */
#include "core/jobs/DependentJob.h"

#include <unordered_map>

#include <fmt/core.h>

#include "core/routine/RoutineRunner.h"
#include "core/text/StringUtils.h"
#include "core/time/TimeUtils.h"
#include "engine/app/Time.h"
#include "engine/object/Log.h"

namespace quell {

namespace {

// The started jobs' own references. Kept outside the jobs, so a job whose frame loop went away
// before it ended (a test torn down mid-round) is still reachable rather than a cycle; never freed
// at exit, since a job's destructor may reach engine objects already gone by then.
std::unordered_map<const DependentJob*, std::shared_ptr<DependentJob>>& StartedJobs() {
    static auto* jobs = new std::unordered_map<const DependentJob*, std::shared_ptr<DependentJob>>();
    return *jobs;
}

std::string Ms(std::int64_t ms) {
    return fmt::format("{:.2f}", static_cast<double>(ms));
}

}  // namespace

DependentJob::DependentJob(std::string name) : name_(std::move(name)) {
    CommonConstruction();
}

DependentJob::DependentJob(std::string name, std::vector<Ptr> dependencies)
    : _dependencies(std::move(dependencies)), name_(std::move(name)) {
    CommonConstruction();
}

DependentJob::~DependentJob() {
    UnhookDependencies();
}

void DependentJob::CommonConstruction() {
    skipOnFailure = false;
    status_ = JobStatus::Created;
    progress_ = 0.0f;
    timeWhenUnblocked_ = 0;
    totalTimeInMs_ = 0;
}

void DependentJob::AddDependency(Ptr job) {
    _dependencies.push_back(std::move(job));
}

void DependentJob::SetDependencies(std::vector<Ptr> jobs) {
    _dependencies = std::move(jobs);
}

std::string DependentJob::DependenciesToString() const {
    if (_dependencies.empty()) return "None";
    std::string out;
    for (const Ptr& job : _dependencies) {
        if (!out.empty()) out += ',';
        if (job) out += job->name();
    }
    return out;
}

// Zero before the start, the time so far while running, and a frozen value once the stopwatch is
// stopped. The endings therefore stop it before they read the total.
std::int64_t DependentJob::ElapsedMs() const {
    if (!_stopwatch.started) return 0;
    double end = _stopwatch.running ? engine::Time::realtimeSinceStartup() : _stopwatch.stopSeconds;
    return TimeUtils::SecondsToMs(end - _stopwatch.startSeconds);
}

void DependentJob::StopStopwatch() {
    if (!_stopwatch.running) return;
    _stopwatch.stopSeconds = engine::Time::realtimeSinceStartup();
    _stopwatch.running = false;
}

// Needs the job to be owned by a std::shared_ptr already, or shared_from_this throws
// std::bad_weak_ptr.
void DependentJob::BeginWaiting() {
    _stopwatch = {true, true, engine::Time::realtimeSinceStartup(), 0.0};
    status_ = JobStatus::Waiting;
    StartedJobs()[this] = shared_from_this();
}

// Hands the reference to the caller instead of just erasing it: it may be the last one, and an
// ending must hold it until its method returns, or the job would be destroyed while still running
// its own code. Returns null when the job has none.
std::shared_ptr<DependentJob> DependentJob::TakeKeepAlive() {
    auto& jobs = StartedJobs();
    auto found = jobs.find(this);
    if (found == jobs.end()) return nullptr;
    std::shared_ptr<DependentJob> keep = std::move(found->second);
    jobs.erase(found);
    return keep;
}

void DependentJob::Start() {
    if (disposed_ || status_ != JobStatus::Created) {
        engine::Log::Warning("Job {} is not started again (status {})", name_, ToString(status_));
        return;
    }
    engine::Log::Write(engine::LogLevel::Warning,
                       StringUtils::Format("Starting job: {0} DEP=> {1}", name_, DependenciesToString()));
    BeginWaiting();
    // The handlers live in the dependencies, which this job owns, so they hold it weakly to avoid
    // a cycle.
    std::weak_ptr<DependentJob> self = weak_from_this();
    for (const Ptr& dependency : _dependencies) {
        if (!dependency) continue;
        DependencyHooks hook;
        hook.job = dependency;
        hook.complete = dependency->JobCompleteEvent.Add([self](DependentJob& done) {
            if (auto job = self.lock()) job->OnDependencyJobComplete(done);
        });
        WatchEnding(hook, *dependency);
        hooks_.push_back(hook);
    }
    // Needed even with hooks in place: a dependency that has already succeeded will not fire its
    // completion again, and a job without dependencies has nothing to wake it.
    CheckDependencies();
}

// A skipped or cancelled dependency fires neither the complete nor the failed event, so the ended
// event is what reports it. The locked pointer keeps this job valid while its map reference is
// dropped.
void DependentJob::WatchEnding(DependencyHooks& hook, DependentJob& dependency) {
    std::weak_ptr<DependentJob> self = weak_from_this();
    hook.ended = dependency.endedEvent_.Add([self](DependentJob& ended) {
        auto job = self.lock();
        if (job && ended.status() != JobStatus::Success && job->status_ == JobStatus::Waiting)
            job->TakeKeepAlive();
    });
}

void DependentJob::FireEnded() {
    endedEvent_.Invoke(*this);
}

// Null dependencies count as met, and an empty list passes at once. One dependency that has not
// succeeded leaves the job waiting for the next completion.
void DependentJob::CheckDependencies() {
    for (const Ptr& dependency : _dependencies)
        if (dependency && dependency->status() != JobStatus::Success) return;
    timeWhenUnblocked_ = ElapsedMs();
    status_ = JobStatus::Executing;
    // Guards against queuing the execution twice.
    if (executionScheduled_) return;
    executionScheduled_ = true;
    // The callback holds a strong reference, so the job still exists when the frame has passed;
    // BeginExecution then checks whether it may still run.
    RoutineRunner::WaitOneFrame([job = shared_from_this()] { job->BeginExecution(); });
}

void DependentJob::OnDependencyJobComplete(DependentJob&) {
    if (status_ == JobStatus::Waiting) CheckDependencies();
}

void DependentJob::BeginExecution() {
    // A job that ended (cancelled, failed) or was disposed while its frame passed does not run.
    if (status_ != JobStatus::Executing || disposed_) return;
    timeExecutionBegan_ = ElapsedMs();
    ExecuteJob();
}

void DependentJob::UnhookDependencies() {
    for (const DependencyHooks& hook : hooks_) {
        auto job = hook.job.lock();
        if (!job) continue;
        // Event ids start at 1, so 0 marks a handler that was never installed.
        if (hook.progress) job->ProgressEvent.Remove(hook.progress);
        if (hook.complete) job->JobCompleteEvent.Remove(hook.complete);
        if (hook.failed) job->JobFailedEvent.Remove(hook.failed);
        if (hook.ended) job->endedEvent_.Remove(hook.ended);
    }
    hooks_.clear();
}

// Splits the total into three spans: unblocked at 40, begun at 56 and ended at 100 ms gives
// blocked 40, stalled 16 and executed 44.
std::string DependentJob::TimingLine(std::string_view format) const {
    return StringUtils::Format(FormatArg(format), name_, ToString(status_), Ms(totalTimeInMs_),
                               Ms(timeWhenUnblocked_), Ms(timeExecutionBegan_ - timeWhenUnblocked_),
                               Ms(totalTimeInMs_ - timeExecutionBegan_));
}

void DependentJob::MarkJobSuccess() {
    MarkJobComplete(JobStatus::Success);
}

void DependentJob::MarkJobComplete(JobStatus status) {
    if (status_ != JobStatus::Created && status_ != JobStatus::Waiting && status_ != JobStatus::Executing)
        return;
    auto keep = TakeKeepAlive();
    CleanJob();
    UnhookDependencies();
    StopStopwatch();
    totalTimeInMs_ = ElapsedMs();
    // Set before the events fire, because a dependent job's CheckDependencies reads this status
    // from inside its completion handler.
    status_ = status;
    engine::Log::Write(
        engine::LogLevel::Warning,
        TimingLine("Job completed: {0} [{1}] in {2}ms (blocked {3}ms, stalled {4}ms, executed {5}ms)"));
    progress_ = 1.0f;
    ProgressEvent.Invoke(1.0f);
    JobCompleteEvent.Invoke(*this);
    FireEnded();
}

void DependentJob::MarkJobFailed(std::string_view reason) {
    // An ended job stays as it ended: a late time-out does not turn a success into a failure.
    if (hasCompleted()) return;
    auto keep = TakeKeepAlive();
    CleanJob();
    UnhookDependencies();
    StopStopwatch();
    totalTimeInMs_ = ElapsedMs();
    status_ = JobStatus::Failed;
    // A skipped job keeps its error message unset and shows no failure dialog; only the ended
    // event tells the jobs watching it.
    if (skipOnFailure) {
        status_ = JobStatus::Skipped;
        engine::Log::Write(engine::LogLevel::Warning,
                           TimingLine("Job SKIPPED due to failue: {0} [{1}] in {2}ms (blocked {3}ms, stalled "
                                      "{4}ms, executed {5}ms)"));
        FireEnded();
        return;
    }
    std::string line =
        TimingLine("Job FAILED: {0} [{1}] in {2}ms (blocked {3}ms, stalled {4}ms, executed {5}ms)");
    line += " Reason: ";
    line += reason;
    engine::Log::Write(engine::LogLevel::Warning, line);
    // Stored before the event so that its handlers can read the reason.
    errorMessage_ = std::string(reason);
    JobFailedEvent.Invoke(*this);
    DisplayFailureDialog();
    FireEnded();
}

// Fires neither the complete nor the failed event. An execution already queued for the next frame
// finds the status changed and returns.
void DependentJob::CancelJob() {
    if (status_ == JobStatus::Failed) return;
    auto keep = TakeKeepAlive();
    UnhookDependencies();
    status_ = JobStatus::Cancelled;
    engine::Log::Write(engine::LogLevel::Warning, StringUtils::Format("Job was CANCELLED: {0}", name_));
    CleanJob();
    FireEnded();
}

void DependentJob::FireProgressUpdate(float zeroToOne) {
    progress_ = zeroToOne;
    ProgressEvent.Invoke(zeroToOne);
}

// Leaves the status as it is and fires no event; the disposed flag is what stops a later Start or
// a queued execution.
void DependentJob::Dispose() {
    auto keep = TakeKeepAlive();  // a disposed job never ends on its own
    UnhookDependencies();
    _dependencies.clear();
    _stopwatch = {};
    disposed_ = true;
}

}  // namespace quell
