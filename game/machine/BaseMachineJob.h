#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/jobs/DependentJob.h"

namespace quell {

class BaseGameController;

// A board job: a dependent job that reaches the round being played.
class BaseMachineJob : public DependentJob {
public:
    explicit BaseMachineJob(std::string name);
    BaseMachineJob(std::string name, std::vector<Ptr> dependencies);

    // The play manager's current controller, or none once the round the job was made in has been
    // replaced: its slots and dice are gone then, and the job only runs out its time.
    BaseGameController* gameController() const;

private:
    BaseGameController* round_ = nullptr;
    std::weak_ptr<void> roundAlive_;
};

}  // namespace quell
