#pragma once

#include <string>

#include "core/procedure/BindJob.h"

namespace quell {

// The account binding of a build without social login: it fails in its execution frame.
class StandInBindJob : public BindJob {
public:
    explicit StandInBindJob(std::string name) : BindJob(std::move(name)) {}

protected:
    void ExecuteJob() override;
};

}  // namespace quell
