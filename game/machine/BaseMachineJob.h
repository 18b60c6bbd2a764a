#pragma once

#include <string>
#include <vector>

#include "core/jobs/DependentJob.h"

namespace quell {

class BaseGameController;

// A board job: a dependent job that reaches the round being played.
class BaseMachineJob : public DependentJob {
public:
    explicit BaseMachineJob(std::string name) : DependentJob(std::move(name)) {}
    BaseMachineJob(std::string name, std::vector<Ptr> dependencies)
        : DependentJob(std::move(name), std::move(dependencies)) {}

    // The play manager's current controller at the time of the call, or none.
    BaseGameController* gameController() const;
};

}  // namespace quell
