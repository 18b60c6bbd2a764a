/*
 * Sends named events through DotManager and checks which of four fake analytics services record
 * them, with which parameters and in what order and form. The fixture starts the dispatch, fixes
 * the group at 3 and the type at 5 so that both can be expected literally, and drops the events of
 * the start itself. Parameters come from DotFactory and are moved into the dispatch, which has to
 * give them back to their pools. The closing test covers event name patterns and needs no running
 * dispatch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/analytics/DotDefine.h"
#include "services/analytics/DotFactory.h"
#include "services/analytics/DotManager.h"
#include "tests/services/analytics/AnalyticsFixture.h"

namespace quell {
namespace {

using engine::AnalyticsParams;
using engine::FakeAnalyticsSdk;

class DotDispatchTest : public testing::AnalyticsFixture {
protected:
    DotDispatchTest() {
        // The start draws a group and type of its own, so the fixed values must be assigned after
        // it. Events are cleared last, or those of the first launch would mix with a test's own.
        StartDots();
        UserDataManager::Instance().groupId = 3;
        UserDataManager::Instance().typeId = 5;
        ForgetEvents();
    }

    // Which services received the event, as "mtas" letters.
    std::string Receivers(const std::string& name) const {
        // Letters are appended in a fixed order, so a result compares as a whole string: metrics
        // with tracking is "mt", not "tm".
        std::string letters;
        if (metrics->LastEvent(name)) letters += 'm';
        if (tracking->LastEvent(name)) letters += 't';
        if (attribution->LastEvent(name)) letters += 'a';
        if (social->LastEvent(name)) letters += 's';
        return letters;
    }
};

TEST_F(DotDispatchTest, EachServiceWhoseFlagIsExactlyOneReceivesTheEvent) {
    const struct {
        const char* name;
        const char* receivers;
    } cases[] = {{"route_metrics", "m"}, {"route_tracking", "t"}, {"route_attribution", "a"},
                 {"route_social", "s"},  {"route_all", "mtas"},   {"route_two", "t"},
                 {"spinwheel", "mt"}};  // a shipped row
    for (const auto& c : cases) {
        DotManager::Dot(c.name);
        EXPECT_EQ(Receivers(c.name), c.receivers) << c.name;
    }
}

TEST_F(DotDispatchTest, ANameWithoutARowGoesToMetricsAndTrackingUnderItsOwnNameWithAnError) {
    DotManager::Dot("no_such_row");
    EXPECT_EQ(Receivers("no_such_row"), "mt");
    // One error for the whole dispatch, although two services received the event.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "加载Dot数据失败， tableDot is null no_such_row"), 1);
}

TEST_F(DotDispatchTest, ATemplateRoutesANameThatHasNoRowOfItsOwn) {
    // The first name selects the receiving services, the second is the name they record.
    DotManager::DotTemplate("route_social", "made_up_name");
    EXPECT_EQ(Receivers("made_up_name"), "s");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "加载Dot数据失败， tableDot is null made_up_name"), 0);
}

TEST_F(DotDispatchTest, TheCallersParametersComeFirstAndGroupAndTypeLast) {
    auto group = DotFactory::GetParamGroup();
    group->SetInt("Position", 2).SetString("open_source", "lobby");
    DotManager::Dot("route_tracking", std::move(group));
    EXPECT_EQ(tracking->LastEvent("route_tracking")->params,
              (AnalyticsParams{{"Position", std::int64_t{2}},
                               {"open_source", std::string("lobby")},
                               {"GroupId", std::int64_t{3}},
                               {"TypeId", std::int64_t{5}}}));

    // A single parameter is placed the other way round from a group: GroupId and TypeId lead, and
    // the caller's Round comes last.
    auto param = DotFactory::GetParam();
    param->SetInt("Round", 4);
    DotManager::Dot("route_tracking", std::move(param));
    EXPECT_EQ(tracking->LastEvent("route_tracking")->params,
              (AnalyticsParams{
                  {"GroupId", std::int64_t{3}}, {"TypeId", std::int64_t{5}}, {"Round", std::int64_t{4}}}));
}

TEST_F(DotDispatchTest, EachServiceGetsIntegersInItsOwnForm) {
    auto param = DotFactory::GetParam();
    param->SetInt("count", 7);
    DotManager::Dot("route_all", std::move(param));
    const AnalyticsParams asText{
        {"GroupId", std::string("3")}, {"TypeId", std::string("5")}, {"count", std::string("7")}};
    const AnalyticsParams asNumber{
        {"GroupId", std::int64_t{3}}, {"TypeId", std::int64_t{5}}, {"count", std::int64_t{7}}};
    EXPECT_EQ(metrics->LastEvent("route_all")->params, asText);
    EXPECT_EQ(tracking->LastEvent("route_all")->params, asNumber);
    EXPECT_EQ(attribution->LastEvent("route_all")->params, asText);
    EXPECT_EQ(social->LastEvent("route_all")->params, asNumber);
}

TEST_F(DotDispatchTest, OnlyIntAndTextParametersReachTheServicesAndALaterKeyWins) {
    auto group = DotFactory::GetParamGroup();
    group->SetDouble("ratio", 0.5)
        .SetLong("big", 1LL << 40)
        .SetBoolean("flag", true)
        .SetInt("score", 1)
        .SetInt("score", 2);
    DotManager::Dot("route_all", std::move(group));
    for (FakeAnalyticsSdk* sdk : {metrics, tracking, attribution, social}) {
        const AnalyticsParams& params = sdk->LastEvent("route_all")->params;
        // Five values went in: ratio, big and flag are dropped and both scores share one entry,
        // which with GroupId and TypeId makes three. The assertion ends the test before the
        // indexing below could run past a shorter list.
        ASSERT_EQ(params.size(), 3u);
        EXPECT_EQ(params[0].key, "score");
        EXPECT_EQ(params[1].key, "GroupId");
        EXPECT_EQ(params[2].key, "TypeId");
    }
    EXPECT_EQ(tracking->LastEvent("route_all")->params[0].value, engine::AnalyticsValue(std::int64_t{2}));
}

TEST_F(DotDispatchTest, DispatchGivesItsParametersBackToThePools) {
    DotManager::Dot("route_all");  // warms the pools
    const int groups = DotFactory::paramGroupPool().countAll();
    const int params = DotFactory::dotParamPool().countAll();
    for (int i = 0; i < 20; ++i) {
        auto group = DotFactory::GetParamGroup();
        group->SetInt("a", i).SetString("b", "x");
        DotManager::Dot("route_all", std::move(group));
    }
    EXPECT_EQ(DotFactory::paramGroupPool().countActive(), 0);
    EXPECT_EQ(DotFactory::dotParamPool().countActive(), 0);
    // Groups are used one at a time, so the one from the warm-up has to serve all twenty rounds.
    EXPECT_EQ(DotFactory::paramGroupPool().countAll(), groups);
    // The warm-up passed no caller parameters, while each round holds two at once, so the pool may
    // grow by two. Without reuse it could grow by as many as 40.
    EXPECT_LE(DotFactory::dotParamPool().countAll(), params + 2);
}

TEST_F(DotDispatchTest, TheDispatchIsLoggedWithItsParameters) {
    auto param = DotFactory::GetParam();
    param->SetString("id", "3");
    DotManager::Dot("route_metrics", std::move(param));
    // Each pair is followed by two spaces, the last one included, and the match depends on them.
    EXPECT_EQ(log.Count("打点:route_metrics,参数：GroupId:3  TypeId:5  id:3  "), 1);
}

TEST(DotDefine, PatternsAreCompletedWithTheirNumber) {
    EXPECT_EQ(DotDefine::Format(DotDefine::login_D, 210), "login_210D");
    EXPECT_EQ(DotDefine::Format(DotDefine::dc_day_signin, 2), "dc_day2_signin");
    EXPECT_EQ(DotDefine::Format(DotDefine::ShowRvStr, 100), "showrv100");
    // This constant is a bare prefix, completed by appending the number instead of through Format.
    EXPECT_EQ(std::string(DotDefine::clicknoti) + "3", "clicknoti3");
}

}  // namespace
}  // namespace quell
