// Server replies come from the network: any bytes must decode to a text or be refused, any text
// must parse to a status or be refused, and the success data must be read whole or refused, with
// every count inside its range.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "services/network/protocol/BodyCipher.h"
#include "services/network/protocol/ReplyRecords.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

void ReadReply(std::string_view content) {
    const quell::SCLoginData reply = quell::SCLoginData::Parse(content);
    if (reply.status != quell::SCLoginData::Status::Ok) Require(reply.code == -1);
    if (auto data = reply.ToSuccessData()) {
        Require(data->user.propUndo >= 0 && data->user.propHammer >= 0 && data->user.propMagnet >= 0 &&
                data->user.propNext >= 0 && data->user.guideStep >= 0 && data->user.round >= 0);
        Require(data->state.sequence >= 0);
    } else {
        Require(!data.error().message.empty());
    }
    (void)reply.ToFailData();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    constexpr std::string_view key = "pqzv#mwtrk81!!!x";
    if (std::optional<std::string> text = quell::DecryptBody(bytes, key)) {
        Require(text->size() <= size);
        ReadReply(*text);
    }
    const std::string_view plain(reinterpret_cast<const char*>(data), size);
    ReadReply(plain);
    // What the client sends, the server's side decodes back unchanged.
    Require(quell::DecryptBody(quell::EncryptBody(plain, key), key) == std::string(plain));
    return 0;
}
