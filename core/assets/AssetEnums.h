#pragma once

#include <cstdint>

namespace quell {

// The kind of asset asked for. Passed along; the store finds the asset by its path alone.
enum class AssetType : std::int32_t {
    GameObject = 0,
    Material = 1,
    Audio = 2,
    Texture = 3,
    Sprite = 4,
    Atlas = 5,
    Text = 6,
    Bytes = 7,
    Font = 8,
    Other = 9,
    AnimationClip = 10,
    AnimatorController = 11,
    Shader = 12,
    Scene = 13,
    Error = 99,
};

// Only LoadFromFile and LoadFromFileAsync load anything; both deliver before they return.
enum class LoadType : std::int32_t {
    None = 0,
    LoadFromFile = 1,
    LoadFromFileAsync = 2,
    CacheDownLoad = 3,
    WWW = 4,
    WWWDecrypt = 5,
};

// Passed along; decides nothing.
enum class AssetsPoolType : std::int32_t {
    COMMON = 0,
    NORMAL = 1,
    STATIC = 2,
    ACTOR = 3,
    MODEL = 4,
    EFFECT = 5,
    UI = 6,
    AnimationClip = 7,
    TerrainData = 8,
    Audio = 9,
    BehaviorTree = 10,
    SIZE = 11,
};

// Passed along; decides nothing.
enum class AssetsLife : std::int32_t {
    None = 0,
    Auto = 1,
    Scene = 2,
    Role = 3,
    Account = 4,
    Forever = 5,
    SIZE = 6
};

// Passed along; decides nothing.
enum class AssetLoadPriority : std::int32_t {
    PreLoad = 0,
    SceneObject = 1,
    SceneObjectGrass = 2,
    SceneObjectRock = 3,
    SceneObjectTree = 4,
    SceneObjectBuilding = 5,
    Default = 5,
    Effect = 10,
    UI = 11,
    Model = 21,
    Terrain = 31,
    Scene = 41,
};

enum class FactoryType : std::int32_t {
    UIPanelFactory = 0,
    UIFactory = 1,
    GameFactory = 2,
    GameEditorFactory = 3
};

}  // namespace quell
