#include <cstring>

#include <gtest/gtest.h>

#include "engine/audio/AudioClipInfoReader.h"
#include "engine/resources/Resources.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;
using quell::testing::CapturedLog;

void PutLE(Bytes& out, std::uint64_t v, int n) {
    for (int i = 0; i < n; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void PutText(Bytes& out, const char* text, std::size_t n) {
    out.insert(out.end(), text, text + n);
}

Bytes PcmWav(int rate, int channels, int frames) {
    const int blockAlign = channels * 2;
    const int dataSize = frames * blockAlign;
    Bytes out;
    PutText(out, "RIFF", 4);
    PutLE(out, 36 + static_cast<std::uint64_t>(dataSize), 4);
    PutText(out, "WAVEfmt ", 8);
    PutLE(out, 16, 4);
    PutLE(out, 1, 2);  // PCM
    PutLE(out, static_cast<std::uint64_t>(channels), 2);
    PutLE(out, static_cast<std::uint64_t>(rate), 4);
    PutLE(out, static_cast<std::uint64_t>(rate * blockAlign), 4);
    PutLE(out, static_cast<std::uint64_t>(blockAlign), 2);
    PutLE(out, 16, 2);
    PutText(out, "data", 4);
    PutLE(out, static_cast<std::uint64_t>(dataSize), 4);
    out.resize(out.size() + static_cast<std::size_t>(dataSize), 0);
    return out;
}

// One Ogg page holding `payload` as a single packet (no CRC: the reader does not check it).
void PutOggPage(Bytes& out, std::uint64_t granule, std::uint32_t serial, const Bytes& payload) {
    PutText(out, "OggS", 4);
    out.push_back(0);  // version
    out.push_back(0);  // flags
    PutLE(out, granule, 8);
    PutLE(out, serial, 4);
    PutLE(out, 0, 4);  // sequence
    PutLE(out, 0, 4);  // CRC
    std::size_t left = payload.size();
    Bytes lacing;
    do {
        lacing.push_back(static_cast<std::uint8_t>(std::min<std::size_t>(left, 255)));
        left -= lacing.back();
    } while (lacing.back() == 255);
    out.push_back(static_cast<std::uint8_t>(lacing.size()));
    out.insert(out.end(), lacing.begin(), lacing.end());
    out.insert(out.end(), payload.begin(), payload.end());
}

Bytes VorbisIdentification(int channels, std::uint32_t rate) {
    Bytes p;
    PutText(p, "\x01vorbis", 7);
    PutLE(p, 0, 4);  // version
    p.push_back(static_cast<std::uint8_t>(channels));
    PutLE(p, rate, 4);
    for (int i = 0; i < 3; ++i) PutLE(p, 0, 4);  // bitrates
    p.push_back(0xb8);
    p.push_back(1);
    return p;
}

Bytes OggVorbis(int channels, std::uint32_t rate, std::vector<std::uint64_t> granules) {
    Bytes out;
    PutOggPage(out, 0, 7, VorbisIdentification(channels, rate));
    for (std::uint64_t g : granules) PutOggPage(out, g, 7, Bytes(300, 0x55));
    return out;
}

TEST(AudioClipInfoReader, ReadsFormatAndLengthOfWavAndOggVorbis) {
    Bytes truncatedOgg = OggVorbis(1, 22050, {1000, 2000});
    truncatedOgg.resize(truncatedOgg.size() - 10);  // the last page is cut: the one before counts
    Bytes otherStream = OggVorbis(2, 48000, {4800});
    PutOggPage(otherStream, 999999, 8, Bytes(10, 0));  // a page of another stream is not ours
    struct Case {
        const char* what;
        Bytes bytes;
        AudioClipInfo expected;
    } cases[] = {
        {"mono WAV", PcmWav(8000, 1, 800), {8000, 1, 800}},
        {"stereo WAV", PcmWav(44100, 2, 441), {44100, 2, 441}},
        {"empty WAV", PcmWav(22050, 1, 0), {22050, 1, 0}},
        {"Ogg Vorbis", OggVorbis(2, 48000, {48000, 96000}), {48000, 2, 96000}},
        {"Ogg page without granule", OggVorbis(2, 48000, {4800, ~std::uint64_t{0}}), {48000, 2, 4800}},
        {"truncated Ogg", truncatedOgg, {22050, 1, 1000}},
        {"two Ogg streams", otherStream, {48000, 2, 4800}},
    };
    for (const Case& c : cases) {
        Result<AudioClipInfo> info = ReadAudioClipInfo(c.bytes);
        ASSERT_TRUE(info) << c.what << ": " << info.error().message;
        EXPECT_EQ(info->frequency, c.expected.frequency) << c.what;
        EXPECT_EQ(info->channels, c.expected.channels) << c.what;
        EXPECT_EQ(info->samples, c.expected.samples) << c.what;
    }
}

TEST(AudioClipInfoReader, RefusesWhatItCannotTimeAndSaysWhy) {
    Bytes opus;
    Bytes opusHead;
    PutText(opusHead, "OpusHead", 8);
    opusHead.resize(19, 1);
    PutOggPage(opus, 0, 1, opusHead);
    PutOggPage(opus, 48000, 1, Bytes(20, 0));
    Bytes riffOnly = PcmWav(8000, 1, 10);
    riffOnly.resize(12);
    Bytes badHeader = PcmWav(8000, 1, 10);
    std::memcpy(badHeader.data() + 12, "junk", 4);  // no fmt chunk where one must be
    struct Case {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"nothing", {}},
        {"text", {'h', 'e', 'l', 'l', 'o'}},
        {"RIFF header only", riffOnly},
        {"WAV without fmt", badHeader},
        {"Ogg Opus", opus},
        {"Ogg header page only", OggVorbis(2, 44100, {})},
        {"Vorbis with rate 0", OggVorbis(2, 0, {100})},
        {"Vorbis with no channels", OggVorbis(0, 44100, {100})},
    };
    for (const Case& c : cases) {
        Result<AudioClipInfo> info = ReadAudioClipInfo(c.bytes);
        ASSERT_FALSE(info) << c.what;
        EXPECT_FALSE(info.error().message.empty()) << c.what;
    }
}

TEST(AudioClipInfoReader, EveryCutOfAValidFileIsReadSafely) {
    for (const Bytes& whole : {PcmWav(8000, 2, 50), OggVorbis(2, 44100, {100, 200, 300})}) {
        const Result<AudioClipInfo> full = ReadAudioClipInfo(whole);
        ASSERT_TRUE(full) << full.error().message;
        for (std::size_t n = 0; n <= whole.size(); ++n) {
            const Result<AudioClipInfo> cut = ReadAudioClipInfo(std::span(whole.data(), n));
            if (!cut) {
                EXPECT_FALSE(cut.error().message.empty()) << "a refusal says why, at " << n << " bytes";
                continue;
            }
            // What a cut file is read as is never more than the whole file holds.
            EXPECT_EQ(cut->channels, full->channels) << n << " bytes";
            EXPECT_EQ(cut->frequency, full->frequency) << n << " bytes";
            EXPECT_LE(cut->samples, full->samples) << n << " bytes";
        }
    }
}

TEST(AudioClipLoading, LoadsTheTestClipOnceAndKnowsItsLength) {
    CapturedLog log;
    auto clip = Resources::LoadAudioClip("Test/Audio/sine_100ms");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "sine_100ms");
    EXPECT_EQ(clip->resourcePath(), "Test/Audio/sine_100ms");
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->samples(), 2205);
    EXPECT_NEAR(clip->length(), 0.1f, 1e-6);
    EXPECT_EQ(Resources::LoadAudioClip("Test/Audio/sine_100ms"), clip);
    EXPECT_TRUE(log.lines.empty());
}

TEST(AudioClipLoading, AMissingClipIsNullAndLeftToTheCallerToReport) {
    CapturedLog log;
    EXPECT_EQ(Resources::LoadAudioClip("Test/Audio/missing"), nullptr);
    EXPECT_EQ(Resources::LoadAudioClip("../Test/Audio/sine_100ms"), nullptr);
    EXPECT_TRUE(log.lines.empty());
}

TEST(AudioClipLoading, UnloadingDropsClipsNobodyHolds) {
    std::weak_ptr<const AudioClip> weak = Resources::LoadAudioClip("Test/Audio/sine_100ms");
    Resources::UnloadUnused();
    EXPECT_TRUE(weak.expired());

    auto held = Resources::LoadAudioClip("Test/Audio/sine_100ms");
    Resources::UnloadUnused();
    EXPECT_EQ(Resources::LoadAudioClip("Test/Audio/sine_100ms"), held);
}

}  // namespace
}  // namespace engine
