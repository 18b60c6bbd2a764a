#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/object/TypeRegistry.h"
#include "engine/object/Value.h"
#include "engine/scene/Component.h"
#include "ui/delegates/UGUICallback.h"
#include "ui/delegates/UGUIEventParameter.h"

namespace quell {

// A call that a list of finish callbacks keeps: a plain callback, or a component and the name of
// one of its registered methods with a source for each argument. A named method is looked up
// lazily on first use and again after the target or name changes; a wrong name, a method that
// returns a value and arguments that do not fit are logged, never thrown.
class UGUIEventDelegate {
public:
    using Callback = UGUICallback;
    using Parameter = UGUIEventParameter;
    using List = std::vector<std::shared_ptr<UGUIEventDelegate>>;

    // The same for every delegate: lists compare delegates by what they call.
    static const int s_Hash;

    UGUIEventDelegate() = default;
    explicit UGUIEventDelegate(Callback call);
    UGUIEventDelegate(engine::Component* target, std::string methodName);

    engine::Component* target() const { return mTarget.get(); }
    void SetTarget(engine::Component* target);
    const std::string& methodName() const { return mMethodName; }
    void SetMethodName(std::string methodName);
    // One source per method parameter once the method is known.
    const std::vector<std::shared_ptr<Parameter>>& parameters();
    // Set up in code for a method of parameters: the sources, in parameter order.
    void SetParameters(std::vector<std::shared_ptr<Parameter>> parameters);
    bool isValid();
    bool isEnabled();
    bool isRaw() const { return mRawDelegate; }

    void Set(Callback call);
    void Set(engine::Component* target, std::string methodName);
    // Everything but `oneShot`.
    void Clear();
    // False when no method could be found to call.
    bool Execute();

    bool Equals(std::nullptr_t);
    bool Equals(const Callback& call);
    bool Equals(const UGUIEventDelegate& other) const;
    int GetHashCode() const { return s_Hash; }
    // "Type/Method", "Type/[delegate]", "[delegate]" for a plain callback, empty for nothing.
    std::string ToString() const;

    bool oneShot = false;

    // ---- lists; a null list is a missing one
    static std::string GetMethodName(const Callback& call) { return call.methodName(); }
    static bool IsValid(const Callback& call) { return call.hasMethod(); }
    static bool IsValid(List* list);
    // Runs every entry in order; one-shot entries are removed after they ran. Callbacks may add
    // to, remove from or shorten the list; one that throws is logged and the rest still run.
    static void Execute(List* list);
    static std::shared_ptr<UGUIEventDelegate> Set(List* list, Callback call);
    static void Set(List* list, std::shared_ptr<UGUIEventDelegate> del);
    // An entry equal to the callback is returned as it is (its `oneShot` unchanged).
    static std::shared_ptr<UGUIEventDelegate> Add(List* list, Callback call, bool oneShot = false);
    static void Add(List* list, const std::shared_ptr<UGUIEventDelegate>& ev);
    static void Add(List* list, const std::shared_ptr<UGUIEventDelegate>& ev, bool oneShot);
    static bool Remove(List* list, const Callback& call);
    static bool Remove(List* list, const std::shared_ptr<UGUIEventDelegate>& ev);

private:
    void ClearResolved();
    void Cache();
    void CallWithParameters();
    std::string FullTargetName() const;

    engine::Ref<engine::Component> mTarget;
    std::string mMethodName;
    std::vector<std::shared_ptr<Parameter>> mParameters;
    Callback mCachedCallback;
    bool mRawDelegate = false;
    bool mCached = false;
    const engine::MethodInfo* mMethod = nullptr;
    std::vector<engine::ValueKind> mParameterInfos;
    std::vector<engine::Value> mArgs;
};

}  // namespace quell
