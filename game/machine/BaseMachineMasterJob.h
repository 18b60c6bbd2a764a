#pragma once

#include <string>

#include "core/jobs/MasterJob.h"

namespace quell {

class BaseGameController;

// A board job made of jobs that run side by side.
class BaseMachineMasterJob : public MasterJob {
public:
    explicit BaseMachineMasterJob(std::string name) : MasterJob(std::move(name)) {}

    // The play manager's current controller at the time of the call, or none.
    BaseGameController* gameController() const;
};

}  // namespace quell
