#include "services/network/proxies/ProxyExecutionJob.h"

#include <memory>

namespace quell {

ProxyExecutionJob::ProxyExecutionJob(std::string name, ProxyHandler proxy, std::vector<Ptr> dependencies)
    : DependentJob(std::move(name), std::move(dependencies)), _proxy(std::move(proxy)) {}

void ProxyExecutionJob::ExecuteJob() {
    if (!_proxy) {
        MarkJobFailed(kFailure);
        return;
    }
    std::weak_ptr<DependentJob> self = weak_from_this();
    _proxy(*this, [self](bool success) {
        auto job = self.lock();
        if (!job) return;
        if (success) {
            job->MarkJobSuccess();
        } else {
            job->MarkJobFailed(kFailure);
        }
    });
}

}  // namespace quell
