#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/audio/GameAudioSource.h"
#include "core/audio/IAudioSettings.h"
#include "core/events/Subscription.h"
#include "core/manager/Manager.h"
#include "core/manager/UpdateKinds.h"
#include "core/pool/ObjectPool.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Ref.h"
#include "engine/scene/GameObject.h"

namespace engine {
class AudioClip;
}

namespace quell {

class IVibrator;

// Plays the game's sound effects and music. Every playing clip has its own player, taken from a
// pool of copies of one template player under "AudioRoot" and returned when a one-shot clip has
// run its length. The music and sound switches decide what may be heard. Main thread only.
class AudioManager : public Manager<AudioManager>, public IUpdate {
public:
    AudioManager();
    ~AudioManager() override;

    // Where the switches come from (not owned; read at OnInit and followed on every change). Null
    // puts back the stand-in with everything on.
    void SetSettings(IAudioSettings* settings);
    // The device's vibration (not owned); without one Vibrate does nothing.
    void SetVibrator(IVibrator* vibrator) { vibrator_ = vibrator; }

    void OnInit() override;
    void OnReset() override;
    void OnDestroy() override;
    void OnUpdate(float deltaTime) override;

    // "AudioRoot" under the host component's object, holding the template player "AudioSource".
    void CreateTemplate();
    void CreateAudioPool();
    // A copy of the template player under "AudioRoot"; null without a template.
    std::unique_ptr<GameAudioSource> CreateAudioSource();
    void OnAudioGet(GameAudioSource* source);
    void OnAudioRelease(GameAudioSource* source);
    GameAudioSource* GetAudioSource();
    // Called by a player when it stops: back into the pool.
    void RemoveAudioSource(GameAudioSource* source);

    // Loaded once from "Audio/" + clipName; a missing clip is kept as none.
    std::shared_ptr<const engine::AudioClip> GetClip(const std::string& clipName);
    // A player running `clip`; no clip takes no player and gives null.
    GameAudioSource* Play(std::shared_ptr<const engine::AudioClip> clip, bool isLoop);
    // "sound_" + clipName once, only while sound is on.
    void PlaySound(std::string_view clipName);
    // "music_" + clipName, started even while music is off (then paused at once) so it can resume.
    void PlayMusic(std::string_view clipName, bool isLoop);

    bool EnableMusic() const { return enableMusic; }
    // Resumes, or pauses, every working player (effects included).
    void EnableMusic(bool value);
    bool EnableSound() const { return enableSound; }
    // Off stops every working effect; on changes no player.
    void EnableSound(bool value);

    // Once, when the vibration switch is on.
    void Vibrate();

    const std::vector<GameAudioSource*>& workingSources() const { return workingList; }
    const ObjectPool<GameAudioSource>* pool() const { return audioSoucesPool.get(); }
    engine::AudioSource* templateSource() const { return audioSourceTemplate.get(); }

private:
    template <class Fn>
    void WalkWorkingBackwards(Fn&& fn);
    void FollowSettings();
    // Drops the players, the pool and "AudioRoot" of an earlier initialisation.
    void Teardown();

    bool enableMusic = true;
    bool enableSound = true;
    std::map<std::string, std::shared_ptr<const engine::AudioClip>> clipDict;
    std::unique_ptr<ObjectPool<GameAudioSource>> audioSoucesPool;
    std::vector<GameAudioSource*> workingList;
    engine::Ref<engine::AudioSource> audioSourceTemplate;

    engine::Ref<engine::GameObject> audioRoot_;
    DefaultAudioSettings defaultSettings_;
    IAudioSettings* settings_ = &defaultSettings_;
    Subscription settingsChanged_;
    bool seenMusic_ = true;
    bool seenSound_ = true;
    IVibrator* vibrator_ = nullptr;
};

}  // namespace quell
