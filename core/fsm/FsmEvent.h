#pragma once

namespace quell {

// An event id for state machines; no machine sends one yet.
class FsmEvent {
public:
    FsmEvent() = default;
    explicit FsmEvent(int id) : id_(id) {}

    int ID() const { return id_; }
    void SetID(int id) { id_ = id; }

private:
    int id_ = 0;
};

}  // namespace quell
