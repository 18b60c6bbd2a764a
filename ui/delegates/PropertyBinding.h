#pragma once

#include <memory>
#include <string>

#include "engine/object/Value.h"
#include "engine/scene/Component.h"
#include "ui/delegates/PropertyReference.h"

namespace quell {

// Copies a value between two component properties named by text, one way or both, at start or
// every frame.
class PropertyBinding : public engine::Component {
public:
    // The engine has no fixed physics step: a binding set to OnFixedUpdate copies at start only.
    enum class UpdateCondition { OnStart = 0, OnUpdate = 1, OnLateUpdate = 2, OnFixedUpdate = 3 };
    enum class Direction { SourceUpdatesTarget = 0, TargetUpdatesSource = 1, BiDirectional = 2 };

    std::unique_ptr<PropertyReference> source;
    std::unique_ptr<PropertyReference> target;
    Direction direction = Direction::SourceUpdatesTarget;
    UpdateCondition update = UpdateCondition::OnUpdate;
    bool editMode = true;

    void UpdateTarget();

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    // The two ends as templates write them: a component and a property name each.
    engine::Ref<engine::Component> sourceComponent() const;
    void SetSourceComponent(engine::Ref<engine::Component> component);
    std::string sourceName() const;
    void SetSourceName(std::string name);
    engine::Ref<engine::Component> targetComponent() const;
    void SetTargetComponent(engine::Ref<engine::Component> component);
    std::string targetName() const;
    void SetTargetName(std::string name);

private:
    engine::Value mLastValue;
};

}  // namespace quell
