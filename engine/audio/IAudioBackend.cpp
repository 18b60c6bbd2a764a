/*
 * Keeps the one current backend pointer and a silent fallback, so sources can call a backend at
 * any time.
 */
#include "engine/audio/IAudioBackend.h"

#include "engine/audio/SilentAudioBackend.h"

namespace engine {

namespace {

IAudioBackend*& Current() {
    static IAudioBackend* current = nullptr;
    return current;
}

// Never destroyed: sources that outlive static destruction may still stop their voices here.
SilentAudioBackend& StandIn() {
    static auto* standIn = new SilentAudioBackend();
    return *standIn;
}

}  // namespace

IAudioBackend::~IAudioBackend() {
    if (Current() == this) Current() = nullptr;
}

VoiceId IAudioBackend::NewVoiceId() {
    static VoiceId next = 0;
    // Counts from 1, since 0 means no voice.
    return ++next;
}

IAudioBackend* CurrentAudioBackend() {
    return Current();
}

void SetCurrentAudioBackend(IAudioBackend* backend) {
    if (backend == Current()) return;
    // Must precede the switch, while the outgoing backend is still the active one.
    ActiveAudioBackend().StopAll();
    Current() = backend;
}

IAudioBackend& ActiveAudioBackend() {
    return Current() ? *Current() : StandIn();
}

}  // namespace engine
