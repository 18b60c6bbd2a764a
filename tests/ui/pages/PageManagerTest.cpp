/*
 * Tests the page manager on templates and tables: opening, stacking, closing, failed opens, frame
 * passes and event lists. Pages come from the rows of DefaultPages, and the hooks of TestPage land
 * in a shared trace that TakeTrace empties, so a test compares just what ran since its last call.
 * The PageScene fixture sets up and tears down the one shared manager around each test. A closed
 * page is hidden but stays registered, so IsOpen and IsPageShow are checked separately.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "tests/ui/pages/PageTestScene.h"
#include "ui/framework/UIMono.h"

namespace quell::testing {
namespace {

using Strings = std::vector<std::string>;

// Counts the close notices of both lists, in the order they came.
struct CloseWatcher {
    Strings told;
    void Before(UIPage* page) { told.push_back("before " + page->ID()); }
    void After(UIPage* page) { told.push_back("after " + page->ID()); }
    void Watch(UIPageManager& m) {
        // Both lists get the same object with a different method; Remove needs that same pair to
        // find the entry.
        m.onBeforePageCloseEvent.Add(this, &CloseWatcher::Before);
        m.onPageCloseEvent.Add(this, &CloseWatcher::After);
    }
};

using PageManager = PageScene;

TEST_F(PageManager, BuildsItsRootsAndLayersUnderTheUiRoot) {
    engine::GameObject* pageRoot = uiRoot->FindChild("PageRoot");
    engine::GameObject* headRoot = uiRoot->FindChild("HeadBoardRoot");
    ASSERT_TRUE(pageRoot && headRoot);
    EXPECT_EQ(pageRoot->siblingIndex() + 1, headRoot->siblingIndex());
    EXPECT_TRUE(pageRoot->FindChild("GT_Main"));
    EXPECT_TRUE(headRoot->FindChild("GT_HeadBoard"));
    EXPECT_FALSE(pageRoot->FindChild("GT_HeadBoard"));
    ASSERT_EQ(pages().LayerArray.size(), 4u);
    EXPECT_EQ(pages().GetUILayer(2)->StartPanelDepth, 1000);
    // A layer starts where the thicknesses before it add up: 1000 for layer 2, then 1000 + 500 +
    // 500 = 2000 for layer 5. There is no layer 4, so the lookup goes by id and not by index.
    EXPECT_EQ(pages().GetUILayer(5)->StartPanelDepth, 2000);
    for (const auto& layer : pages().LayerArray) EXPECT_FALSE(layer->transform->gameObject().activeSelf());
    EXPECT_EQ(pages().uiCamera.get(), camera);
}

TEST_F(PageManager, OpeningBuildsThePageOnceAndRunsItsHooksInOrder) {
    int opened = 0;
    pages().onPageOpenEvent.Add(EventHandler<UIPage*>([&](UIPage* const&) { ++opened; }));
    TestPage* a = Open("A", 1);
    ASSERT_TRUE(a);
    EXPECT_EQ(TakeTrace(), (Strings{"A.OnCreated", "A.OnActivated", "A.OnShow", "A.OnRefresh"}));
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(a->inited);
    EXPECT_TRUE(a->isShow);
    // any_cast throws unless the stored type is exactly int, so this also checks that the argument
    // arrives unconverted.
    EXPECT_EQ(std::any_cast<int>(a->lastShow), 1);
    EXPECT_EQ(a->gameObject()->transform().parent(), &a->parentRoot->transform());
    EXPECT_EQ(a->parentRoot->gameObject().name(), "A_root");
    EXPECT_EQ(a->parentRoot->gameObject().parent()->name(), "GT_Main");
    EXPECT_TRUE(a->uiLayer->transform->gameObject().activeSelf());
    EXPECT_EQ(CanvasOrder(a), 1000);
    EXPECT_EQ(a->maxDepth, 1001);
    EXPECT_EQ(log.Count("openPage name:A"), 1);
    EXPECT_EQ(log.Count("Event-- Open Page id=A"), 1);

    // Again, with another argument: one page, moved up and refreshed only.
    EXPECT_EQ(Open("A", 2), a);
    EXPECT_EQ(TakeTrace(), (Strings{"A.OnRefresh"}));
    EXPECT_EQ(std::any_cast<int>(a->lastRefresh), 2);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(pages().pages().size(), 1u);
}

TEST_F(PageManager, PagesOfALayerGetBlocksOfThirtyInStackOrder) {
    TestPage* a = Open("A");
    TestPage* b = Open("B");
    TestPage* c = Open("C");
    // The order is the layer's start plus 30 times the page's index in the layer.
    EXPECT_EQ((std::vector<int>{CanvasOrder(a), CanvasOrder(b), CanvasOrder(c)}),
              (std::vector<int>{1000, 1030, 1060}));
    EXPECT_TRUE(a->isShow && b->isShow && c->isShow) << "a plain page closes nothing";

    // Reopening moves A from index 0 to 2, so the others drop one block: B from 1030 to 1000, C
    // from 1060 to 1030.
    Open("A");
    EXPECT_EQ((std::vector<int>{CanvasOrder(b), CanvasOrder(c), CanvasOrder(a)}),
              (std::vector<int>{1000, 1030, 1060}));
    EXPECT_EQ((std::vector<int>{b->indexInLayer, c->indexInLayer, a->indexInLayer}),
              (std::vector<int>{0, 1, 2}));
}

TEST_F(PageManager, AnExclusivePageClosesTheShownPagesOfItsLayerFromTheTop) {
    Open("A");
    Open("B");
    Open("C");
    TestPage* d = Open("D");
    CloseWatcher watcher;
    watcher.Watch(pages());
    TestPage* x = Open("X");
    EXPECT_EQ(watcher.told, (Strings{"before C", "after C", "before B", "after B", "before A", "after A"}));
    EXPECT_TRUE(x->isShow);
    EXPECT_TRUE(d->isShow) << "other layers are left alone";
    EXPECT_FALSE(pages().IsPageShow("A"));
    EXPECT_TRUE(pages().IsOpen("A"));

    // Brought to the top again, it closes what was reopened below it.
    Open("B");
    watcher.told.clear();
    // A and C are still hidden from the first time, so B is the one page of the layer left to
    // close.
    Open("X");
    EXPECT_EQ(watcher.told, (Strings{"before B", "after B"}));
}

TEST_F(PageManager, ClosingHidesThePageAndTellsBothListsEveryTime) {
    TestPage* a = Open("A");
    CloseWatcher watcher;
    watcher.Watch(pages());
    pages().ClosePage("A");
    pages().ClosePage("A");
    // The second close finds the page already hidden and still tells both lists, so a listener has
    // to cope with repeats.
    EXPECT_EQ(watcher.told, (Strings{"before A", "after A", "before A", "after A"}));
    EXPECT_FALSE(a->isShow);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_TRUE(pages().IsOpen("A"));
    EXPECT_FALSE(pages().IsPageShow("A"));

    pages().onPageCloseEvent.Remove(&watcher, &CloseWatcher::After);
    watcher.told.clear();
    pages().ClosePage("A");
    EXPECT_EQ(watcher.told, (Strings{"before A"})) << "removed by the same object and method";

    pages().ClosePage("never");
    EXPECT_FALSE(pages().IsOpen("never"));
    EXPECT_EQ(pages().GetUIPage<TestPage>("never"), nullptr);
}

TEST_F(PageManager, FailedOpensAreLoggedAndLeaveNothingBehind) {
    struct Case {
        const char* id;
        const char* error;
    } cases[] = {
        {"Nowhere", "TablePage is not find ! id=Nowhere"},
        {"BadLayer", "Error!! OpenUI：uiLayer is null id=BadLayer"},
        {"NoClass", "配置的类Nope未在程序集中找到！"},
        {"NotAPage", "配置的类TestItem 非UIPgae的基类！"},
    };
    // The causes are a missing row, a layer 9 that the layer table lacks, a class name that is not
    // registered, and a registered class that is not a page.
    for (const Case& c : cases) {
        // OpenPage is called directly because Open also gives null when a page exists but is not a
        // TestPage.
        EXPECT_EQ(pages().OpenPage(c.id), nullptr) << c.id;
        EXPECT_EQ(log.Count(engine::LogLevel::Error, c.error), 1) << c.id;
        EXPECT_FALSE(pages().IsOpen(c.id));
    }
    EXPECT_TRUE(pages().pages().empty());
    for (const auto& layer : pages().LayerArray) EXPECT_TRUE(layer->StackList.empty());
}

// The first open hands back a page whose view was not built. It stays registered, so the second
// open finds it, returns null and runs no hook.
TEST_F(PageManager, APageThatNeverBuiltStaysRegisteredAndIsNotRefreshed) {
    for (const char* id : {"NoMono", "Missing"}) {
        TestPage* page = Open(id);
        ASSERT_TRUE(page) << id;
        EXPECT_FALSE(page->inited);
        EXPECT_TRUE(pages().IsOpen(id));
        TakeTrace();
        EXPECT_EQ(pages().OpenPage(id), nullptr) << id;
        EXPECT_TRUE(TakeTrace().empty()) << "no refresh of an absent view";
        EXPECT_FALSE(page->isShow);
    }
    // A template that fails to load has no binding component either.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "this page is not find UIMono!"), 2);
    // The id was opened twice but the failed load is logged once, so the second open does not
    // report it again.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "NewUI Error:load asset return null. path:Pages/Nothing"),
              1);
    Frames(2);  // unbuilt pages get no frame pass
}

TEST_F(PageManager, APageWithoutACanvasIsReportedAndStillShows) {
    TestPage* page = Open("NoCanvas");
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->isShow);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "UIPage not find Canvas! id=NoCanvas NoCanvas"), 1);
}

// D has loadingClose 1 and E has 0, though both sit in layer 3, so the mark decides and not the
// layer.
TEST_F(PageManager, LeavingTheSceneClosesOnlyThePagesMarkedForIt) {
    Open("D");
    TestPage* e = Open("E");
    CloseWatcher watcher;
    watcher.Watch(pages());
    pages().OnExitScene();
    EXPECT_EQ(watcher.told, (Strings{"before D", "after D"}));
    EXPECT_TRUE(e->isShow);
    watcher.told.clear();
    pages().OnExitScene();
    EXPECT_EQ(watcher.told, (Strings{"before D", "after D"})) << "closed again while hidden";
}

TEST_F(PageManager, TheFramePassReachesEveryBuiltPageShownOrNot) {
    TestPage* a = Open("A");
    TestPage* b = Open("B");
    pages().ClosePage("B");
    // NoMono is registered but unbuilt, so the passes below have to step over it.
    Open("NoMono");
    Frames(3);
    EXPECT_EQ(a->frames, 3);
    EXPECT_EQ(b->frames, 3);
    // A page opened from inside the pass is driven from the next one.
    pages().onPageOpenEvent.Add(EventHandler<UIPage*>([](UIPage* const&) {}));
    TestPage* c = Open("C");
    Frames(1);
    EXPECT_EQ(c->frames, 1);
}

TEST_F(PageManager, ListenersAddedWhileTellingWaitForTheNextTime) {
    Strings told;
    // The handler is kept in a variable so that Remove can match the one added inside the
    // listener.
    EventHandler<UIPage*> late([&](UIPage* const& p) { told.push_back("late " + p->ID()); });
    pages().onPageOpenEvent.Add(EventHandler<UIPage*>([&](UIPage* const& p) {
        told.push_back("first " + p->ID());
        // This runs while the list is being told, so late misses the current page. It is removed
        // before B opens, added again during B and first heard for C.
        pages().onPageOpenEvent.Add(late);
    }));
    Open("A");
    EXPECT_EQ(told, (Strings{"first A"}));
    pages().onPageOpenEvent.Remove(late);
    Open("B");
    EXPECT_EQ(told, (Strings{"first A", "first B"}));
    Open("C");
    EXPECT_EQ(told, (Strings{"first A", "first B", "first C", "late C"}));
}

TEST_F(PageManager, ActivityChangesAreTold) {
    Strings told;
    pages().onPageActiveChangeEvent.Add(EventHandler<UIPage*, bool>(
        [&](UIPage* const& p, const bool& active) { told.push_back(p->ID() + (active ? " on" : " off")); }));
    Open("A");
    pages().ClosePage("A");
    // Opening a registered but hidden page switches its object on again, so "on" is told a second
    // time.
    Open("A");
    EXPECT_EQ(told, (Strings{"A on", "A off", "A on"}));
}

TEST_F(PageManager, ClosingByLayerAndByFunctionLayers) {
    Open("A");
    Open("D");
    Open("E");
    // This empties layer 3, which holds D and E; A in layer 2 stays shown until Clear.
    pages().CloseAllFunctionPage();
    EXPECT_TRUE(pages().IsPageShow("A"));
    EXPECT_FALSE(pages().IsPageShow("D") || pages().IsPageShow("E"));
    Open("D");
    pages().CloseFunctionPages();
    EXPECT_FALSE(pages().IsPageShow("D"));
    pages().Clear();
    EXPECT_FALSE(pages().IsPageShow("A"));
    EXPECT_EQ(pages().pages().size(), 3u) << "closed pages stay registered";
}

}  // namespace
}  // namespace quell::testing
