#pragma once

#include "data/time/IProgressUploader.h"
#include "data/time/IRoundCounter.h"

namespace quell {

// Stand-ins for the login service and the analytics until they implement the time manager's
// interfaces: nothing is uploaded and no rounds are counted.
class NullProgressUploader final : public IProgressUploader {
public:
    void Upload() override {}
};

class NullRoundCounter final : public IRoundCounter {
public:
    int totalPlayCount() const override { return 0; }
};

}  // namespace quell
