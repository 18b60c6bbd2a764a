/*
 * Stores one call as either a plain callback or a target and method name, resolves the named form
 * on first use, and runs lists of such calls. Setters drop whatever was resolved, and the next
 * query or run goes through Cache, which leaves either a ready callback or a method with one
 * argument source per parameter. Execute then takes the callback if there is one and otherwise
 * collects the arguments and invokes by name. The list functions compare entries by what they
 * call, and running a list tolerates callbacks that change that list.
 */
#include "ui/delegates/UGUIEventDelegate.h"

#include <exception>
#include <functional>
#include <string_view>
#include <typeinfo>

#include "core/text/TypeName.h"
#include "engine/object/Log.h"

namespace quell {

namespace {

// std::hash promises equal results only within one run of the program, so the number must not be
// stored.
int HashOf(std::string_view text) {
    return static_cast<int>(std::hash<std::string_view>{}(text));
}

// The type's name without its namespaces, as the text forms show it.
std::string ShortName(const engine::Object& object) {
    // The registered name comes first; only a type the registry does not know falls back to its
    // run-time type name.
    if (const engine::TypeInfo* type = engine::TypeRegistry::Instance().Of(object)) return type->name();
    return ShortTypeName(DemangledName(typeid(object)));
}

// The innermost message of a failure that wraps another.
std::string InnerMessage(const std::exception& e) {
    // rethrow_if_nested returns quietly when nothing is wrapped, which ends the recursion. A "call
    // failed" that wraps "bad index" yields "bad index".
    try {
        std::rethrow_if_nested(e);
    } catch (const std::exception& inner) {
        return InnerMessage(inner);
    } catch (...) {
        // Something other than a std::exception was wrapped, so there is no text to read from it.
        return "unknown error";
    }
    return e.what();
}

}  // namespace

const int UGUIEventDelegate::s_Hash = HashOf("UGUIEventDelegate");

UGUIEventDelegate::UGUIEventDelegate(Callback call) {
    Set(std::move(call));
}

UGUIEventDelegate::UGUIEventDelegate(engine::Component* target, std::string methodName) {
    Set(target, std::move(methodName));
}

// Keeps the method name but drops the argument sources with the old lookup, so sources have to be
// set after the target and the name.
void UGUIEventDelegate::SetTarget(engine::Component* target) {
    mTarget = engine::Ref<engine::Component>(target);
    mCachedCallback = {};
    mRawDelegate = false;
    mCached = false;
    mParameters.clear();
    mMethod = nullptr;
    mParameterInfos.clear();
}

// Keeps the target; the sources go here too, since they belonged to the previous method's
// parameters.
void UGUIEventDelegate::SetMethodName(std::string methodName) {
    mMethodName = std::move(methodName);
    mCachedCallback = {};
    mRawDelegate = false;
    mCached = false;
    mParameters.clear();
    mMethod = nullptr;
    mParameterInfos.clear();
}

const std::vector<std::shared_ptr<UGUIEventDelegate::Parameter>>& UGUIEventDelegate::parameters() {
    if (!mCached) Cache();
    return mParameters;
}

// Before the lookup the sources are just stored, and Cache later checks their number against the
// method. After it, the expected kinds are filled in here, because Cache will not run again by
// itself.
void UGUIEventDelegate::SetParameters(std::vector<std::shared_ptr<Parameter>> parameters) {
    mParameters = std::move(parameters);
    if (mCached && mParameters.size() == mParameterInfos.size())
        for (std::size_t i = 0; i < mParameters.size(); ++i)
            if (mParameters[i]) mParameters[i]->expectedType = mParameterInfos[i];
}

// For a named method this asks only for a live target and a name, not that the method was found: a
// misspelt name still counts as valid, while Execute returns false for it.
bool UGUIEventDelegate::isValid() {
    if (!mCached) Cache();
    return (mRawDelegate && mCachedCallback) || (mTarget && !mMethodName.empty());
}

// A plain callback has no component that could be disabled, so it counts as enabled. Execute does
// not ask this; callers that care must check first.
bool UGUIEventDelegate::isEnabled() {
    if (!mCached) Cache();
    if (mRawDelegate && mCachedCallback) return true;
    engine::Component* target = mTarget.get();
    return target && target->enabled();
}

// Brings the delegate back to the unresolved state, sources included. The target, the name and
// `oneShot` are left to the caller.
void UGUIEventDelegate::ClearResolved() {
    mRawDelegate = false;
    mCached = false;
    mCachedCallback = {};
    mParameters.clear();
    mParameterInfos.clear();
    mArgs.clear();
    mMethod = nullptr;
}

void UGUIEventDelegate::Set(Callback call) {
    mTarget.Reset();
    mMethodName.clear();
    ClearResolved();
    // An empty callback leaves the delegate empty, as after Clear.
    if (!call || !call.hasMethod()) return;
    if (engine::Component* owner = call.owner()) {
        // Kept by name only: the method is found again when the delegate first runs.
        mTarget = engine::Ref<engine::Component>(owner);
        mMethodName = call.methodName();
        mRawDelegate = false;
    } else {
        // Without a live owner there is nothing to look up by name, so the callback itself is kept
        // and is the only record of what to call.
        mCachedCallback = std::move(call);
        mRawDelegate = true;
    }
}

void UGUIEventDelegate::Set(engine::Component* target, std::string methodName) {
    ClearResolved();
    mTarget = engine::Ref<engine::Component>(target);
    mMethodName = std::move(methodName);
}

void UGUIEventDelegate::Clear() {
    mTarget.Reset();
    mMethodName.clear();
    ClearResolved();
}

// Uses the run-time type with its namespaces, for log messages; ToString shows the short name
// instead.
std::string UGUIEventDelegate::FullTargetName() const {
    const engine::Component* target = mTarget.get();
    return target ? DemangledName(typeid(*target)) : std::string();
}

void UGUIEventDelegate::Cache() {
    // Set before the lookup, so a failure is logged once and not on every later call. Only a
    // setter, which clears the flag, makes the delegate try again.
    mCached = true;
    if (mRawDelegate) return;
    engine::Component* target = mTarget.get();
    if (mCachedCallback && mCachedCallback.owner() == target && mCachedCallback.methodName() == mMethodName)
        return;
    if (!target || mMethodName.empty()) return;

    const engine::TypeInfo* type = engine::TypeRegistry::Instance().Of(*target);
    const engine::MethodInfo* method = type ? type->FindMethod(mMethodName) : nullptr;
    if (!method) {
        engine::Log::Error("Could not find method '{}' on {}", mMethodName, FullTargetName());
        return;
    }
    // Returning here leaves `mMethod` null, which is how Execute knows that there is nothing to
    // call.
    if (method->result != engine::ValueKind::None) {
        engine::Log::Error("{}.{} must have a 'void' return type.", FullTargetName(), mMethodName);
        return;
    }
    mMethod = method;
    mParameterInfos = method->params;
    // A method without parameters becomes an ordinary callback, so Execute needs no arguments for
    // it. Sources set up beforehand have no use and are dropped.
    if (mParameterInfos.empty()) {
        mCachedCallback = Callback::Method(target, mMethodName);
        mArgs.clear();
        mParameters.clear();
        return;
    }
    mCachedCallback = {};
    // Sources set up beforehand stay when there is one per parameter.
    if (mParameters.size() != mParameterInfos.size()) {
        // One source given for a method of two parameters is discarded, and two empty sources take
        // its place.
        mParameters.clear();
        for (std::size_t i = 0; i < mParameterInfos.size(); ++i)
            mParameters.push_back(std::make_shared<Parameter>());
    }
    for (std::size_t i = 0; i < mParameters.size(); ++i) {
        // The count may match while an entry is null; filling the gap lets CallWithParameters read
        // each source without a check.
        if (!mParameters[i]) mParameters[i] = std::make_shared<Parameter>();
        mParameters[i]->expectedType = mParameterInfos[i];
    }
}

// Tries the ready callback first, then the resolved method. When the target has been destroyed, a
// method with parameters gives false, but one without still gives true, because its cached
// callback exists and merely does nothing.
bool UGUIEventDelegate::Execute() {
    if (!mCached) Cache();
    if (mCachedCallback) {
        mCachedCallback();
        return true;
    }
    if (!mMethod) return false;
    engine::Component* target = mTarget.get();
    if (!target) return false;
    if (!mParameters.empty()) {
        CallWithParameters();
        return true;
    }
    engine::TypeRegistry::Instance().Invoke(*target, mMethodName, {});
    return true;
}

// Reads every source anew for each call, so a property source passes the value it has now. Expects
// Cache to have found the method and Execute to have checked the target.
void UGUIEventDelegate::CallWithParameters() {
    mArgs.assign(mParameters.size(), engine::Value());
    for (std::size_t i = 0; i < mParameters.size(); ++i) {
        mArgs[i] = mParameters[i]->value();
        // No source at all stands for a null reference where the method takes an object.
        if (mArgs[i].IsNone() && i < mParameterInfos.size() &&
            mParameterInfos[i] == engine::ValueKind::Object)
            mArgs[i] = engine::Value(engine::Ref<engine::Object>());
    }
    engine::Component* target = mTarget.get();
    // Only a ReflectionError becomes a message here. Any other exception passes through to the
    // caller; the list form of Execute logs it and goes on with the next entry.
    try {
        engine::TypeRegistry::Instance().Invoke(*target, mMethodName, mArgs);
    } catch (const engine::ReflectionError& e) {
        std::string expected = "no arguments";
        if (!mParameterInfos.empty()) {
            expected = engine::ToString(mParameterInfos[0]);
            for (std::size_t i = 1; i < mParameterInfos.size(); ++i)
                expected += std::string(", ") + engine::ToString(mParameterInfos[i]);
        }
        // Taken from the sources rather than from `mArgs`, so an object is named by its own type
        // and an empty source shows as "void".
        std::string received = "no arguments";
        if (!mParameters.empty()) {
            received = mParameters[0]->typeName();
            for (std::size_t i = 1; i < mParameters.size(); ++i)
                received += ", " + mParameters[i]->typeName();
        }
        const std::string callee = target ? FullTargetName() + "." + mMethodName : mMethodName;
        engine::Log::Error("Error calling {}: {}\n  Expected: {}\n  Received: {}\n", callee, e.what(),
                           expected, received);
    }
    // Empties the values but keeps the slots, so the delegate does not hold on to its arguments
    // between calls.
    mArgs.assign(mArgs.size(), engine::Value());
}

// Not const, because isValid may have to resolve the method first.
bool UGUIEventDelegate::Equals(std::nullptr_t) {
    return !isValid();
}

bool UGUIEventDelegate::Equals(const Callback& call) {
    if (!call) return Equals(nullptr);
    // This matches plain callbacks and methods already resolved to one. A named method not looked
    // up yet, or one with parameters, has no cached callback and is matched below by owner and
    // name.
    if (mCachedCallback == call) return true;
    return call.isMethod() && call.owner() == mTarget.get() && call.methodName() == mMethodName;
}

// Argument sources are not compared: two delegates for the same method of the same component are
// equal even if they would pass different values.
bool UGUIEventDelegate::Equals(const UGUIEventDelegate& other) const {
    // Plain callbacks have neither target nor name; they are told apart by what they call.
    if (mRawDelegate || other.mRawDelegate)
        return mRawDelegate == other.mRawDelegate && mCachedCallback == other.mCachedCallback;
    return mTarget == other.mTarget && mMethodName == other.mMethodName;
}

std::string UGUIEventDelegate::ToString() const {
    if (const engine::Component* target = mTarget.get()) {
        // Only the part after the last dot is shown: "Menu.Item" becomes "Item". A name whose only
        // dot comes first is left whole.
        std::string name = ShortName(*target);
        if (const auto dot = name.rfind('.'); dot != std::string::npos && dot != 0)
            name = name.substr(dot + 1);
        return mMethodName.empty() ? name + "/[delegate]" : name + "/" + mMethodName;
    }
    return mRawDelegate ? "[delegate]" : std::string();
}

bool UGUIEventDelegate::IsValid(List* list) {
    if (!list) return false;
    for (const auto& del : *list)
        if (del && del->isValid()) return true;
    return false;
}

// The size is read again on every turn, so entries that a callback appends run in the same pass.
// The index moves on only while the entry that just ran is still in its place.
void UGUIEventDelegate::Execute(List* list) {
    if (!list) return;
    for (std::size_t i = 0; i < list->size();) {
        // Held here, so a callback that removes its own entry does not destroy it mid-call.
        std::shared_ptr<UGUIEventDelegate> del = (*list)[i];
        if (!del) {
            ++i;
            continue;
        }
        try {
            del->Execute();
        } catch (const std::exception& e) {
            engine::Log::Error("{}", InnerMessage(e));
        } catch (...) {
            engine::Log::Error("unknown error");
        }
        // The callback may have cut the list down to `i` entries or fewer, and reading the slot
        // would then go out of range.
        if (i >= list->size()) break;
        // Another entry has moved into this slot, so it is run next without advancing. In a list
        // A, B, C where A removes itself, B is now at index 0 and would be skipped by an
        // increment.
        if ((*list)[i] != del) continue;
        // Reached after a failure as well, so a one-shot entry that threw is removed too.
        if (del->oneShot) {
            list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
}

std::shared_ptr<UGUIEventDelegate> UGUIEventDelegate::Set(List* list, Callback call) {
    if (!list) return nullptr;
    auto del = std::make_shared<UGUIEventDelegate>(std::move(call));
    list->clear();
    list->push_back(del);
    return del;
}

// The list shares `del` itself instead of a copy. A null `del` leaves one null entry, which
// running, searching and removing step over.
void UGUIEventDelegate::Set(List* list, std::shared_ptr<UGUIEventDelegate> del) {
    if (!list) return;
    list->clear();
    list->push_back(std::move(del));
}

std::shared_ptr<UGUIEventDelegate> UGUIEventDelegate::Add(List* list, Callback call, bool oneShot) {
    if (!list) {
        engine::Log::Warning("Attempting to add a callback to a list that's null");
        return nullptr;
    }
    // Adding the same callback twice keeps one entry, and the caller gets the existing delegate
    // instead of a new one.
    for (const auto& del : *list)
        if (del && del->Equals(call)) return del;
    auto del = std::make_shared<UGUIEventDelegate>(std::move(call));
    del->oneShot = oneShot;
    list->push_back(del);
    return del;
}

void UGUIEventDelegate::Add(List* list, const std::shared_ptr<UGUIEventDelegate>& ev) {
    if (ev) Add(list, ev, ev->oneShot);
}

void UGUIEventDelegate::Add(List* list, const std::shared_ptr<UGUIEventDelegate>& ev, bool oneShot) {
    if (!ev) return;
    // Without a usable target and name there is nothing to copy by name, so the stored callback is
    // handed to the other overload, which also deals with a null list.
    if (ev->mRawDelegate || !ev->mTarget || ev->mMethodName.empty()) {
        Add(list, ev->mCachedCallback, oneShot);
        return;
    }
    if (!list) {
        engine::Log::Warning("Attempting to add a callback to a list that's null");
        return;
    }
    // An equal entry stays as it was: neither the sources of `ev` nor `oneShot` are carried over
    // to it.
    for (const auto& del : *list)
        if (del && del->Equals(*ev)) return;
    // The list gets its own unresolved delegate, so pointing `ev` at another target later does not
    // change the entry.
    auto copy = std::make_shared<UGUIEventDelegate>(ev->mTarget.get(), ev->mMethodName);
    copy->oneShot = oneShot;
    // The argument sources are shared with `ev`, not copied.
    if (!ev->mParameters.empty()) copy->mParameters = ev->mParameters;
    list->push_back(std::move(copy));
}

// Removes the first match only, and returns at once because erasing invalidates the iterator.
bool UGUIEventDelegate::Remove(List* list, const Callback& call) {
    if (!list) return false;
    for (auto it = list->begin(); it != list->end(); ++it) {
        if (*it && (*it)->Equals(call)) {
            list->erase(it);
            return true;
        }
    }
    return false;
}

bool UGUIEventDelegate::Remove(List* list, const std::shared_ptr<UGUIEventDelegate>& ev) {
    if (!list || !ev) return false;
    for (auto it = list->begin(); it != list->end(); ++it) {
        if (*it && (*it)->Equals(*ev)) {
            list->erase(it);
            return true;
        }
    }
    return false;
}

}  // namespace quell
