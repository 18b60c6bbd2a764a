#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/jobs/DependentJob.h"

namespace quell {

class ProxyExecutionJob;

using ProxyCompletedHandler = std::function<void(bool success)>;
using ProxyHandler = std::function<void(ProxyExecutionJob& job, ProxyCompletedHandler completed)>;

// A proxy step run as a dependent job: the handler gets the job and a completion callback.
class ProxyExecutionJob : public DependentJob {
public:
    static constexpr std::string_view kFailure = "Proxy execution function returned as a failure.";

    ProxyExecutionJob(std::string name, ProxyHandler proxy, std::vector<Ptr> dependencies = {});

protected:
    void ExecuteJob() override;

private:
    ProxyHandler _proxy;
};

}  // namespace quell
