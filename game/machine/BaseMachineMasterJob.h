#pragma once

#include <memory>
#include <string>

#include "core/jobs/MasterJob.h"

namespace quell {

class BaseGameController;

// A board job made of jobs that run side by side.
class BaseMachineMasterJob : public MasterJob {
public:
    explicit BaseMachineMasterJob(std::string name);

    // The play manager's current controller, or none once the round the job was made in has been
    // replaced.
    BaseGameController* gameController() const;

private:
    BaseGameController* round_ = nullptr;
    std::weak_ptr<void> roundAlive_;
};

}  // namespace quell
