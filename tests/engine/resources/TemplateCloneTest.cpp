/*
 * Copies a small live object tree with Instantiate, under a parent in a scene or as a detached
 * tree, and compares the copy with what it was made from. The fixture builds the tree with
 * references that stay inside it and one that leaves it, then each test makes its own copy. The
 * lifecycle log behind Events() is shared between tests, so it is emptied around the building work
 * and afterwards holds only what the copying caused.
 */
#include <gtest/gtest.h>

#include "engine/resources/TemplateClone.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "tests/engine/resources/TemplateTestTypes.h"

namespace engine {
namespace {

using namespace testing_templates;
using quell::testing::CapturedLog;

class LiveCopy : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTemplateTestTypes();
        Events().clear();
        outside = scene.CreateObject("Outside");
        original = scene.CreateObject("Panel", nullptr, true);
        original->rectTransform()->SetAnchoredPosition({5, 6});
        original->rectTransform()->SetSizeDelta({300, 200});
        image = original->AddComponent<TplImage>();
        image->sprite = "bg";
        child = scene.CreateObject("Button", original, true);
        child->SetLayer(3);
        button = child->AddComponent<TplButton>();
        // The references cover three cases: target leaves the tree, graphic points up to a
        // component on the parent, and anything points to the button's own node.
        button->target = outside;
        button->graphic = image;
        button->anything = child;
        button->clicks = 7;
        button->SetEnabled(false);
        hidden = scene.CreateObject("Hidden", original);
        hidden->SetActive(false);
        hidden->transform().SetLocalPosition({1, 2, 3});
        Events().clear();
    }

    Scene scene;
    GameObject* outside = nullptr;
    GameObject* original = nullptr;
    GameObject* child = nullptr;
    GameObject* hidden = nullptr;
    TplImage* image = nullptr;
    TplButton* button = nullptr;
};

TEST_F(LiveCopy, RemapsReferencesInsideTheTreeAndKeepsThoseOutside) {
    GameObject* copy = Instantiate(*original, *outside);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), "Panel(Clone)");
    EXPECT_EQ(copy->parent(), outside);
    GameObject* copiedChild = copy->FindChild("Button");
    ASSERT_TRUE(copiedChild);
    auto* copiedButton = copiedChild->GetComponent<TplButton>();
    ASSERT_TRUE(copiedButton);
    EXPECT_EQ(copiedButton->target.get(), outside) << "a reference out of the copied tree is kept";
    EXPECT_EQ(copiedButton->graphic.get(), copy->GetComponent<TplImage>());
    EXPECT_EQ(copiedButton->anything.get(), copiedChild);
    EXPECT_EQ(copiedButton->clicks, 7);
    EXPECT_FALSE(copiedButton->enabled());
    EXPECT_EQ(copiedChild->layer(), 3);
    EXPECT_EQ(copy->GetComponent<TplImage>()->sprite, "bg");
    EXPECT_EQ(copy->rectTransform()->anchoredPosition(), glm::vec2(5, 6));
    EXPECT_EQ(copy->rectTransform()->sizeDelta(), glm::vec2(300, 200));
    GameObject* copiedHidden = copy->FindChild("Hidden");
    ASSERT_TRUE(copiedHidden);
    EXPECT_FALSE(copiedHidden->activeSelf());
    EXPECT_EQ(copiedHidden->transform().localPosition(), glm::vec3(1, 2, 3));
    // The original is untouched.
    EXPECT_EQ(button->graphic.get(), image);
    EXPECT_EQ(button->anything.get(), child);
}

TEST_F(LiveCopy, CopiesAnObjectUnderItselfOnce) {
    GameObject* copy = Instantiate(*original, *original);
    ASSERT_TRUE(copy);
    // The source is also the new parent, so its children go from Button and Hidden to 2 + 1 = 3.
    // The copy must still have 2, which fails if the children are read after the copy has been
    // attached.
    EXPECT_EQ(original->childCount(), 3);
    EXPECT_EQ(copy->childCount(), 2) << "the copy is of the tree as it was, not of itself";
}

TEST_F(LiveCopy, LeavesOutComponentsThatCannotBeCreatedAndSaysSo) {
    child->AddComponent<TplUnlisted>();
    // Capturing starts after the setup, so the single line counted below comes from the copying.
    // It has to give the path from the copied root as well as the type.
    CapturedLog log(LogLevel::Warning);
    std::unique_ptr<GameObject> copy = Instantiate(*original);
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->isAttached());
    EXPECT_TRUE(Events().empty()) << "a detached copy runs no lifecycle";
    EXPECT_EQ(copy->FindChild("Button")->GetComponent<TplUnlisted>(), nullptr);
    EXPECT_NE(copy->FindChild("Button")->GetComponent<TplButton>(), nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].second.find("'Panel/Button': TplUnlisted"), std::string::npos)
        << log.lines[0].second;
}

}  // namespace
}  // namespace engine
