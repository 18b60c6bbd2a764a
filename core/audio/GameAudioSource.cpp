/*
 * Drives one engine sound player: Play works out when the clip ends, Tick compares that with the
 * game clock, and Stop silences the player and hands the wrapper back to AudioManager. The engine
 * player is looked up and tested for null on every use, so the timing and the hand-back still work
 * without one.
 */
#include "core/audio/GameAudioSource.h"

#include "core/audio/AudioManager.h"
#include "engine/app/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/Log.h"

namespace quell {

namespace {

float Now() {
    return static_cast<float>(engine::Time::time());
}

}  // namespace

GameAudioSource::GameAudioSource(engine::AudioSource* player) : source(player) {}

void GameAudioSource::Play(std::shared_ptr<const engine::AudioClip> clip, bool loop) {
    if (!clip) {
        engine::Log::Error("GameAudioSource: asked to play without a clip");
        return;
    }
    // A 2 second clip started at time 10 gets 12; Tick stops it on the first tick later than 12.
    nextTime = Now() + clip->length();
    isLoop = loop;
    if (engine::AudioSource* player = source.get()) {
        player->SetClip(std::move(clip));
        player->SetLoop(loop);
        player->Play();
    }
}

void GameAudioSource::Tick(float) {
    if (!isLoop && Now() > nextTime) Stop();
}

void GameAudioSource::Stop() {
    // A paused voice is stopped too, so that no idle player holds one.
    if (engine::AudioSource* player = source.get(); player && (player->isPlaying() || player->isPaused()))
        player->Stop();
    // Comes last, since the pool may lend this wrapper out again from here on.
    AudioManager::Instance().RemoveAudioSource(this);
}

void GameAudioSource::Pause() {
    if (engine::AudioSource* player = source.get(); player && player->isPlaying()) player->Pause();
}

void GameAudioSource::Resume() {
    if (engine::AudioSource* player = source.get()) player->UnPause();
}

}  // namespace quell
