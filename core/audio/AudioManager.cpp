/*
 * Plays clips through pooled players, each owning a copied scene object under a common root.
 * OnInit reads the settings, then builds the template and the pool that clones it, in that order.
 * PlaySound and PlayMusic fetch a cached clip and take a player, which the pool callbacks keep in
 * workingList while it is in use. OnUpdate and the two switches act on that list, whose entries
 * are raw pointers into the pool.
 */
#include "core/audio/AudioManager.h"

#include <algorithm>

#include "core/assets/AssetSystem.h"
#include "core/audio/IVibrator.h"
#include "core/scene/SceneUtils.h"
#include "core/ui/UGUITools.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/Log.h"
#include "engine/resources/TemplateClone.h"

namespace quell {

AudioManager::AudioManager() = default;
AudioManager::~AudioManager() = default;

void AudioManager::SetSettings(IAudioSettings* settings) {
    // Null selects the built-in defaults, so the other methods can use settings_ without a test.
    settings_ = settings ? settings : &defaultSettings_;
}

void AudioManager::OnInit() {
    ManagerBase::OnInit();
    // Lets OnInit run again: players and scene objects of an earlier run go before new ones are
    // built.
    Teardown();
    // The seen values record what the settings last said, apart from the switches in force. If
    // EnableMusic(false) is called directly while the settings say on, a later change to the sound
    // switch leaves the music off.
    enableMusic = seenMusic_ = settings_->enableMusic();
    enableSound = seenSound_ = settings_->enableSound();
    settingsChanged_ = settings_->SubscribeChanged([this] { FollowSettings(); });
    CreateTemplate();
    CreateAudioPool();
}

void AudioManager::OnReset() {
    ManagerBase::OnReset();
    settingsChanged_.Dispose();
    Teardown();
}

void AudioManager::OnDestroy() {
    settingsChanged_.Dispose();
    Teardown();
    // Clips are dropped only here; OnReset keeps them for the next OnInit.
    clipDict.clear();
    ManagerBase::OnDestroy();
}

void AudioManager::FollowSettings() {
    // Only a switch that changed in the settings is passed on.
    if (const bool music = settings_->enableMusic(); music != seenMusic_) {
        seenMusic_ = music;
        EnableMusic(music);
    }
    if (const bool sound = settings_->enableSound(); sound != seenSound_) {
        seenSound_ = sound;
        EnableSound(sound);
    }
}

// Players are stopped while the list still points at live objects. The list is cleared before the
// pool that owns its entries, and the root goes last.
void AudioManager::Teardown() {
    for (GameAudioSource* player : workingList)
        if (engine::AudioSource* source = player->source.get()) source->Stop();
    workingList.clear();
    audioSoucesPool.reset();
    if (engine::GameObject* root = audioRoot_.get()) engine::Destroy(root);
    audioRoot_.Reset();
    audioSourceTemplate.Reset();
}

void AudioManager::CreateTemplate() {
    engine::Component* host = main().get();
    engine::GameObject* root = host ? UGUITools::AddChild(&host->gameObject()) : nullptr;
    engine::GameObject* player = root ? UGUITools::AddChild(root) : nullptr;
    if (!player) {
        engine::Log::Error("AudioManager: no root component to put \"AudioRoot\" under; no sound will play");
        return;
    }
    root->SetName("AudioRoot");
    player->SetName("AudioSource");
    audioRoot_ = root;
    audioSourceTemplate = player->AddComponent<engine::AudioSource>();
}

void AudioManager::CreateAudioPool() {
    workingList.clear();
    audioSoucesPool = std::make_unique<ObjectPool<GameAudioSource>>(
        [this](GameAudioSource* source) { OnAudioGet(source); },
        [this](GameAudioSource* source) { OnAudioRelease(source); }, [this] { return CreateAudioSource(); },
        // A shed player takes its scene object with it.
        [](GameAudioSource* source) {
            if (engine::AudioSource* player = source->source.get()) engine::Destroy(&player->gameObject());
        },
        true);
}

std::unique_ptr<GameAudioSource> AudioManager::CreateAudioSource() {
    engine::AudioSource* original = audioSourceTemplate.get();
    // The template's parent is "AudioRoot"; copies are placed beside the template so that
    // destroying the root takes them along.
    if (!original || !original->gameObject().parent()) return nullptr;
    engine::GameObject& parent = *original->gameObject().parent();
    engine::GameObject* copy = engine::Instantiate(original->gameObject(), parent);
    if (!copy) return nullptr;
    SceneUtils::Reset(copy, true, true, nullptr);
    return std::make_unique<GameAudioSource>(SceneUtils::RequireComponent<engine::AudioSource>(copy));
}

void AudioManager::OnAudioGet(GameAudioSource* source) {
    workingList.push_back(source);
}

void AudioManager::OnAudioRelease(GameAudioSource* source) {
    if (auto it = std::find(workingList.begin(), workingList.end(), source); it != workingList.end())
        workingList.erase(it);
}

GameAudioSource* AudioManager::GetAudioSource() {
    return audioSoucesPool ? audioSoucesPool->Get() : nullptr;
}

void AudioManager::RemoveAudioSource(GameAudioSource* source) {
    if (audioSoucesPool) audioSoucesPool->Release(source);
}

std::shared_ptr<const engine::AudioClip> AudioManager::GetClip(const std::string& clipName) {
    if (auto it = clipDict.find(clipName); it != clipDict.end()) return it->second;
    auto clip = AssetSystem::Instance().LoadAudio(clipName);
    // Whatever the load returned is kept, a null included, so a name is loaded once until the
    // cache is cleared.
    clipDict.emplace(clipName, clip);
    return clip;
}

GameAudioSource* AudioManager::Play(std::shared_ptr<const engine::AudioClip> clip, bool isLoop) {
    // Tested before a player is taken, so a missing clip does not occupy one.
    if (!clip) return nullptr;
    GameAudioSource* player = GetAudioSource();
    if (player) player->Play(std::move(clip), isLoop);
    return player;
}

void AudioManager::PlaySound(std::string_view clipName) {
    // Effects that are switched off are neither loaded nor remembered; turning sound on later does
    // not play them.
    if (!enableSound) return;
    if (GameAudioSource* player = Play(GetClip("sound_" + std::string(clipName)), false))
        player->isSound = true;
}

void AudioManager::PlayMusic(std::string_view clipName, bool isLoop) {
    GameAudioSource* player = Play(GetClip("music_" + std::string(clipName)), isLoop);
    if (!player) return;
    player->isSound = false;
    // Music is started even when switched off and then paused, so that EnableMusic(true) has a
    // player to resume.
    if (!enableMusic) player->Pause();
}

template <class Fn>
void AudioManager::WalkWorkingBackwards(Fn&& fn) {
    // Backwards, because a player that stops leaves the list during the walk.
    for (std::size_t i = workingList.size(); i-- > 0;) {
        // One call may remove several players, so the index is checked again. If the list shrinks
        // from 3 to 1 at index 2, index 1 is skipped and index 0 is still visited.
        if (i < workingList.size()) fn(workingList[i]);
    }
}

void AudioManager::EnableMusic(bool value) {
    enableMusic = value;
    WalkWorkingBackwards([value](GameAudioSource* player) {
        if (value) {
            player->Resume();
        } else {
            player->Pause();
        }
    });
}

void AudioManager::EnableSound(bool value) {
    enableSound = value;
    // Switching on needs no walk, because the effects were stopped and not paused.
    if (value) return;
    WalkWorkingBackwards([](GameAudioSource* player) {
        if (player->isSound) player->Stop();
    });
}

void AudioManager::OnUpdate(float deltaTime) {
    WalkWorkingBackwards([deltaTime](GameAudioSource* player) { player->Tick(deltaTime); });
}

void AudioManager::Vibrate() {
    if (settings_->enableVibration() && vibrator_) vibrator_->Vibrate();
}

}  // namespace quell
