#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/ui/pages/PageTestScene.h"
#include "ui/framework/UIMono.h"

namespace quell::testing {
namespace {

using Binding = PageScene;

TEST_F(Binding, ViewFieldsComeFromTheTemplatesKeysWithTheFirstOfADuplicate) {
    TestPage* page = Open("A");
    ASSERT_TRUE(page && page->view);
    engine::GameObject* root = page->gameObject();
    EXPECT_EQ(page->view->Button_Close.get(),
              root->FindChild("Button_Close")->GetComponent<engine::Button>());
    EXPECT_EQ(page->view->Text_Info.get(), root->FindChild("Text_Info")->GetComponent<engine::Text>());
    EXPECT_EQ(page->view->EffectRoot.get(), root->FindChild("EffectRoot"));
    EXPECT_EQ(page->view->Missing.get(), nullptr) << "a key the template lacks";
    UIMono* mono = page->uiMono.get();
    EXPECT_EQ(mono->GetValueByKey<engine::Image>("Text_Info"), nullptr) << "an entry of another type";
    EXPECT_EQ(mono->GetValueByKey("Nope"), nullptr);
    EXPECT_EQ(mono->mUICtrl.get(), page);
    EXPECT_EQ(mono->GetView<TestView>(), mono->GetView<TestView>());
}

TEST_F(Binding, ATemplateBoundWhileInactiveHearsItsCreationWhenFirstActivated) {
    TestPage* page = Open("A");
    engine::GameObject* cell = scene().CreateObject("Cell", page->gameObject(), true);
    cell->SetActive(false);
    cell->AddComponent<UIMono>()->uiType = UIType::ITEM;
    TakeTrace();
    auto* item = page->AddItemInstance<TestItem>(cell, false);
    EXPECT_TRUE(item->inited);
    EXPECT_TRUE(TakeTrace().empty());
    cell->SetActive(true);
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"item.OnCreated", "item.OnActivated"}));
    cell->SetActive(false);
    cell->SetActive(true);
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"item.OnActivated"}));
}

TEST_F(Binding, KeyedListenersReuseTheirPooledHolderAndLetGoOfItOnDestroy) {
    TestPage* page = Open("A");
    UIMono* mono = page->uiMono.get();
    engine::UiEvent<> click;
    std::vector<int> got;
    auto* holder = mono->AddListener<int>("close", click);
    ASSERT_TRUE(holder);
    holder->Init(7, [&](int v) { got.push_back(v); });
    click.Invoke();
    EXPECT_EQ(got, (std::vector<int>{7}));
    EXPECT_EQ(mono->AddListener<int>("close", click), holder) << "the key's holder, the event untouched";
    EXPECT_EQ(click.listenerCount(), 1u);

    // One-argument events pass their argument as the first value; listener events as a pointer.
    engine::UiEvent<bool> toggled;
    auto* both = mono->AddListener<bool, int>("toggle", toggled);
    both->Init(false, 3, [&](bool on, int v) { got.push_back(on ? v : -v); });
    toggled.Invoke(true);
    engine::UiEvent<engine::GameObject&> pressed;
    engine::GameObject* seen = nullptr;
    mono->AddListener<engine::GameObject*, int>("press", pressed)
        ->Init(nullptr, 0, [&](engine::GameObject* g, int) { seen = g; });
    pressed.Invoke(*page->gameObject());
    EXPECT_EQ(got, (std::vector<int>{7, 3}));
    EXPECT_EQ(seen, page->gameObject());

    mono->RemoveListener<int>("nothing here", click);
    EXPECT_EQ(click.listenerCount(), 1u);
    mono->RemoveListener<bool, int>("toggle", toggled);
    EXPECT_EQ(toggled.listenerCount(), 0u);
    EXPECT_FALSE(mono->Get("toggle").has_value());

    // Destroyed with the bag, the holder goes back to its pool; the event still holding the call
    // must not reach it.
    engine::GameObject* root = page->gameObject();
    scene().DestroyImmediate(root);
    auto* reused = LambdaObjectPool<LambdaObject<int>>::Instance().Get();
    reused->Init(1, [&](int) { got.push_back(-100); });
    click.Invoke();
    EXPECT_EQ(got, (std::vector<int>{7, 3}));
    LambdaObjectPool<LambdaObject<int>>::Instance().Release(reused);
}

TEST_F(Binding, ThePropertyBagMakesMissingObjectsAndRefusesAnotherType) {
    TestPage* page = Open("A");
    UIMono* mono = page->uiMono.get();
    mono->GetObject<std::vector<int>>("list").push_back(4);
    EXPECT_EQ(mono->GetObject<std::vector<int>>("list").size(), 1u);
    EXPECT_THROW(mono->GetObject<std::string>("list"), std::bad_any_cast);
    mono->Set("empty", std::any());
    EXPECT_TRUE(mono->mProperty.contains("empty"));
    mono->RemoveObject("empty");
    EXPECT_FALSE(mono->mProperty.contains("empty"));
}

}  // namespace
}  // namespace quell::testing
