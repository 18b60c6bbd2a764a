/*
 * Checks the message protocol piece by piece: the request address, the JSON form of a batch, the
 * body cipher and the reading of replies. A reply is read in two stages: Parse turns the text into
 * a status and a code, and ToSuccessData then turns its `data` into typed records or an error that
 * names what is wrong. The address test uses the network fixture because it needs a server address
 * and a known time; the others work on plain values.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/storage/Xxtea.h"
#include "services/network/protocol/BaseMessage.h"
#include "services/network/protocol/BodyCipher.h"
#include "services/network/protocol/MsgDefine.h"
#include "services/network/protocol/ReplyRecords.h"
#include "tests/services/network/NetworkFixture.h"

namespace quell {
namespace {

using testing::NetworkFixture;
using Protocol = NetworkFixture;

TEST_F(Protocol, TheQueryHoldsTimeVersionAndResourceOnceEach) {
    CommonPostMessage message;
    const std::string first = message.GetUrl();
    // Asking twice shows that the form fields are set anew and not appended: the address stays the
    // same and `mForms` still holds three entries. The time goes out in whole seconds, so 1999 ms
    // would be sent as 1.
    const std::string second = message.GetUrl();
    const std::string expected = server.BaseUrl() +
                                 "/api/messages?ts=" + std::to_string(kStartMillis / 1000) +
                                 "&version=0.0.1&resource=1";
    EXPECT_EQ(first, expected);
    EXPECT_EQ(second, expected);
    EXPECT_EQ(message.mForms.size(), 3u);
    EXPECT_EQ(BaseMessage::JoinParams({}), "");
}

TEST(MessagePart, ContentsLeaveNoGapForAnAbsentRecordAndTypesComeFromTheId) {
    MessagePart part{0, MsgDefine::USER_ACCOUNT_BINDING, 1700000000, nullptr, nullptr};
    EXPECT_EQ(part.GetContents().dump(), "[0,31100,1700000000]");
    auto bind = std::make_shared<CSFacebookBindData>();
    bind->facebook = "fb1";
    bind->accessToken = "at";
    // Only `extra` is set, and it moves up to the fourth place. A null written for the absent
    // payload would shift it to the fifth.
    part.extra = bind;
    EXPECT_EQ(part.GetContents().dump(), R"([0,31100,1700000000,{"facebook":"fb1","accessToken":"at"}])");
    // In these ids the first digit is the type: 21100 gives 2, 31100 gives 3 and 42100 gives 4.
    EXPECT_EQ(MessagePart::GetMessageType(MsgDefine::USER_ACCOUNT_LOGIN), 2);
    EXPECT_EQ(MessagePart::GetMessageType(MsgDefine::USER_ACCOUNT_BINDING), 3);
    EXPECT_EQ(MessagePart::GetMessageType(MsgDefine::USER_INFO_UPDATE), 4);

    // A batch is an array of part arrays. Texts left unset still go out as empty strings, so the
    // record keeps all its keys, in a fixed order.
    CommonPostMessage batch;
    auto login = std::make_shared<CSTouristLoginData>();
    login->device = "d";
    login->timezone = -3;
    batch.messageParts.push_back(MessagePart{0, MsgDefine::USER_ACCOUNT_LOGIN, 5, login, nullptr});
    EXPECT_EQ(batch.GetData(),
              R"([[0,21100,5,{"device":"d","country":"","language":"","os":"","model":"","timezone":-3}]])");
}

TEST(BodyCipher, RoundTripsAnyTextInWholeWordsAndRefusesWhatDoesNotDecode) {
    const std::string key = "pqzv#mwtrk81!!!x";
    // The short texts have zero to five bytes and so cross the border of a four-byte word. The
    // Chinese one has several bytes per character, which shows that lengths are counted in bytes.
    const std::vector<std::string> texts = {
        "", "a", "abc", "abcd", "abcde", "[[0,21100,1]]", "防沉迷返回值", std::string(1000, 'z')};
    for (const std::string& text : texts) {
        const std::vector<std::uint8_t> cipher = EncryptBody(text, key);
        // An empty text is found at position 0 of anything, so the search below only makes sense
        // when there is text.
        if (!text.empty()) {
            EXPECT_EQ(cipher.size() % 4, 0u);
            // Even the one-byte text "a" takes at least two words of cipher.
            EXPECT_GE(cipher.size(), 8u);
            EXPECT_EQ(std::string(cipher.begin(), cipher.end()).find(text), std::string::npos);
        }
        EXPECT_EQ(DecryptBody(cipher, key), text);
        if (!text.empty()) {
            // A wrong key may give no text at all or a different one; both are unequal to `text`,
            // so either outcome passes.
            EXPECT_NE(DecryptBody(cipher, "another key....."), text);
        }
    }
    // Not the published cipher: the server's constants differ.
    EXPECT_NE(EncryptBody("abcd", key), XxteaEncrypt(std::vector<std::uint8_t>{'a', 'b', 'c', 'd'}, key));

    // The fixed seed gives the same noise on every run, so a failure can be repeated.
    std::mt19937 random(7);
    int decoded = 0;
    for (int i = 0; i < 200; ++i) {
        // Lengths run from 4 to 67 bytes, so whole and broken words both occur.
        std::vector<std::uint8_t> noise(4 + random() % 64);
        for (auto& b : noise) b = static_cast<std::uint8_t>(random());
        if (std::optional<std::string> text = DecryptBody(noise, key)) {
            ++decoded;
            // Noise may decode by chance. That is allowed as long as the reply parser does not
            // then take the result for a reply with a code.
            EXPECT_NE(SCLoginData::Parse(*text).status, SCLoginData::Status::Ok);
        }
    }
    EXPECT_LT(decoded, 200);
    EXPECT_FALSE(DecryptBody(std::vector<std::uint8_t>{1, 2, 3}, key));
}

TEST(ReplyRecords, ReadTheCodeAsANumberOrADecimalText) {
    struct Case {
        std::string content;
        SCLoginData::Status status;
        int code;
    };
    // The code stays -1 unless the status is Ok, yet a real code may be negative too, as -5 shows,
    // so callers must go by the status. A text has to be a number to its last character, which is
    // why "200 " is refused, and 99999999999 does not fit an int. The last two entries are
    // well-formed JSON, refused for their depth and their size.
    const std::vector<Case> cases = {
        {R"({"code":200})", SCLoginData::Status::Ok, 200},
        {R"({"code":"200"})", SCLoginData::Status::Ok, 200},
        {R"({"code":"611","data":1})", SCLoginData::Status::Ok, 611},
        {R"({"code":-5})", SCLoginData::Status::Ok, -5},
        {R"({"data":{}})", SCLoginData::Status::NoCode, -1},
        {R"({"code":"abc"})", SCLoginData::Status::BadCode, -1},
        {R"({"code":"200 "})", SCLoginData::Status::BadCode, -1},
        {R"({"code":2.5})", SCLoginData::Status::BadCode, -1},
        {R"({"code":99999999999})", SCLoginData::Status::BadCode, -1},
        {R"({"code":null})", SCLoginData::Status::BadCode, -1},
        {R"([200])", SCLoginData::Status::NotJson, -1},
        {R"({"code":200)", SCLoginData::Status::NotJson, -1},
        {"", SCLoginData::Status::NotJson, -1},
        {R"({"code":200,"data":)" + std::string(100, '[') + std::string(100, ']') + "}",
         SCLoginData::Status::NotJson, -1},
        {R"({"code":200,"pad":")" + std::string(SCLoginData::kMaxContentBytes, 'x') + "\"}",
         SCLoginData::Status::NotJson, -1},
    };
    for (const Case& c : cases) {
        const SCLoginData reply = SCLoginData::Parse(c.content);
        // Only the first 60 characters are shown, since one case is longer than
        // `kMaxContentBytes`.
        EXPECT_EQ(reply.status, c.status) << c.content.substr(0, 60);
        EXPECT_EQ(reply.code, c.code) << c.content.substr(0, 60);
    }
    EXPECT_TRUE(JsonNestingWithin(R"({"a":"[[[[[[[["})", 2)) << "brackets inside texts do not count";
}

// Complete, valid records that the cases below splice into replies. The clamping test searches
// this text for exact pieces, so its spelling and spacing matter.
const std::string kUser =
    R"({"id":"p7","round":12,"wheelNum":1,"propUndo":2,"propHammer":3,"propMagnet":4,"propNext":5,)"
    R"("guideStep":4,"achievementScore":900,"timeLogin":1700000000,"timeFirst":1690000000})";
const std::string kState = R"({"sequence":9,"commit":[0,55],"create":[],"ts":1710000000,"binded":""})";

TEST(ReplyRecords, SuccessDataIsReadWholeOrRefusedWithAReason) {
    const SCLoginData good = SCLoginData::Parse(R"({"code":200,"data":{"user":)" + kUser + R"(,"state":)" +
                                                kState + R"(,"firstBind":true}})");
    engine::Result<SuccessData> data = good.ToSuccessData();
    ASSERT_TRUE(data) << data.error().message;
    EXPECT_EQ(data->user.id, "p7");
    EXPECT_EQ(data->user.propNext, 5);
    EXPECT_EQ(data->state.sequence, 9);
    EXPECT_EQ(data->state.commit, (std::vector<std::int64_t>{0, 55}));
    EXPECT_TRUE(data->firstBind);
    EXPECT_TRUE(data->clamped.empty());

    struct Case {
        std::string data;
        std::string why;
    };
    // Each piece is glued on right after `{"code":200`, hence the leading comma, and the loop adds
    // the last brace. Reading stops at the first problem: the user with the numeric id has no
    // `round` either, but the id is what gets reported.
    const std::vector<Case> refused = {
        {"", "the reply has no data"},
        {R"(,"data":[1])", "data is not an object"},
        {R"(,"data":{"state":)" + kState + "}", "data.user is missing"},
        {R"(,"data":{"user":)" + kUser + "}", "data.state is missing"},
        {R"(,"data":{"user":{"id":7},"state":)" + kState + "}", "user.id is not a text"},
        {R"(,"data":{"user":{"id":"p"},"state":)" + kState + "}", "round is missing"},
        {R"(,"data":{"user":)" + kUser + R"(,"state":{"sequence":"9","ts":1}})",
         "sequence is not a whole number"},
        {R"(,"data":{"user":)" + kUser + R"(,"state":{"sequence":9,"ts":1,"commit":"x"}})",
         "state.commit is not an array"},
        {R"(,"data":{"user":)" + kUser + R"(,"state":)" + kState + R"(,"firstBind":1})",
         "data.firstBind is not true or false"},
    };
    for (const Case& c : refused) {
        engine::Result<SuccessData> refusal =
            SCLoginData::Parse(R"({"code":200)" + c.data + "}").ToSuccessData();
        ASSERT_FALSE(refusal) << c.data;
        EXPECT_EQ(refusal.error().message, c.why) << c.data;
    }

    std::string huge = kUser;
    // The counts 12 and 13 are the lengths of the replaced pieces, digit included, so the comma
    // after each value stays and the JSON remains valid.
    huge.replace(huge.find("\"propUndo\":2"), 12, "\"propUndo\":-4");
    huge.replace(huge.find("\"guideStep\":4"), 13, "\"guideStep\":18446744073709551615");
    engine::Result<SuccessData> clamped =
        SCLoginData::Parse(R"({"code":200,"data":{"user":)" + huge + R"(,"state":)" + kState + "}}")
            .ToSuccessData();
    ASSERT_TRUE(clamped) << clamped.error().message;
    EXPECT_EQ(clamped->user.propUndo, 0);
    // The value sent is the largest unsigned 64-bit number. Read as signed it would be -1 and end
    // up at 0, so 1000 shows that it was taken as too large. `clamped` keeps each value as it was
    // sent.
    EXPECT_EQ(clamped->user.guideStep, 1000);
    EXPECT_EQ(clamped->clamped, (std::vector<std::string>{"propUndo=-4", "guideStep=18446744073709551615"}));
}

}  // namespace
}  // namespace quell
