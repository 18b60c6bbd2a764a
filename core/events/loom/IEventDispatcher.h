#pragma once

#include <any>
#include <typeindex>

namespace quell::LoomFramework {

// Delivers the events of one event class.
class IEventDispatcher {
public:
    virtual ~IEventDispatcher() = default;

    virtual int EventID() = 0;
    virtual void SetEventID(int id) = 0;
    // The event class served.
    virtual std::type_index Iterator() const = 0;
    // Throws std::bad_any_cast for an event of another class.
    virtual void Send(const std::any& event) = 0;
};

}  // namespace quell::LoomFramework
