#pragma once

#include <any>
#include <memory>
#include <typeindex>

#include "core/events/Subject.h"
#include "core/events/loom/EventID.h"
#include "core/events/loom/IEventDispatcher.h"

namespace quell::LoomFramework {

template <class T>
class EventDispatcher : public IEventDispatcher {
public:
    int EventID() override {
        if (mEventID > 0) return mEventID;
        if constexpr (HasEventID<T>) {
            mEventID = T::eventID.ID;
            return mEventID;
        } else {
            return 0;
        }
    }
    void SetEventID(int id) override { mEventID = id; }
    std::type_index Iterator() const override { return std::type_index(typeid(T)); }

    void Send(const std::any& event) override { Send(std::any_cast<const T&>(event)); }
    void Send(const T& event) {
        if (mEventType) mEventType->OnNext(event);
    }

    Subject<T>& EventStream() {
        if (!mEventType) mEventType = std::make_unique<Subject<T>>();
        return *mEventType;
    }

private:
    int mEventID = 0;
    std::unique_ptr<Subject<T>> mEventType;
};

}  // namespace quell::LoomFramework
