#pragma once

#include <memory>
#include <string_view>

#include "core/jobs/DependentJob.h"
#include "core/procedure/BindJob.h"

namespace quell {

// The services behind binding the player's progress to a social account. Jobs are new and not yet
// started.
class IBindingServices {
public:
    virtual ~IBindingServices() = default;
    virtual std::shared_ptr<BindJob> CreateBindJob() = 0;
    // Uploads the device's copy of the progress.
    virtual DependentJob::Ptr CreateUploadJob() = 0;
    // Replaces the local progress with the copy the server sent at binding.
    virtual void ResumeServerData() = 0;
    // Forgets the stored social-account id (and stores the empty id).
    virtual void ClearFacebookId() = 0;
    // Reports an analytics event with one integer parameter.
    virtual void Dot(std::string_view eventName, std::string_view intKey, int intValue) = 0;
};

}  // namespace quell
