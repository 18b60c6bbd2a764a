/*
 * Adds the loading overlay and three sample pages to the type registry as constructible UIPage
 * types, once the page framework's own types have been registered.
 */
#include "ui/loading/LoadingTypes.h"

#include "engine/object/TypeRegistry.h"
#include "ui/framework/UIFrameworkTypes.h"
#include "ui/loading/UILoading.h"
#include "ui/loading/UITest1.h"
#include "ui/loading/UITestAlphaPage.h"

namespace quell {

void RegisterLoadingTypes() {
    RegisterUIFrameworkTypes();
    auto& r = engine::TypeRegistry::Instance();
    r.Register<UILoading>("UILoading").Base<UIPage>().Factory();
    r.Register<UITest1>("UITest1").Base<UIPage>().Factory();
    r.Register<UITest2>("UITest2").Base<UIPage>().Factory();
    r.Register<UITest3>("UITest3").Base<UIPage>().Factory();
}

}  // namespace quell
