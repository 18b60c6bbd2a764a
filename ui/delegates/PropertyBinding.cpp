#include "ui/delegates/PropertyBinding.h"

namespace quell {

namespace {

PropertyReference& Ensure(std::unique_ptr<PropertyReference>& ref) {
    if (!ref) ref = std::make_unique<PropertyReference>();
    return *ref;
}

}  // namespace

void PropertyBinding::Start() {
    UpdateTarget();
    if (update == UpdateCondition::OnStart) SetEnabled(false);
}

void PropertyBinding::Update() {
    if (update == UpdateCondition::OnUpdate) UpdateTarget();
}

void PropertyBinding::LateUpdate() {
    if (update == UpdateCondition::OnLateUpdate) UpdateTarget();
}

void PropertyBinding::UpdateTarget() {
    if (!source || !target || !source->isValid() || !target->isValid()) return;
    switch (direction) {
        case Direction::SourceUpdatesTarget:
            target->Set(source->Get());
            break;
        case Direction::TargetUpdatesSource:
            source->Set(target->Get());
            break;
        case Direction::BiDirectional: {
            if (source->GetPropertyType() != target->GetPropertyType()) return;
            engine::Value current = source->Get();
            if (mLastValue.IsNone() || !(mLastValue == current)) {
                mLastValue = current;
                target->Set(current);
                return;
            }
            current = target->Get();
            if (!(current == mLastValue)) {
                mLastValue = current;
                source->Set(current);
            }
            break;
        }
    }
}

engine::Ref<engine::Component> PropertyBinding::sourceComponent() const {
    return source ? engine::Ref<engine::Component>(source->target()) : nullptr;
}

void PropertyBinding::SetSourceComponent(engine::Ref<engine::Component> component) {
    Ensure(source).SetTarget(component.get());
}

std::string PropertyBinding::sourceName() const {
    return source ? source->name() : std::string();
}

void PropertyBinding::SetSourceName(std::string name) {
    Ensure(source).SetName(std::move(name));
}

engine::Ref<engine::Component> PropertyBinding::targetComponent() const {
    return target ? engine::Ref<engine::Component>(target->target()) : nullptr;
}

void PropertyBinding::SetTargetComponent(engine::Ref<engine::Component> component) {
    Ensure(target).SetTarget(component.get());
}

std::string PropertyBinding::targetName() const {
    return target ? target->name() : std::string();
}

void PropertyBinding::SetTargetName(std::string name) {
    Ensure(target).SetName(std::move(name));
}

}  // namespace quell
