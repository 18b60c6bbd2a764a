#pragma once

namespace quell {

// The login service's upload of the player's progress to the server.
class IProgressUploader {
public:
    virtual ~IProgressUploader() = default;
    virtual void Upload() = 0;
};

}  // namespace quell
