#pragma once

#include "core/singleton/ISingleton.h"
#include "core/singleton/MonoSingletonCreator.h"
#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace quell {

// One instance of a component: the one already in the scene, or a new one on its own object kept
// across scene loads (at the class's MonoSingletonPath, if it has one). Main thread only.
template <class T>
class MonoSingleton : public engine::Component, public ISingleton {
public:
    // Null while no application runs and once the application has begun to quit.
    static T* Instance() {
        if (T* existing = mInstance.get()) return existing;
        if (MonoSingletonCreator::IsApplicationQuitting()) return nullptr;
        mInstance = engine::Ref<T>(MonoSingletonCreator::CreateMonoSingleton<T>());
        return mInstance.get();
    }

    virtual void Init() {}
    // Destroys the instance's object at the end of the frame.
    virtual void Dispose() {
        if (T* instance = mInstance.get()) engine::Destroy(&instance->gameObject());
    }

    void OnApplicationQuit() override {
        MonoSingletonCreator::NotifyApplicationQuit();
        if (T* instance = mInstance.get()) {
            engine::Destroy(&instance->gameObject());
            mInstance.Reset();
        }
    }

    void OnDestroy() override {
        // A stray second copy going away leaves the real instance in place.
        if (mInstance.get() == static_cast<T*>(this)) mInstance.Reset();
    }

    void OnSingletonCreate() override {}

private:
    static inline engine::Ref<T> mInstance;
};

}  // namespace quell
