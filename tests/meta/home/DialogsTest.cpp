/*
 * Tests the privacy notice and the rating dialog as start-up builds them, with a fake opener
 * recording the addresses they ask for. The privacy tests begin with the notice not yet accepted,
 * draw a frame to find the links on screen, then tap or accept. The rating test follows one
 * opening through its store link, counters and close button.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/prefs/PlayerPrefs.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"
#include "meta/dialogs/PrivacyPanel.h"
#include "services/analytics/DotManager.h"
#include "services/platform/BasePlatform.h"
#include "tests/meta/home/HomeFixture.h"
#include "ui/text/UILinkText.h"

namespace quell {
namespace {

class Privacy : public testing::HomeFixture {
protected:
    // Passing false leaves the notice unaccepted, so start-up shows it.
    Privacy() : HomeFixture(0, false) {}
    PrivacyPanel* Notice() { return Page<PrivacyPanel>("PrivacyPanel"); }
    UILinkText* Links() { return Notice()->view->LinkText.get(); }
    // The middle of the first letter of the n-th link, in the text's own rectangle.
    glm::vec2 PointOnLink(int n) {
        const auto& text = *Links()->gameObject().GetComponent<engine::Text>();
        const std::string shown = text.text();
        // The shown text starts each link with a colour tag; its first letter follows the tag's ">".
        std::size_t at = 0;
        // Each search starts one past the previous hit, so the loop passes n earlier tags and
        // stops at the wanted one; for n = 1 it runs twice.
        for (int i = 0; i <= n; ++i) at = shown.find("<color=", at) + 1;
        const std::size_t letter = shown.find('>', at) + 1;
        const auto& v = text.cachedTextGenerator().vertices();
        // The generator keeps four vertices for each character, tag characters included, so letter
        // 20 starts at vertex 80. Corners 0 and 2 are opposite, and their average is the middle of
        // the letter.
        const std::size_t q = letter * 4;  // the notice is plain ASCII: one codepoint a byte
        return (glm::vec2(v[q].position) + glm::vec2(v[q + 2].position)) * 0.5f;
    }
    void Draw() {
        auto renderer = engine::OffscreenRenderer::Create(1080, 1920);
        renderer->RenderFrame(scene());
    }
};

TEST_F(Privacy, ATapOnALinkOpensItsWebAddressAndOnlyWebAddresses) {
    UntilInitFinished();
    ASSERT_TRUE(Notice() && Notice()->isShow);
    // PointOnLink reads vertices cached by the text generator, so the text has to be drawn once
    // first.
    Draw();
    EXPECT_EQ(Links()->links().size(), 2u);
    EXPECT_EQ(Links()->LinkAt(PointOnLink(0)), "<a href=https://pipforge.example/privacy>Privacy Policy</a>");
    EXPECT_EQ(Links()->LinkAt(PointOnLink(1)), "<a href=https://pipforge.example/terms>Terms of Use</a>");
    EXPECT_EQ(Links()->LinkAt({0.0f, 250.0f}), "") << "the first line holds no link";

    struct Case {
        const char* link;
        const char* opened;  // "" for none
    };
    // Only http and https are opened. Quotes around the address are dropped, and the scheme
    // matches in either case while the address keeps its spelling.
    for (Case c :
         {Case{"<a href=https://pipforge.example/privacy>Privacy Policy</a>",
               "https://pipforge.example/privacy"},
          Case{"<a href=\"HTTP://pipforge.example/a\">x</a>", "HTTP://pipforge.example/a"},
          Case{"<a href=javascript:alert(1)>x</a>", ""}, Case{"<a href=file:///etc/passwd>x</a>", ""},
          Case{"<a href=mailto:a@pipforge.example>x</a>", ""},
          Case{"<a href=market://details?id=x>x</a>", ""}, Case{"no link at all", ""}}) {
        const std::size_t before = addresses->opened.size();
        // Raises the click event directly, since most of these links do not occur in the notice.
        Links()->onLinkClick.Invoke(c.link);
        if (*c.opened) {
            // The assertion stops the test before back() could read an empty list.
            ASSERT_EQ(addresses->opened.size(), before + 1) << c.link;
            EXPECT_EQ(addresses->opened.back(), c.opened);
        } else {
            EXPECT_EQ(addresses->opened.size(), before) << c.link;
        }
    }
}

TEST_F(Privacy, AcceptClosesThePageThroughThePageManagerAndStartsTheFirstRound) {
    UntilInitFinished();
    std::vector<std::string> closed;
    struct Recorder : engine::Object {
        std::vector<std::string>* out;
        void OnClose(UIPage* page) { out->push_back(page->ID()); }
    } recorder;
    recorder.out = &closed;
    pages().onPageCloseEvent.Add(&recorder, &Recorder::OnClose);
    Click(Notice(), "Button");
    // The recorder is a local object, so it must leave the event before the test ends.
    pages().onPageCloseEvent.Remove(&recorder, &Recorder::OnClose);
    ASSERT_FALSE(closed.empty());
    EXPECT_EQ(closed.front(), "PrivacyPanel") << "then the round's page covers the lobby";
    EXPECT_FALSE(Notice()->isShow);
    EXPECT_TRUE(PrivacyPanel::HasPrivacy());
    Frames(3);
    EXPECT_TRUE(IsShown("MachinePanelX"));
}

// Uses the fixture's defaults, so the privacy notice is already accepted and does not get in the
// way.
class Rate : public testing::HomeFixture {};

TEST_F(Rate, ConfirmOpensTheStorePageAndKeepsThePageOpenCloseCloses) {
    // Read before opening, because opening the page raises the counter; the later Times parameter
    // is compared with the same base.
    const int shown = DotManager::Instance().ShowRatePanelCount();
    UIPage* page = Open("RatePanel");
    EXPECT_EQ(DotManager::Instance().ShowRatePanelCount(), shown + 1);
    EXPECT_EQ(EventCount("ShowRatePanel"), 1);
    Click(page, "Button_Confirm");
    EXPECT_TRUE(page->isShow);
    ASSERT_EQ(addresses->opened.size(), 1u);
    EXPECT_EQ(addresses->opened.back(), BasePlatform::Instance().storePageUrl) << "the store page";
    EXPECT_EQ(LastEventParams("ClickRateRatePanel").value("Times", 0), shown + 1);
    Click(page, "Button_Close");
    EXPECT_FALSE(page->isShow);
    EXPECT_EQ(EventCount("ClickCloseRatePanel"), 1);
}

}  // namespace
}  // namespace quell
