/*
 * Stands in for the services, pages and game entry that the start-up procedures talk to. The fakes
 * write what they are asked to do into one Trace owned by the test, so calls to different fakes
 * can be checked in a single sequence. The test sets the outcomes first, and FakeServices builds
 * each job from the settings in force at that moment. The Trace is held by reference and has to
 * outlive the fakes.
 */
#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/procedure/BindJob.h"
#include "core/procedure/IBindingServices.h"
#include "core/procedure/IGameEntry.h"
#include "core/procedure/IPageOpener.h"
#include "core/procedure/IStartupServices.h"
#include "engine/object/Object.h"

namespace quell::testing {

// Everything the fakes see, in order: "create SDKInitJob", "open UILoading", "enter", ...
using Trace = std::vector<std::string>;

// Ends in its execution frame the way it was told: success (reason empty) or failure.
class FakeJob : public BindJob {
public:
    FakeJob(std::string name, std::optional<std::string> failure, bool firstBind)
        : BindJob(std::move(name)), failure_(std::move(failure)) {
        // The flag belongs to BindJob, so it can only be assigned here and not in the initialiser
        // list.
        isFirstBind = firstBind;
    }

protected:
    void ExecuteJob() override {
        // Tests whether a reason is present, not its text: an empty string still makes the job
        // fail.
        if (failure_)
            MarkJobFailed(*failure_);
        else
            MarkJobSuccess();
    }

private:
    std::optional<std::string> failure_;
};

class FakePages : public engine::Object, public IPageOpener {
public:
    explicit FakePages(Trace& trace) : trace_(trace) {}
    void OpenPage(std::string_view pageId, std::any argument) override {
        trace_.push_back("open " + std::string(pageId));
        // Opening a page again replaces its earlier argument, while the trace keeps both openings.
        arguments[std::string(pageId)] = std::move(argument);
    }
    void ClosePage(std::string_view pageId) override { trace_.push_back("close " + std::string(pageId)); }

    template <class T>
    T Argument(const std::string& pageId) const {
        // Throws if the page was never opened or its argument has a type other than T, so a wrong
        // expectation does not pass unnoticed.
        return std::any_cast<T>(arguments.at(pageId));
    }

    std::map<std::string, std::any> arguments;  // the last argument each page was opened with

private:
    Trace& trace_;
};

// The start-up and binding services. Each job ends as `failures` says for its name (absent: it
// succeeds).
class FakeServices : public engine::Object, public IStartupServices, public IBindingServices {
public:
    explicit FakeServices(Trace& trace) : trace_(trace) {}

    bool reachable = true;
    bool firstBind = false;
    // Maps a job name to its failure reason. It is read when the job is created, so later changes
    // do not affect existing jobs.
    std::map<std::string, std::string> failures;
    std::vector<float> loginWaits;  // 0 for the default wait
    // Every job made, in order. Sharing ownership lets a test look at a job after the procedure
    // has let go of it.
    std::vector<std::shared_ptr<FakeJob>> jobs;

    DependentJob::Ptr CreateSdkInitJob() override { return Make("SDKInitJob"); }
    DependentJob::Ptr CreateLogInitJob() override { return Make("LogInitJob"); }
    DependentJob::Ptr CreateLoginJob() override {
        // Records which overload was called; an explicit wait of 0 would look the same.
        loginWaits.push_back(0.0f);
        return Make("NetLoginJob");
    }
    DependentJob::Ptr CreateLoginJob(float waitSeconds) override {
        loginWaits.push_back(waitSeconds);
        return Make("NetLoginJob");
    }
    bool IsNetWorkReachability() override { return reachable; }
    void Init3rdLogSDK() override { trace_.push_back("init analytics"); }
    void InitSdk() override { trace_.push_back("init sdk"); }

    std::shared_ptr<BindJob> CreateBindJob() override { return Make("NetBindJob"); }
    DependentJob::Ptr CreateUploadJob() override { return Make("NetUploadJob"); }
    void ResumeServerData() override { trace_.push_back("resume server data"); }
    void ClearFacebookId() override { trace_.push_back("clear facebook id"); }
    void Dot(std::string_view eventName, std::string_view intKey, int intValue) override {
        // Gives entries of the form "dot event key=3".
        trace_.push_back("dot " + std::string(eventName) + " " + std::string(intKey) + "=" +
                         std::to_string(intValue));
    }

private:
    std::shared_ptr<FakeJob> Make(const std::string& name) {
        trace_.push_back("create " + name);
        auto it = failures.find(name);
        // A name without an entry gives no reason, so the job succeeds. Every job also carries
        // `firstBind`, but it matters only where the caller sees a BindJob.
        auto job = std::make_shared<FakeJob>(
            name, it == failures.end() ? std::nullopt : std::optional<std::string>(it->second), firstBind);
        jobs.push_back(job);
        return job;
    }

    Trace& trace_;
};

class FakeGame : public engine::Object, public IGameEntry {
public:
    explicit FakeGame(Trace& trace) : trace_(trace) {}
    void EnterGame() override { trace_.push_back("enter"); }

private:
    Trace& trace_;
};

}  // namespace quell::testing
