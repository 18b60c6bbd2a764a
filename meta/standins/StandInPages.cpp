/*
 * Registers the background page with a factory, first making sure that its base type UIPage is
 * registered.
 */
#include "meta/standins/StandInPages.h"

#include "engine/object/TypeRegistry.h"
#include "meta/standins/BGPanel.h"
#include "ui/framework/UIFrameworkTypes.h"

namespace quell {

void RegisterStandInPages() {
    auto& r = engine::TypeRegistry::Instance();
    if (!r.Get<UIPage>()) RegisterUIFrameworkTypes();
    r.Register<BGPanel>("BGPanel").Base<UIPage>().Factory();
}

}  // namespace quell
