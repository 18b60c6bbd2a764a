#pragma once

namespace engine {

// How the device reaches the internet, as a phone reports it.
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// The device's current reachability. A desktop is taken to be on a local network; tests and the
// platform layer set it.
class Reachability {
public:
    static NetworkReachability Current() { return current_; }
    static void Set(NetworkReachability value) { current_ = value; }

private:
    static inline NetworkReachability current_ = NetworkReachability::ReachableViaLocalAreaNetwork;
};

}  // namespace engine
