#pragma once

namespace quell {

// The server message of the challenge records.
struct ChallengeMessage {
    int id = 0;
};

}  // namespace quell
