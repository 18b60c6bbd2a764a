/*
 * Plays clips as decoded chunks on SDL_mixer channels. Play decodes or reuses a chunk, takes a
 * free channel and records a voice under a new id; later calls go through Find, which drops voices
 * whose channel has ended or moved on. The mixer decides when a voice ends, while the position
 * comes from a clock fed with unscaled frame time. A loop that is turned off ends by a channel
 * expiry, which must be kept in step with pausing.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/app/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/Log.h"

namespace engine {

namespace {

constexpr int kFirstChannels = 16;
constexpr int kMaxChannels = 256;

// Guards the single mixer device: set once Open succeeds, cleared at the end of the destructor.
bool g_deviceOpen = false;

double Now() {
    return Time::unscaledTime();
}

int MixerVolume(const VoiceSettings& settings) {
    if (settings.mute) return 0;
    // Scales 0..1 to the mixer's 0..128, so 0.5 gives 64. Muting leaves the stored volume
    // untouched.
    return static_cast<int>(std::lround(std::clamp(settings.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

void MixerAudioBackend::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

Result<std::unique_ptr<MixerAudioBackend>> MixerAudioBackend::Open() {
    if (g_deviceOpen) return Error{"the sound device is already open"};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Error{SDL_GetError()};
    // Without the Ogg decoder, Ogg clips fail to decode later, each with its own log line.
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // The message is copied before the shutdown calls, which could replace it; then each
        // earlier step is undone.
        Error error{Mix_GetError()};
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return error;
    }
    g_deviceOpen = true;
    std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
    // Sized by the count the mixer really allocated, since channelCount() reads this vector. Owner
    // 0 means never used.
    backend->channelOwner_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannels)), 0);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    Log::Info("sound: {} device, {} Hz, {} channels", SDL_GetCurrentAudioDriver(), frequency, channels);
    return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
    Mix_HaltChannel(-1);
    voices_.clear();
    decoded_.clear();  // chunks go while the device they were converted for is still open
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_deviceOpen = false;
}

void MixerAudioBackend::Prepare(const std::shared_ptr<const AudioClip>& clip) {
    if (clip) Decode(clip);
}

Mix_Chunk* MixerAudioBackend::Decode(const std::shared_ptr<const AudioClip>& clip) {
    // Frees chunks of clips nobody holds. A voice shares ownership of its clip, so a chunk with a
    // live voice stays.
    std::erase_if(decoded_, [](const auto& entry) { return entry.second.clip.expired(); });
    // A cached null chunk is returned too, so a clip that failed to decode is neither retried nor
    // logged again.
    if (auto it = decoded_.find(clip->id()); it != decoded_.end()) return it->second.chunk.get();
    ChunkPtr chunk;
    if (clip->file().empty()) {
        Log::Error("sound: clip {} has no file to decode", clip->name());
    } else {
        chunk.reset(Mix_LoadWAV(clip->file().string().c_str()));
        if (!chunk) Log::Error("sound: cannot decode clip {}: {}", clip->name(), Mix_GetError());
    }
    Mix_Chunk* raw = chunk.get();
    decoded_[clip->id()] = Decoded{clip, std::move(chunk)};
    return raw;
}

// Returns a channel that is not playing, growing the set when all are busy, or -1 when it cannot
// grow. Growth doubles: 16, 32, 64, 128, 256.
int MixerAudioBackend::FreeChannel() {
    const int count = channelCount();
    for (int ch = 0; ch < count; ++ch) {
        // Paused channels also count as playing here, so a paused voice keeps its channel.
        if (Mix_Playing(ch)) continue;
        voices_.erase(channelOwner_[static_cast<std::size_t>(ch)]);  // its clip has ended
        return ch;
    }
    if (count >= kMaxChannels) return -1;
    const int grown = Mix_AllocateChannels(std::clamp(count * 2, kFirstChannels, kMaxChannels));
    channelOwner_.resize(static_cast<std::size_t>(grown), 0);
    // The first added channel has the old count as its index: growing from 16 to 32 returns 16.
    return grown > count ? count : -1;
}

VoiceId MixerAudioBackend::Play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) {
    if (!clip) return 0;
    Mix_Chunk* chunk = Decode(clip);
    if (!chunk) return 0;  // said when decoding failed
    const int channel = FreeChannel();
    if (channel < 0) {
        Log::Error("sound: all {} channels are busy; {} is not played", channelCount(), clip->name());
        return 0;
    }
    // The volume goes first so that the clip never starts louder than asked.
    Mix_Volume(channel, MixerVolume(settings));
    // The loop argument counts repeats: -1 repeats for ever, 0 plays once.
    if (Mix_PlayChannel(channel, chunk, settings.loop ? -1 : 0) < 0) {
        Log::Error("sound: cannot play {}: {}", clip->name(), Mix_GetError());
        return 0;
    }
    const VoiceId id = NewVoiceId();
    channelOwner_[static_cast<std::size_t>(channel)] = id;
    Voice& voice = voices_[id];
    voice.channel = channel;
    voice.clip = clip;
    voice.settings = settings;
    voice.looping = settings.loop;
    voice.clock.Start(Now());
    return id;
}

// Returns the live voice or null, erasing a stale entry on the way. The pointer is only good until
// that voice is erased.
MixerAudioBackend::Voice* MixerAudioBackend::Find(VoiceId id) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return nullptr;
    const int channel = it->second.channel;
    // Channels are reused, so a busy channel proves nothing unless this id still owns it.
    if (channelOwner_[static_cast<std::size_t>(channel)] != id || !Mix_Playing(channel)) {
        voices_.erase(it);
        return nullptr;
    }
    return &it->second;
}

void MixerAudioBackend::Stop(VoiceId id) {
    if (Voice* voice = Find(id)) {
        Mix_HaltChannel(voice->channel);
        voices_.erase(id);
    }
}

void MixerAudioBackend::Pause(VoiceId id) {
    Voice* voice = Find(id);
    if (!voice || voice->clock.paused()) return;
    // The mixer marks a pause with the tick count, so one in SDL's first millisecond would not hold.
    if (SDL_GetTicks() == 0) SDL_Delay(1);
    Mix_Pause(voice->channel);
    // An expiry runs on the wall clock, paused or not: hold it back until the voice resumes.
    if (voice->lastPass) Mix_ExpireChannel(voice->channel, 0);
    voice->clock.Pause(Now());
}

void MixerAudioBackend::Resume(VoiceId id) {
    Voice* voice = Find(id);
    if (!voice || !voice->clock.paused()) return;
    voice->clock.Resume(Now());
    Mix_Resume(voice->channel);
    // Pause removed the expiry, so it is set again from the time left in the pass.
    if (voice->lastPass) ArmLastPass(*voice);
}

void MixerAudioBackend::ArmLastPass(const Voice& voice) const {
    const double remaining = voice.clock.RemainingInPass(Now(), voice.clip->length());
    // Rounds up so the end is not cut: 1.2345 s becomes 1235 ms. At least 1, because 0 would
    // remove the expiry and let the chunk loop on.
    Mix_ExpireChannel(voice.channel, std::max(1, static_cast<int>(std::ceil(remaining * 1000.0))));
}

void MixerAudioBackend::Apply(VoiceId id, const VoiceSettings& settings) {
    Voice* voice = Find(id);
    if (!voice) return;
    Mix_Volume(voice->channel, MixerVolume(settings));
    voice->settings = settings;
    // A chunk started for a single pass cannot be made to loop here; only its volume and stored
    // settings change.
    if (!voice->looping) return;
    if (!settings.loop && !voice->lastPass) {
        voice->lastPass = true;
        // Reduces the elapsed time to the place in the current pass. With a 2 s clip 5 s in, it
        // becomes 1 s, leaving 1 s until the expiry.
        voice->clock.SetElapsed(Now(), voice->clock.Position(Now(), voice->clip->length(), true));
        // A paused voice gets its expiry from Resume instead.
        if (!voice->clock.paused()) ArmLastPass(*voice);
    } else if (settings.loop && voice->lastPass) {
        voice->lastPass = false;
        // The chunk was started as an endless loop, so removing the expiry is enough to keep it
        // going.
        Mix_ExpireChannel(voice->channel, 0);
    }
}

VoiceState MixerAudioBackend::State(VoiceId id) {
    const Voice* voice = Find(id);
    if (!voice) return VoiceState::Stopped;
    return voice->clock.paused() ? VoiceState::Paused : VoiceState::Playing;
}

double MixerAudioBackend::Position(VoiceId id) {
    const Voice* voice = Find(id);
    if (!voice) return 0.0;
    // In its last pass a voice is timed as a single play, although the mixer still holds a looping
    // chunk.
    return voice->clock.Position(Now(), voice->clip->length(), voice->looping && !voice->lastPass);
}

void MixerAudioBackend::StopAll() {
    Mix_HaltChannel(-1);
    // Owner entries may keep old ids: without an entry in voices_, Find returns null for them.
    voices_.clear();
}

}  // namespace engine
