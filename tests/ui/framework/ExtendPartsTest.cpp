/*
 * Checks how a controller fills layout slots with parts, first with hand-made parts and then
 * through a real page. FakePart writes the calls that change it into a log owned by the test, so
 * their order can be compared as text. The page tests register OwnerPage, add a table row naming
 * it, open it by id and let it build LeftPart from an item resource. What LeftPart receives goes
 * to a static list, which the fixture empties before each test.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/object/TypeRegistry.h"
#include "tests/ui/pages/PageTestScene.h"
#include "ui/framework/extend/UIExtendCtrl.h"
#include "ui/framework/extend/UIItemExtendRelateView.h"
#include "ui/framework/extend/UIPageExtendRelateView.h"

namespace quell::testing {
namespace {

using Strings = std::vector<std::string>;

// Digits are joined without a separator, so {2, 2} reads "22", the same as a single 22 would. The
// values have to be int: any_cast throws std::bad_any_cast for other types.
std::string Describe(const UIPartArgs& args) {
    if (!args) return "absent";
    std::string out;
    for (const std::any& a : *args) out += std::to_string(std::any_cast<int>(a));
    return out;
}

// Keeps the log by reference, so the log must be declared before the parts and outlive them.
class FakePart : public UIExtendPart {
public:
    FakePart(int index, UIPartLayout slot, Strings& log) : index_(index), slot_(slot), log_(log) {}
    int partIndex() const override { return index_; }
    UIPartLayout layout() const override { return slot_; }
    bool activeSelf() const override { return active_; }
    void InitPart(const UIPartArgs& args) override { Note("init " + Describe(args)); }
    void ResetPart() override { Note("reset"); }
    void SetActive(bool visible) override {
        active_ = visible;
        Note(visible ? "on" : "off");
    }

private:
    void Note(const std::string& what) { log_.push_back(std::to_string(index_) + " " + what); }
    int index_;
    UIPartLayout slot_;
    bool active_ = false;
    Strings& log_;
};

TEST(ExtendCtrl, ShowingSwapsThePartOfTheSlotAndUsesItsOwnArgumentsFirst) {
    Strings log;
    auto ctrl = UIExtendCtrl::New(3, 3, std::vector<std::any>{1});
    FakePart zero(0, UIPartLayout::Left, log), two(2, UIPartLayout::Left, log);
    // Part 2 gets arguments of its own, while part 0 has none and falls back to the controller's
    // {1}. Hence "0 init 1" but "2 init 22" below.
    ctrl->ResetArgs(2, std::vector<std::any>{2, 2});
    ctrl->ShowExtendPart(&zero);
    // Both parts name the left slot, so the first has to leave it: it is switched off and reset
    // before the second is switched on and initialised.
    ctrl->ShowExtendPart(&two);
    EXPECT_EQ(log, (Strings{"0 on", "0 init 1", "0 off", "0 reset", "2 on", "2 init 22"}));
    log.clear();
    // Showing the occupant again is no no-op: it goes through the full leave and enter sequence.
    ctrl->ShowExtendPart(&two);
    EXPECT_EQ(log, (Strings{"2 off", "2 reset", "2 on", "2 init 22"})) << "the same part, again";
    EXPECT_EQ(ctrl->GetCurExtendPart(0), &two);

    log.clear();
    ctrl->HideExtendPart(UIPartLayout::Right);
    EXPECT_TRUE(log.empty());
    ctrl->HideExtendPart(UIPartLayout::Left);
    EXPECT_EQ(log, (Strings{"2 off", "2 reset"}));
    EXPECT_FALSE(ctrl->InitCurExtendParts()) << "every slot is empty";
    EXPECT_FALSE(ctrl->ResetCurExtendParts());
}

TEST(ExtendCtrl, IndicesOutsideTheTableAreRefused) {
    CapturedLog captured;
    Strings log;
    auto ctrl = UIExtendCtrl::New(2, 3);
    FakePart far(5, UIPartLayout::Center, log), near(1, UIPartLayout::Center, log);
    EXPECT_EQ(ctrl->GetExtendPart(5), nullptr);
    EXPECT_EQ(ctrl->GetExtendPart(-1), nullptr);
    ctrl->SetExtendPart(&far);
    EXPECT_EQ(captured.Count(engine::LogLevel::Error, "SetExtendPartError: Part index is out of range."), 1);
    ctrl->SetExtendPart(&near);
    EXPECT_EQ(ctrl->GetExtendPart(1), &near);
    // Resets the stored part and empties its entry. No "1 off" is logged, since the part was
    // stored but not shown, and the refused part 5 gets no call at all.
    ctrl->Clear();
    EXPECT_EQ(log, (Strings{"1 reset"}));
    EXPECT_EQ(ctrl->GetExtendPart(1), nullptr);
}

// A part built from the item template, in the left slot.
class LeftPart : public UIItemExtendRelateView<UIViewBase> {
public:
    static inline Strings seen;
    int partIndex() const override { return 0; }
    UIPartLayout layout() const override { return UIPartLayout::Left; }
    int childPartCount() const override { return 0; }
    void InitPart(const UIPartArgs& args) override {
        seen.push_back("init " + Describe(args));
        UIItemExtendRelateView::InitPart(args);
    }
};

class OwnerPage : public UIPageExtendRelateView<TestView> {
public:
    int childPartCount() const override { return 2; }
};

class ExtendOwner : public PageScene {
protected:
    ExtendOwner() {
        // The registered name matches the CSharpCtrl text of the row below, which is how the row
        // leads to this class.
        engine::TypeRegistry::Instance().Register<OwnerPage>("OwnerPage").Base<UIPage>().Factory();
        std::string rows = DefaultPages();
        // Inserts in front of the last character, the closing bracket of the row array. The
        // leading comma therefore needs at least one default row before it.
        rows.insert(
            rows.size() - 1,
            R"(, {"id": "Owner", "ResourceID": "Pages/Basic", "CSharpCtrl": "OwnerPage", "layer": 2})");
        LoadTables(DefaultLayers(), rows);
        LeftPart::seen.clear();
    }
    engine::RectTransform* Slot(UIPage* page) {
        return page->gameObject()->FindChild("EffectRoot")->rectTransform();
    }
};

TEST_F(ExtendOwner, APartIsBuiltOnceThenSwappedInWithThePagesArgumentsAsDefaults) {
    auto* page = dynamic_cast<OwnerPage*>(pages().OpenPageArgs("Owner", {std::any(4), std::any(5)}));
    ASSERT_TRUE(page && page->extendCtrl);
    // The index passed here equals LeftPart::partIndex. The first call builds the part and the
    // second reuses it, yet both initialise it. The part has no arguments of its own, so the
    // page's 4 and 5 arrive as "45".
    page->ShowExtendPart<LeftPart>(0, Slot(page), "Pages/Item");
    ASSERT_EQ(page->ItemList.size(), 1u);
    page->ShowExtendPart<LeftPart>(0, Slot(page), "Pages/Item");
    EXPECT_EQ(page->ItemList.size(), 1u) << "built once";
    EXPECT_EQ(LeftPart::seen, (Strings{"init 45", "init 45"}));

    // Opened with a single value, the defaults become absent.
    pages().ClosePage("Owner");
    // The page object outlives ClosePage and is shown again by hand. A lone value is no argument
    // list, so the part gets no defaults rather than a list of one.
    page->OnShow(std::any(3));
    page->ShowExtendPart<LeftPart>(0, Slot(page), "Pages/Item");
    EXPECT_EQ(LeftPart::seen.back(), "init absent");

    // Hiding deactivates the part but leaves it in ItemList.
    page->HideExtendPart(UIPartLayout::Left);
    EXPECT_FALSE(page->ItemList[0]->activeSelf());
}

TEST_F(ExtendOwner, AChildThatIsNoPartIsReported) {
    auto* page = dynamic_cast<OwnerPage*>(pages().OpenPage("Owner"));
    ASSERT_TRUE(page);
    page->AddItem<TestItem>(Slot(page), "Pages/Item", {});
    EXPECT_EQ(log.Count(engine::LogLevel::Error,
                        "OwnerPage add extend error. item is null or is not UIExtendPart."),
              1);
    EXPECT_EQ(page->ItemList.size(), 1u) << "still linked";
}

}  // namespace
}  // namespace quell::testing
