/*
 * Checks delegates that hold either a plain callback or a component and a method name, alone and
 * in lists. A named method is looked up through the type registry when it is first needed, and
 * that lookup also creates one argument source per parameter. The list tests add, remove and
 * execute entries, including callbacks that change the list while it runs or throw. The remaining
 * tests follow how arguments are supplied, how mismatches are logged and when a changed target or
 * name leads to a new lookup.
 */
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/object/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneTypes.h"
#include "tests/support/CapturedLog.h"
#include "ui/delegates/UGUIEventDelegate.h"

namespace quell::testing {

// A component whose methods delegates call by name.
class DelegateListener : public engine::Component {
public:
    void Ping() { ++pings; }
    void TakeInt(int v) { ints.push_back(v); }
    // Stores the sum, so one number shows whether both arguments arrived.
    void TakePair(int a, float b) { pairs.push_back(a + b); }
    // Records the bare pointer, which is null when the reference is empty.
    void TakeObject(engine::Ref<engine::Object> o) { objects.push_back(o.get()); }
    // Returns a value on purpose: delegates accept void methods only.
    int Answer() const { return 42; }

    int value = 7;
    int pings = 0;
    std::vector<int> ints;
    std::vector<float> pairs;
    std::vector<engine::Object*> objects;
};

namespace {

using List = UGUIEventDelegate::List;
using Parameter = UGUIEventDelegate::Parameter;

// A plain function has no captures, so its counter has to be global. It carries over between
// tests, and the first test expects exactly one call, so other tests should add FreeFunction to
// lists without running them.
int freeCalls = 0;
void FreeFunction() {
    ++freeCalls;
}

class UGUIEventDelegateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Scene types go first, since the listener's registration names engine::Component as its
        // base.
        engine::RegisterSceneTypes();
        engine::TypeRegistry::Instance()
            .Register<DelegateListener>("DelegateListener")
            .Base<engine::Component>()
            .Field("value", &DelegateListener::value)
            .Method("Ping", &DelegateListener::Ping)
            .Method("TakeInt", &DelegateListener::TakeInt)
            .Method("TakePair", &DelegateListener::TakePair)
            .Method("TakeObject", &DelegateListener::TakeObject)
            .Method("Answer", &DelegateListener::Answer);
        listener = scene.CreateObject("Listener")->AddComponent<DelegateListener>();
    }

    engine::Scene scene;
    // Owned by the scene; this is just a view of it.
    DelegateListener* listener = nullptr;
};

TEST_F(UGUIEventDelegateTest, PlainCallbacksAreRawAndCalledDirectly) {
    int calls = 0;
    UGUIEventDelegate closure(UGUICallback([&] { ++calls; }));
    UGUIEventDelegate function{UGUICallback(&FreeFunction)};
    for (UGUIEventDelegate* del : {&closure, &function}) {
        // Raw means that the delegate holds a callable and no component with a method name, hence
        // the null target and the generic text.
        EXPECT_TRUE(del->isRaw());
        EXPECT_TRUE(del->isValid());
        EXPECT_TRUE(del->isEnabled());
        EXPECT_EQ(del->ToString(), "[delegate]");
        EXPECT_EQ(del->target(), nullptr);
        EXPECT_TRUE(del->Execute());
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(freeCalls, 1);
    EXPECT_EQ(UGUIEventDelegate().ToString(), "");
    // A delegate built from nothing has neither a callable nor a target, so it is invalid and
    // prints as empty.
    EXPECT_FALSE(UGUIEventDelegate().isValid());
}

TEST_F(UGUIEventDelegateTest, AComponentMethodIsKeptByNameAndFollowsTheComponentsEnabledFlag) {
    UGUIEventDelegate del(UGUICallback::Method(listener, "Ping"));
    EXPECT_FALSE(del.isRaw());
    EXPECT_EQ(del.target(), listener);
    EXPECT_EQ(del.methodName(), "Ping");
    EXPECT_EQ(del.ToString(), "DelegateListener/Ping");
    EXPECT_TRUE(del.Execute());
    EXPECT_EQ(listener->pings, 1);

    // Disabling the component disables the delegate but does not make it invalid, since the target
    // and the name are both still there.
    listener->SetEnabled(false);
    EXPECT_FALSE(del.isEnabled());
    EXPECT_TRUE(del.isValid());
    EXPECT_EQ(UGUIEventDelegate(listener, "").ToString(), "DelegateListener/[delegate]");
}

TEST_F(UGUIEventDelegateTest, ListsHoldOneEntryPerCallbackAndRemoveByIt) {
    List list;
    const UGUICallback ping = UGUICallback::Method(listener, "Ping");
    auto first = UGUIEventDelegate::Add(&list, ping);
    // A second callback for the same component and method finds the first entry, and Add returns
    // that one. The one-shot argument is then ignored.
    EXPECT_EQ(UGUIEventDelegate::Add(&list, UGUICallback::Method(listener, "Ping"), true), first);
    EXPECT_FALSE(first->oneShot) << "an entry found again keeps its one-shot flag";
    int hits = 0;
    const UGUICallback closure([&hits] { ++hits; });
    UGUIEventDelegate::Add(&list, closure);
    UGUIEventDelegate::Add(&list, closure);
    // Written like the closure above but created separately, so it counts as another callback.
    // Adding the same UGUICallback twice, as above, gives one entry.
    UGUIEventDelegate::Add(&list, UGUICallback([&hits] { ++hits; }));
    // Each pass makes a new lambda object, but without captures they are told apart by type alone,
    // so both passes give one entry.
    for (int i = 0; i < 2; ++i) UGUIEventDelegate::Add(&list, [] { ++freeCalls; });
    UGUIEventDelegate::Add(&list, &FreeFunction);
    UGUIEventDelegate::Add(&list, &FreeFunction);
    EXPECT_EQ(list.size(), 5u) << "one each: method, closure, other closure, captureless closure, function";
    EXPECT_TRUE(UGUIEventDelegate::IsValid(&list));

    EXPECT_TRUE(UGUIEventDelegate::Remove(&list, ping));
    EXPECT_TRUE(UGUIEventDelegate::Remove(&list, closure));
    EXPECT_FALSE(UGUIEventDelegate::Remove(&list, closure));
    // Five entries less the method and the closure. The second removal of the closure finds
    // nothing and returns false.
    EXPECT_EQ(list.size(), 3u);

    // Raw delegates compare by what they call, so removing one leaves the others.
    auto other = std::make_shared<UGUIEventDelegate>(UGUICallback([&hits] { hits += 2; }));
    EXPECT_FALSE(UGUIEventDelegate::Remove(&list, other));
    EXPECT_EQ(list.size(), 3u);

    CapturedLog log;
    // A null list is reported with a warning and yields a null entry.
    EXPECT_EQ(UGUIEventDelegate::Add(nullptr, closure), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Attempting to add a callback to a list that's null"), 1);
    EXPECT_FALSE(UGUIEventDelegate::IsValid(nullptr));
    List empty;
    EXPECT_FALSE(UGUIEventDelegate::IsValid(&empty));
}

TEST_F(UGUIEventDelegateTest, ListExecutionRemovesOneShotsAndSurvivesCallbacksThatChangeTheList) {
    List list;
    std::vector<std::string> ran;
    // Declared ahead of the callbacks and captured by reference, because the remover is added
    // before the victim exists.
    std::shared_ptr<UGUIEventDelegate> victim;
    UGUIEventDelegate::Add(
        &list, [&] { ran.push_back("once"); }, true);
    UGUIEventDelegate::Add(&list, [&] {
        ran.push_back("remover");
        UGUIEventDelegate::Remove(&list, victim);
    });
    victim = UGUIEventDelegate::Add(&list, [&] { ran.push_back("victim"); });
    UGUIEventDelegate::Add(&list, [&] { ran.push_back("last"); });
    std::shared_ptr<UGUIEventDelegate> self;
    // Removes its own entry while that entry is being called, so the list must keep the delegate
    // usable until the call returns.
    self = UGUIEventDelegate::Add(&list, [&] {
        ran.push_back("self");
        UGUIEventDelegate::Remove(&list, self);
    });

    UGUIEventDelegate::Execute(&list);
    // The victim goes before its turn, and the entry after it must not be skipped when the list
    // shrinks.
    EXPECT_EQ(ran, (std::vector<std::string>{"once", "remover", "last", "self"}));
    // Of five entries, the one-shot, the victim and the self-remover are gone. On the second run
    // the remover looks for a victim that is no longer listed, which does no harm.
    ASSERT_EQ(list.size(), 2u);

    ran.clear();
    UGUIEventDelegate::Execute(&list);
    EXPECT_EQ(ran, (std::vector<std::string>{"remover", "last"}));
}

TEST_F(UGUIEventDelegateTest, AThrowingCallbackIsLoggedWithItsInnerCauseAndTheRestRun) {
    List list;
    int after = 0;
    UGUIEventDelegate::Add(&list, [] {
        try {
            throw std::runtime_error("the real cause");
        } catch (...) {
            // Wraps the first exception in a second one. The log has to name the innermost cause,
            // as the wrapper's text says nothing useful.
            std::throw_with_nested(std::runtime_error("wrapper"));
        }
    });
    UGUIEventDelegate::Add(&list, [] { throw std::logic_error("plain"); });
    UGUIEventDelegate::Add(&list, [&] { ++after; });
    CapturedLog log;
    UGUIEventDelegate::Execute(&list);
    // Two callbacks throw before this one, and neither stops the list.
    EXPECT_EQ(after, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "the real cause"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "plain"), 1);
}

TEST_F(UGUIEventDelegateTest, WrongMethodsAreLoggedAndNotCalled) {
    const struct {
        const char* method;
        const char* message;
    } cases[] = {
        {"Nope", "Could not find method 'Nope' on quell::testing::DelegateListener"},
        {"Answer", "quell::testing::DelegateListener.Answer must have a 'void' return type."},
    };
    for (const auto& c : cases) {
        CapturedLog log;
        UGUIEventDelegate del(listener, c.method);
        EXPECT_FALSE(del.Execute()) << c.method;
        // A failed lookup is remembered, so the second call returns false again without another
        // log line.
        EXPECT_FALSE(del.Execute()) << c.method;
        EXPECT_EQ(log.Count(engine::LogLevel::Error, c.message), 1) << "resolved once: " << c.method;
        EXPECT_TRUE(del.isValid()) << "a target and a name are still there";
    }
}

TEST_F(UGUIEventDelegateTest, ParametersComeFromFixedValuesPropertiesOrTheObject) {
    UGUIEventDelegate del(listener, "TakePair");
    // Asking for the parameters is enough to trigger the lookup; nothing has been executed yet.
    ASSERT_EQ(del.parameters().size(), 2u) << "one source per parameter, made at resolution";
    EXPECT_EQ(del.parameters()[0]->expectedType, engine::ValueKind::Int);
    EXPECT_EQ(del.parameters()[1]->expectedType, engine::ValueKind::Float);
    // With an object and a field name, the argument is read from that property. The second
    // argument is a fixed int, which is accepted for a float parameter.
    del.parameters()[0]->obj = engine::Ref<engine::Object>(listener);
    del.parameters()[0]->field = "value";
    del.parameters()[1]->SetValue(engine::Value(2));
    EXPECT_TRUE(del.Execute());
    listener->value = 10;
    EXPECT_TRUE(del.Execute());
    // The first call gives 7 + 2 = 9. After the field changes to 10, the second gives 10 + 2 = 12.
    EXPECT_EQ(listener->pairs, (std::vector{9.0f, 12.0f})) << "the property is read at each call";

    UGUIEventDelegate whole(listener, "TakeObject");
    // An empty field name passes the object itself instead of one of its properties.
    whole.SetParameters({std::make_shared<Parameter>(engine::Ref<engine::Object>(listener), "")});
    EXPECT_TRUE(whole.Execute());
    // A source that was never filled passes a null reference, and the method is still called.
    UGUIEventDelegate none(listener, "TakeObject");
    EXPECT_TRUE(none.Execute());
    EXPECT_EQ(listener->objects, (std::vector<engine::Object*>{listener, nullptr}));
}

TEST_F(UGUIEventDelegateTest, ArgumentsThatDoNotFitAreLoggedWithWhatWasExpectedAndReceived) {
    UGUIEventDelegate del(listener, "TakeInt");
    // Text is not turned into a number here, unlike in a property reference's Set.
    del.SetParameters({std::make_shared<Parameter>(engine::Value("5"))});
    CapturedLog log;
    // Execute returns true because the method was found; that the arguments did not fit shows only
    // in the log, and the method is not entered.
    EXPECT_TRUE(del.Execute());
    EXPECT_TRUE(listener->ints.empty());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(
        log.lines[0].second,
        "Error calling quell::testing::DelegateListener.TakeInt: DelegateListener.TakeInt argument 1 must be "
        "int, not string\n  Expected: int\n  Received: string\n");

    // Correcting the same source is enough, with no need for a new delegate.
    del.parameters()[0]->SetValue(engine::Value(5));
    EXPECT_TRUE(del.Execute());
    EXPECT_EQ(listener->ints, (std::vector{5}));
}

TEST_F(UGUIEventDelegateTest, AddingADelegateCopiesItsCallAndSharesItsArgumentSources) {
    auto source = std::make_shared<UGUIEventDelegate>(listener, "TakeInt");
    source->parameters()[0]->SetValue(engine::Value(3));
    List list;
    UGUIEventDelegate::Add(&list, source, true);
    // The source equals the entry already listed, so nothing is added and the one-shot flag from
    // the first call stays.
    UGUIEventDelegate::Add(&list, source);
    ASSERT_EQ(list.size(), 1u);
    // The list holds its own delegate, so changes to the caller's target or name would not reach
    // it, but the argument sources are the same objects.
    EXPECT_NE(list[0], source);
    EXPECT_TRUE(list[0]->oneShot);
    EXPECT_TRUE(list[0]->Equals(*source));
    source->parameters()[0]->SetValue(engine::Value(4));
    UGUIEventDelegate::Execute(&list);
    // The 4 was set on the source after adding and still arrives, where a copied argument would
    // have given 3.
    EXPECT_EQ(listener->ints, (std::vector{4}));
    EXPECT_TRUE(list.empty());

    auto raw = std::make_shared<UGUIEventDelegate>(UGUICallback([&] { listener->Ping(); }));
    UGUIEventDelegate::Add(&list, raw);
    UGUIEventDelegate::Execute(&list);
    EXPECT_EQ(listener->pings, 1);
}

TEST_F(UGUIEventDelegateTest, ChangingTheTargetOrNameResolvesAgain) {
    UGUIEventDelegate del(listener, "Ping");
    EXPECT_TRUE(del.Execute());
    del.SetMethodName("TakeInt");
    // The new name drops the old lookup: Ping takes no parameter, TakeInt takes one.
    EXPECT_EQ(del.parameters().size(), 1u);
    auto* other = scene.CreateObject("Other")->AddComponent<DelegateListener>();
    del.SetTarget(other);
    // The name is set again after the target, and the call then reaches the new component; the old
    // listener keeps its count of 1.
    del.SetMethodName("Ping");
    EXPECT_TRUE(del.Execute());
    EXPECT_EQ(listener->pings, 1);
    EXPECT_EQ(other->pings, 1);

    // The delegate does not keep its target alive. Once the object is destroyed it turns invalid
    // and equals null, and the pointer other must not be used any more.
    engine::DestroyImmediate(&other->gameObject());
    EXPECT_FALSE(del.isEnabled());
    EXPECT_FALSE(del.isValid());
    EXPECT_TRUE(del.Equals(nullptr));
}

}  // namespace
}  // namespace quell::testing
