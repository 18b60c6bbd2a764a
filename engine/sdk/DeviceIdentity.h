#pragma once

#include <string>

namespace engine {

// A fresh random id for this installation (a version-4 UUID from the system's random source). It
// says nothing of the machine: no hardware id, address or host name goes into it.
std::string NewRandomDeviceId();

}  // namespace engine
