#pragma once

#include <optional>
#include <string>

#include "core/jobs/DependentJob.h"

namespace quell {

// A start-up job of a service this build does not have yet: in its execution frame it logs what it
// stands for and succeeds, or fails with the given reason.
class StandInJob : public DependentJob {
public:
    StandInJob(std::string name, std::string standsFor, std::optional<std::string> failure = std::nullopt);

protected:
    void ExecuteJob() override;

private:
    std::string standsFor_;
    std::optional<std::string> failure_;
};

}  // namespace quell
