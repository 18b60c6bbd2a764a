/*
 * Runs jobs frame by frame and checks how they start, wait for dependencies, end and report.
 * ProbeJob counts its callbacks and leaves the outcome to a hook, so a test decides when and how a
 * job ends. Start puts a job into Waiting or Executing, ExecuteJob follows on a later frame, and a
 * Mark, Cancel or Dispose call settles the result. MasterJob and SequenceJob combine such jobs, in
 * parallel or as a chain. Frames last 0.1 s, which is where the times in the expected log lines
 * come from.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/async/AsyncProcessorManager.h"
#include "core/jobs/DependentJob.h"
#include "core/jobs/MasterJob.h"
#include "core/jobs/SequenceJob.h"
#include "engine/app/Time.h"
#include "tests/core/framework_support/AppFixture.h"

namespace quell {
namespace {

// A job that does what the test tells it to when it executes.
class ProbeJob : public DependentJob {
public:
    using DependentJob::DependentJob;
    // While this is empty the job executes without ending, and stays Executing until the test
    // marks it.
    std::function<void(ProbeJob&)> onExecute;
    // Frame number of the latest execution, or -1 before the first. The tests compare these
    // numbers to prove the order of jobs.
    std::int64_t executedAt = -1;
    int executions = 0, cleans = 0, dialogs = 0;

protected:
    void ExecuteJob() override {
        ++executions;
        executedAt = engine::Time::frameCount();
        // Runs last, so the counters are already up to date if the hook ends the job.
        if (onExecute) onExecute(*this);
    }
    void CleanJob() override { ++cleans; }
    void DisplayFailureDialog() override { ++dialogs; }
};

std::shared_ptr<ProbeJob> Probe(std::string name, std::vector<DependentJob::Ptr> dependencies = {}) {
    return std::make_shared<ProbeJob>(std::move(name), std::move(dependencies));
}
// The job ends inside its own ExecuteJob, in the same frame, which is why its logged execution
// time is 0.00ms.
std::shared_ptr<ProbeJob> Succeeding(std::string name, std::vector<DependentJob::Ptr> dependencies = {}) {
    auto job = Probe(std::move(name), std::move(dependencies));
    job->onExecute = [](ProbeJob& j) { j.MarkJobSuccess(); };
    return job;
}

class DependentJobTest : public testing::AppFixture {
protected:
    std::vector<std::string> Warnings() const {
        std::vector<std::string> out;
        for (const auto& [level, text] : log.lines)
            if (level == engine::LogLevel::Warning) out.push_back(text);
        return out;
    }
};

TEST_F(DependentJobTest, AJobWithoutDependenciesExecutesOnTheNextFrameAndLogsItsTimes) {
    auto job = Succeeding("Solo");
    std::vector<std::string> events;
    job->ProgressEvent.Add([&](float p) { events.push_back("progress " + std::to_string(p)); });
    job->JobCompleteEvent.Add([&](DependentJob& j) { events.push_back("complete " + j.name()); });
    log.lines.clear();
    job->Start();
    // With nothing to wait for, the status changes to Executing at once, although ExecuteJob does
    // not run until the next frame.
    EXPECT_EQ(job->status(), JobStatus::Executing);
    EXPECT_EQ(job->executions, 0);
    Frames(1);
    EXPECT_EQ(job->executions, 1);
    EXPECT_EQ(job->status(), JobStatus::Success);
    EXPECT_EQ(job->cleans, 1);
    // One frame of 0.1 s lies between Start and ExecuteJob, which gives 100 ms stalled. Blocked is
    // 0 without dependencies and executed is 0 because the hook ends the job at once, so the total
    // is 100 ms.
    EXPECT_EQ(Warnings(), (std::vector<std::string>{"Starting job: Solo DEP=> None",
                                                    "Job completed: Solo [Success] in 100.00ms (blocked "
                                                    "0.00ms, stalled 100.00ms, executed 0.00ms)"}));
    // Progress reaches 1 before the completion event, though the hook reported no progress of its
    // own.
    EXPECT_EQ(events, (std::vector<std::string>{"progress 1.000000", "complete Solo"}));
}

TEST_F(DependentJobTest, AnEndedJobStaysAsItEnded) {
    auto done = Succeeding("Done");
    int completions = 0, failures = 0;
    done->JobCompleteEvent.Add([&](DependentJob&) { ++completions; });
    done->JobFailedEvent.Add([&](DependentJob&) { ++failures; });
    done->Start();
    Frames(1);
    // Both calls come after the end. Neither changes the status or fires an event, so a late
    // time-out cannot turn a success into a failure.
    done->MarkJobSuccess();
    done->MarkJobFailed("late time-out");
    EXPECT_EQ(done->status(), JobStatus::Success);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(failures, 0);

    auto cancelled = Succeeding("Cancelled");
    cancelled->Start();
    cancelled->CancelJob();
    Frames(2);
    EXPECT_EQ(cancelled->executions, 0) << "a cancelled job does not execute";
    cancelled->MarkJobSuccess();
    EXPECT_EQ(cancelled->status(), JobStatus::Cancelled);

    auto twice = Succeeding("Twice");
    twice->Start();
    // The second Start must not schedule a second execution.
    twice->Start();
    Frames(2);
    EXPECT_EQ(twice->executions, 1);

    auto failed = Probe("Failed");
    // A job can fail without having been started. The cancellation that follows changes neither
    // the status nor the message.
    failed->MarkJobFailed("broken");
    failed->CancelJob();
    EXPECT_EQ(failed->status(), JobStatus::Failed);
    EXPECT_EQ(failed->errorMessage(), "broken");
    EXPECT_EQ(failed->dialogs, 1);
}

TEST_F(DependentJobTest, ADependentWaitsForItsDependencyToSucceed) {
    auto a = Succeeding("A");
    auto b = Succeeding("B", {a});
    b->Start();
    EXPECT_EQ(b->status(), JobStatus::Waiting);
    a->Start();
    Frames(1);
    EXPECT_EQ(a->status(), JobStatus::Success);
    EXPECT_EQ(b->executions, 0);
    Frames(1);
    EXPECT_EQ(b->status(), JobStatus::Success);
    // A's success unblocks B, but B executes one frame later, not in the same frame.
    EXPECT_EQ(b->executedAt, a->executedAt + 1);

    auto broken = Probe("Broken");
    broken->onExecute = [](ProbeJob& j) { j.MarkJobFailed("no network"); };
    auto after = Succeeding("After", {broken});
    after->Start();
    broken->Start();
    Frames(3);
    // A failed dependency does not fail the dependent job: it stays Waiting and still lists the
    // dependency.
    EXPECT_EQ(after->status(), JobStatus::Waiting);
    EXPECT_EQ(after->DependenciesToString(), "Broken");
}

TEST_F(DependentJobTest, AStartedJobWithoutAnOwnerStillRunsToItsEnd) {
    std::weak_ptr<ProbeJob> watch;
    {
        // This is the only shared pointer to the job, and it goes at the end of the block. From
        // then on the started job keeps itself alive, until its end one frame later.
        auto job = Succeeding("Orphan");
        watch = job;
        job->Start();
    }
    EXPECT_FALSE(watch.expired());
    Frames(1);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning,
                        "Job completed: Orphan [Success] in 100.00ms (blocked 0.00ms, stalled 100.00ms, "
                        "executed 0.00ms)"),
              1);

    // One whose dependency failed can never run: it no longer holds itself.
    auto down = Probe("Down");
    std::weak_ptr<ProbeJob> stuck;
    {
        auto job = Succeeding("Stuck", {down});
        stuck = job;
        job->Start();
    }
    EXPECT_FALSE(stuck.expired());
    // No frame runs after this call, so the release of the dependent job happens inside
    // MarkJobFailed.
    down->MarkJobFailed("offline");
    EXPECT_TRUE(stuck.expired());
}

TEST_F(DependentJobTest, AFailureBeforeUnblockingAndASkipAreLoggedAsSuch) {
    auto never = Probe("Never");
    auto waiting = Probe("Waiting", {never});
    int failures = 0;
    waiting->JobFailedEvent.Add([&](DependentJob&) { ++failures; });
    waiting->Start();
    log.lines.clear();
    // The reason holds a placeholder that must reach the log unchanged, so it may not be treated
    // as a format string. The times are 0 because no frame has passed since Start.
    waiting->MarkJobFailed("gone {0}");
    EXPECT_EQ(Warnings(), (std::vector<std::string>{"Job FAILED: Waiting [Failed] in 0.00ms (blocked 0.00ms, "
                                                    "stalled 0.00ms, executed 0.00ms) Reason: gone {0}"}));
    EXPECT_EQ(failures, 1);

    auto skipped = Probe("Skippy");
    // With this flag a failure ends as Skipped: no failure event, no dialog and no reason in the
    // log line. The count below is still the 1 from the job before.
    skipped->skipOnFailure = true;
    skipped->JobFailedEvent.Add([&](DependentJob&) { ++failures; });
    skipped->Start();
    log.lines.clear();
    skipped->MarkJobFailed("meh");
    EXPECT_EQ(skipped->status(), JobStatus::Skipped);
    EXPECT_EQ(Warnings(),
              (std::vector<std::string>{"Job SKIPPED due to failue: Skippy [Skipped] in 0.00ms (blocked "
                                        "0.00ms, stalled 0.00ms, executed 0.00ms)"}));
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(skipped->dialogs, 0);
}

TEST_F(DependentJobTest, AMastersProgressIsTheWeightedSumInStepsOfAHundredth) {
    auto light = Probe("Light");
    auto heavy = Probe("Heavy");
    auto master = std::make_shared<MasterJob>("Merge");
    master->AddDependency(light);
    master->AddDependency(heavy, 3.0f);
    std::vector<float> reported;
    master->ProgressEvent.Add([&](float p) { reported.push_back(p); });
    master->Start();
    // Weights are normalised by their sum. Heavy has 3 and light the default of 1, so heavy counts
    // 3 / (1 + 3) = 0.75 and light 0.25.
    EXPECT_FLOAT_EQ(master->weightOf(*heavy), 0.75f);
    Frames(1);
    // 0.036 * 0.25 = 0.009 stays below the step of 0.01, whereas 0.04 * 0.25 = 0.01 reaches it.
    light->FireProgressUpdate(0.036f);  // 0.009 of the whole: not reported
    EXPECT_TRUE(reported.empty());
    light->FireProgressUpdate(0.04f);  // 0.01: reported
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NEAR(reported[0], 0.01f, 1e-6);
    // Takes light's share back to 0, so that the 0.75 below comes from heavy alone; a successful
    // child counts as fully done.
    light->FireProgressUpdate(0.0f);
    heavy->MarkJobSuccess();
    EXPECT_FLOAT_EQ(master->progress(), 0.75f);
    EXPECT_EQ(master->status(), JobStatus::Waiting);
    light->MarkJobSuccess();
    EXPECT_EQ(master->status(), JobStatus::Executing);
    Frames(1);
    EXPECT_EQ(master->status(), JobStatus::Success);
    EXPECT_FLOAT_EQ(master->progress(), 1.0f);
}

TEST_F(DependentJobTest, AFailingChildFailsTheMasterAndCancelsTheOthers) {
    auto a = Probe("A");
    auto b = Probe("B");
    auto c = Probe("C");
    auto master = std::make_shared<MasterJob>("Combine");
    for (auto& child : {a, b, c}) master->AddDependency(child);
    // A child can be added once. The rejected call leaves the list as it was, as the "A,B,C" in
    // the log line below shows.
    EXPECT_THROW(master->AddDependency(a), std::invalid_argument);
    int failures = 0;
    master->JobFailedEvent.Add([&](DependentJob&) { ++failures; });
    log.lines.clear();
    master->Start();
    Frames(1);
    b->MarkJobFailed("boom");
    EXPECT_EQ(master->status(), JobStatus::Failed);
    // The message names the child that failed, not its reason "boom".
    EXPECT_EQ(master->errorMessage(), "Loading failed due to: B");
    EXPECT_EQ(master->jobThatFailed(), b);
    EXPECT_EQ(a->status(), JobStatus::Cancelled);
    EXPECT_EQ(c->status(), JobStatus::Cancelled);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Job was CANCELLED: A"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Job was CANCELLED: C"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Starting MASTER job: Combine DEP=> A,B,C"), 1);
    EXPECT_EQ(failures, 1);
    // A late success of a cancelled child must not revive the master.
    a->MarkJobSuccess();
    EXPECT_EQ(master->status(), JobStatus::Failed);
}

TEST_F(DependentJobTest, AnUnhandledExceptionCancelsEveryChildAndFailsTheMaster) {
    auto a = Probe("A");
    auto master = std::make_shared<MasterJob>("Guarded");
    master->AddDependency(a);
    master->Start();
    // No frame has run since Start, so the child is cancelled before it could execute.
    master->NotifyUnhandledExceptionOccurred();
    EXPECT_EQ(a->status(), JobStatus::Cancelled);
    EXPECT_EQ(master->errorMessage(), "Unhandled exception");
    Frames(2);
    EXPECT_EQ(a->executions, 0);
}

TEST_F(DependentJobTest, ASequenceRunsItsChildrenStrictlyOneAfterAnother) {
    auto a = Succeeding("A");
    auto b = Succeeding("B");
    auto c = Succeeding("C");
    auto sequence = std::make_shared<SequenceJob>("Boot");
    for (auto& child : {a, b, c}) sequence->AddDependency(child);
    log.lines.clear();
    sequence->Start();
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "【Job】Starting SEQUENCE job: Boot DEP=> A,B,C"), 1);
    // The sequence makes each child depend on the one before it, so C waits for B.
    EXPECT_EQ(c->DependenciesToString(), "B");
    // Three frames for the children, one after another, and a fourth for the sequence itself.
    Frames(4);
    EXPECT_EQ(a->executedAt + 1, b->executedAt);
    EXPECT_EQ(b->executedAt + 1, c->executedAt);
    EXPECT_EQ(sequence->status(), JobStatus::Success);
}

// Waits for an answer that may never come; gives up after 0.3 s, as the service jobs do.
class AnswerJob : public DependentJob {
public:
    using DependentJob::DependentJob;
    std::uint32_t timer = 0;

protected:
    void ExecuteJob() override {
        // The timer callback holds a weak pointer, so a waiting timer does not keep the job alive,
        // and a job that is already gone is simply passed over.
        std::weak_ptr<DependentJob> self = weak_from_this();
        timer = AsyncProcessorManager::AddTimeProcessor(0.3f, [self] {
            if (auto job = self.lock()) job->MarkJobFailed("Answer timeout");
        });
    }
    // Runs when the job ends, so an answer in time also removes the timer.
    void CleanJob() override { AsyncProcessorManager::RemoveProcessor(timer); }
};

TEST_F(DependentJobTest, ATimeOutFailsAJobAndAnAnswerInTimeRemovesTheTimer) {
    AsyncProcessorManager::Release();
    // The timers run on this fixture's application, so they are released again at the end of the
    // test, before that application is destroyed.
    AsyncProcessorManager::Install(*app);
    auto silent = std::make_shared<AnswerJob>("Silent");
    auto answered = std::make_shared<AnswerJob>("Answered");
    auto master = std::make_shared<MasterJob>("Both");
    master->AddDependency(answered);
    silent->Start();
    master->Start();
    // Both jobs execute in the first frame and the time-out is 0.3 s, so after two frames the
    // answer is still in time. The six frames in total leave enough room for the silent job's
    // timer to fire.
    Frames(2);
    answered->MarkJobSuccess();
    const std::uint32_t answeredTimer = answered->timer;
    Frames(1);
    EXPECT_FALSE(AsyncProcessorManager::HasProcessor(answeredTimer));
    Frames(3);
    EXPECT_EQ(silent->status(), JobStatus::Failed);
    EXPECT_EQ(silent->errorMessage(), "Answer timeout");
    EXPECT_EQ(answered->status(), JobStatus::Success);
    EXPECT_EQ(master->status(), JobStatus::Success);
    AsyncProcessorManager::Release();
}

TEST_F(DependentJobTest, ADisposedJobNeverExecutes) {
    auto job = Succeeding("Disposed");
    job->Start();
    job->Dispose();
    Frames(2);
    EXPECT_EQ(job->executions, 0);
    // Starting a disposed job again does not bring it back.
    job->Start();
    Frames(1);
    EXPECT_EQ(job->executions, 0);
}

}  // namespace
}  // namespace quell
