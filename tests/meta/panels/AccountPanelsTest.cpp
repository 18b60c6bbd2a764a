/*
 * Drives the linking of a social account against a loopback server, from the lobby's button to the
 * reward page or the comparison of two progresses. A test seeds the server, starts the link, lets
 * the requests settle, then checks the pages shown, the device's boosters and what the server
 * holds for the account. Requests travel in real time while the game advances by frames, so each
 * click that talks to the server is followed by Settle. The last test needs no scene and checks
 * the recommendation rule alone.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "core/procedure/ProcedureManager.h"
#include "engine/net/Reachability.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/sdk/DesktopSocialLogin.h"
#include "game/controllers/ItemsManager.h"
#include "meta/panels/account/AccountPanels.h"
#include "services/network/FacebookManager.h"
#include "services/network/LoginManager.h"
#include "services/network/NetworkManager.h"
#include "tests/meta/panels/PanelFixture.h"
#include "tests/server/LoopbackGameServer.h"

namespace quell {
namespace {

// The loopback server, and the game pointed at it, before the game's scene is built.
struct WithServer {
    // WithServer is the first base of AccountFlow, so this runs before the PanelFixture
    // constructor builds the scene. In the other order start-up would send its requests without
    // this URL.
    WithServer() {
        NetworkManager::URL = server.BaseUrl();
        engine::Reachability::Set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        // The server is given the same user id and token that the desktop login presents, so that
        // it recognises the account when the link is made.
        const auto account = engine::DesktopSocialLogin::DefaultAccount();
        server.AddSocialAccount(account.userId, account.accessToken);
        LoomFramework::FacebookManager::Instance().SetSdk(nullptr);
    }
    // The URL is static and outlives the test; cleared here, it no longer points at a server that
    // is about to be destroyed.
    ~WithServer() { NetworkManager::URL.clear(); }
    testing::LoopbackGameServer server;
};

// Linking the desktop's account from the lobby, as a player would: the lobby's button, the
// server's answers, the choice pages.
class AccountFlow : public WithServer, public testing::PanelFixture {
protected:
    // Runs at least one frame before looking at the pending count, so a request that starts in
    // that frame is waited for. The wait ends after 20 seconds without failing by itself; the
    // checks that follow then show the problem. The last five frames let pages react to the
    // answers.
    void Settle() {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        do {
            Frames(1);
            // Frames advance game time only; the short sleep gives the server real time to answer.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        } while (NetworkManager::Instance().pendingRequests() > 0 &&
                 std::chrono::steady_clock::now() < giveUp);
        Frames(5);
    }
    // Returns null when the page is absent or hidden, so the result serves both as a page to click
    // and as a yes or no.
    UIPage* Showing(std::string_view id) {
        for (const auto& page : pages().pages())
            if (page->ID() == id && page->isShow) return page.get();
        return nullptr;
    }
    // The frame is rendered even when no directory is set, so drawing is exercised in either case;
    // only the saving depends on the variable.
    void Shoot(const std::string& name) {
        auto renderer = engine::OffscreenRenderer::Create(1080, 1920);
        ASSERT_NE(renderer, nullptr);
        renderer->RenderFrame(scene());
        if (const char* keep = std::getenv("QUELL_SCREENSHOT_DIR")) {
            EXPECT_TRUE(renderer->SavePng(std::filesystem::path(keep) / (name + ".png")));
        }
    }
    // Start-up's login and its upload have both been answered.
    void StartedUp() {
        // The count rises when a request arrives, which can be before its answer is handled, hence
        // one more Settle after the loop.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (server.receivedCount() < 2 && std::chrono::steady_clock::now() < giveUp) Settle();
        Settle();
    }
    // Starts the link with the lobby's own button.
    void LinkFromTheLobby() {
        UIPage* lobby = Showing("LobbyPanel");
        ASSERT_NE(lobby, nullptr);
        Click(lobby, "Button_Facebook");
        Settle();
    }
    int Boosters(EPropType type) { return ItemsManager::Instance().GetCount(type); }
};

TEST_F(AccountFlow, AFirstLinkUploadsThisDevicesProgressAndRewards) {
    Settle();
    // The four kinds are summed because the reward may be any one of them; only the total is known
    // to rise by one.
    const int before = Boosters(EPropType::Hammer) + Boosters(EPropType::Magnet) +
                       Boosters(EPropType::NextDice) + Boosters(EPropType::Undo);
    LinkFromTheLobby();
    UIPage* reward = Showing("FacebookRewardPanel");
    ASSERT_NE(reward, nullptr);
    Shoot("FacebookRewardPanel");
    const int after = Boosters(EPropType::Hammer) + Boosters(EPropType::Magnet) +
                      Boosters(EPropType::NextDice) + Boosters(EPropType::Undo);
    EXPECT_EQ(after, before + 1);
    const auto* bound = server.AccountPlayer(engine::DesktopSocialLogin::DefaultAccount().userId);
    ASSERT_NE(bound, nullptr);
    // The upload precedes the reward, so the server lacks the new booster. If the reward is a
    // hammer and the device now has 3, the server holds 2; for another kind both numbers are
    // equal.
    EXPECT_EQ(bound->progress.propHammer,
              Boosters(EPropType::Hammer) -
                  (dynamic_cast<FacebookRewardPanel*>(reward)->propType == EPropType::Hammer));
    EXPECT_FALSE(Showing("UILoading"));
    Click(reward, "Button_Collect");
    Frames(5);
    EXPECT_FALSE(Showing("FacebookRewardPanel"));
    Frames(5);
    EXPECT_FALSE(Showing("LobbyPanel")
                     ->uiMono->GetValueByKey<engine::Button>("Button_Facebook")
                     ->gameObject()
                     .activeSelf())
        << "the lobby hides its link button";
}

TEST_F(AccountFlow, ALaterLinkShowsBothProgressesAndRestoresTheAccountsOnConfirm) {
    Settle();
    {
        // The old phone's player gets 9 + 8 + 7 + 6 = 30 boosters, and is then bound to the
        // account before the link starts, so the link finds a progress to compare.
        auto& other = server.TouristPlayer("the-players-old-phone");
        other.progress = {.round = 40,
                          .propUndo = 9,
                          .propHammer = 8,
                          .propMagnet = 7,
                          .propNext = 6,
                          .guideStep = 4,
                          .achievementScore = 4321};
        other.sequence = 30;
    }
    server.BindAccount(engine::DesktopSocialLogin::DefaultAccount().userId, "the-players-old-phone");
    LinkFromTheLobby();
    UIPage* confirm = Showing("FbConfirmPanel");
    ASSERT_NE(confirm, nullptr);
    Shoot("FbConfirmPanel");
    // Keys ending in 1 show the account's side and those ending in 2 this device's.
    EXPECT_EQ(TextOf(confirm, "TextHammer1"), "8");
    EXPECT_EQ(TextOf(confirm, "TextUndo1"), "9");
    EXPECT_EQ(TextOf(confirm, "TextScore1"), "4321");
    EXPECT_EQ(TextOf(confirm, "TextHammer2"), std::to_string(Boosters(EPropType::Hammer)));
    EXPECT_TRUE(Shown(confirm, "Tag1")) << "30 boosters beat this device's";
    EXPECT_FALSE(Shown(confirm, "Tag2"));

    Click(confirm, "Button_Confirm1");
    Frames(5);
    UIPage* question = Showing("FbLoginPanel");
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(TextOf(question, "QuestionText"), FbLoginPanel::SERVER_WARN);
    Shoot("FbLoginPanel");
    Click(question, "BrnCancle");
    Frames(5);
    confirm = Showing("FbConfirmPanel");
    ASSERT_NE(confirm, nullptr) << "cancelling goes back to the comparison";
    EXPECT_EQ(TextOf(confirm, "TextHammer1"), "8");

    Click(confirm, "Button_Confirm1");
    Frames(5);
    Click(Showing("FbLoginPanel"), "BtnComfirm");
    Settle();
    // The account's 8 hammers and 9 undos have replaced the device's own counts.
    EXPECT_EQ(Boosters(EPropType::Hammer), 8);
    EXPECT_EQ(Boosters(EPropType::Undo), 9);
    EXPECT_EQ(LoginManager::Instance().uploadDatas.size(), 1u)
        << "this device's progress is kept as a snapshot";
    EXPECT_FALSE(Showing("FbLoginPanel"));
    EXPECT_FALSE(ProcedureManager::Instance().isFacebookBinding);
}

TEST_F(AccountFlow, ClosingTheComparisonKeepsThisDevicesProgressAfterConfirming) {
    Settle();
    // Only the hammers are set. The 50 must differ from the device's count for the last check to
    // prove that the account was overwritten.
    server.TouristPlayer("the-players-old-phone").progress = {.propHammer = 50};
    server.BindAccount(engine::DesktopSocialLogin::DefaultAccount().userId, "the-players-old-phone");
    LinkFromTheLobby();
    Click(Showing("FbConfirmPanel"), "Button_Close");
    Frames(5);
    UIPage* question = Showing("FbLoginPanel");
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(TextOf(question, "QuestionText"), FbLoginPanel::CLIENT_WARN);
    Click(question, "BtnComfirm");
    Settle();
    EXPECT_FALSE(Showing("FbLoginPanel"));
    EXPECT_FALSE(Showing("FbConfirmPanel"));
    EXPECT_FALSE(Showing("UILoading"));
    EXPECT_EQ(server.AccountPlayer(engine::DesktopSocialLogin::DefaultAccount().userId)->progress.propHammer,
              Boosters(EPropType::Hammer))
        << "the account now holds this device's progress";
}

TEST_F(AccountFlow, AServerThatRefusesTheLinkShowsTheNetworkWarningAndForgetsTheAccount) {
    // Start-up's requests must be over first; otherwise one of them could take the queued fault
    // and the link itself would succeed.
    StartedUp();
    server.PushFault({.code = 500});
    LinkFromTheLobby();
    EXPECT_FALSE(Showing("UILoading"));
    EXPECT_FALSE(Showing("FbConfirmPanel"));
    EXPECT_TRUE(NetworkManager::Instance().FacebookId().empty());
    EXPECT_FALSE(ProcedureManager::Instance().isFacebookBinding);
}

TEST_F(AccountFlow, TheDirectChoicePageGoesStraightToTheLoginManager) {
    StartedUp();
    // Taken once start-up is quiet, so a higher count can only come from the clicks below.
    const std::size_t before = server.receivedCount();
    UIPage* warn = Open("BindWarnPanel");
    Frames(5);
    Shoot("BindWarnPanel");
    Click(warn, "BtnNew");
    Settle();
    // Fatal on purpose: the next line reads the last request, which must be the one this click
    // sent.
    ASSERT_EQ(server.receivedCount(), before + 1);
    EXPECT_EQ(server.received().back().batch[0][1], 42100) << "this device's progress is uploaded";
    Click(warn, "BtnOld");
    Settle();
    EXPECT_EQ(server.receivedCount(), before + 1) << "no account progress held: nothing happens";
}

TEST(FbConfirmPanelTest, RecommendsTheAccountWithMoreBoostersOrAsManyAndABestScoreAsHigh) {
    struct Case {
        int accountBoosters, accountScore, deviceBoosters, deviceScore;
        bool account;
    };
    // Boosters decide first and the score only breaks a tie: 12 against 10 wins even with 0
    // against 9999. With 10 each, 500 against 500 recommends the account and 499 against 500 does
    // not.
    const Case cases[] = {{10, 500, 10, 500, true},
                          {10, 499, 10, 500, false},
                          {10, 0, 12, 9999, false},
                          {12, 0, 10, 9999, true}};
    for (const Case& c : cases)
        EXPECT_EQ(FbConfirmPanel::RecommendAccount(c.accountBoosters, c.accountScore, c.deviceBoosters,
                                                   c.deviceScore),
                  c.account);
}

}  // namespace
}  // namespace quell
