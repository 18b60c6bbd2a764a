/*
 * Enters the home pages in the type registry, each with UIPage as its base and a factory that can
 * create it by name. What the pages build on is checked first and added if absent, so the function
 * also works when called on its own, outside the full game registration.
 */
#include "meta/HomePages.h"

#include "core/assets/TextureCollection.h"
#include "engine/object/TypeRegistry.h"
#include "engine/scene/SceneTypes.h"
#include "meta/dialogs/PrivacyPanel.h"
#include "meta/dialogs/RatePanel.h"
#include "meta/dialogs/WelcomeBackPanel.h"
#include "meta/lobby/LobbyPanel.h"
#include "meta/settings/SettingPanel.h"
#include "meta/shop/OfferPanel.h"
#include "meta/shop/ShopPanel.h"
#include "meta/skins/BGPanel.h"
#include "meta/skins/SkinPanel.h"
#include "meta/vip/VIPDailyRewardPanel.h"
#include "meta/wheel/DailyBonusPanel.h"
#include "meta/wheel/DailyBonusRewardPanel.h"
#include "ui/framework/UIFrameworkTypes.h"

namespace quell {

namespace {

// The extra template keyword is required because the type that Register returns depends on T;
// without it the compiler would read the angle bracket after Base as less-than.
template <class T>
void RegisterPage(const char* name) {
    engine::TypeRegistry::Instance().Register<T>(name).template Base<UIPage>().Factory();
}

}  // namespace

void RegisterHomePages() {
    if (!engine::TypeRegistry::Instance().Get<UIPage>()) RegisterUIFrameworkTypes();
    // Registered only if nothing else has done so. The folder is a property rather than a plain
    // field, so setting it goes through SetFolder.
    if (!engine::TypeRegistry::Instance().Get<TextureCollection>())
        engine::TypeRegistry::Instance()
            .Register<TextureCollection>("TextureCollection")
            .Base<engine::Component>()
            .Factory()
            .Property("folder", &TextureCollection::folder, &TextureCollection::SetFolder);
    // These strings are the names by which pages are looked up, so changing one means changing the
    // page table with it.
    RegisterPage<BGPanel>("BGPanel");
    RegisterPage<SkinPanel>("SkinPanel");
    RegisterPage<LobbyPanel>("LobbyPanel");
    RegisterPage<SettingPanel>("SettingPanel");
    RegisterPage<WelcomeBackPanel>("WelcomeBackPanel");
    RegisterPage<RatePanel>("RatePanel");
    RegisterPage<PrivacyPanel>("PrivacyPanel");
    RegisterPage<DailyBonusPanel>("DailyBonusPanel");
    RegisterPage<DailyBonusRewardPanel>("DailyBonusRewardPanel");
    RegisterPage<VIPDailyRewardPanel>("VIPDailyRewardPanel");
    RegisterPage<ShopPanel>("ShopPanel");
    RegisterPage<SpecialOfferPanel>("SpecialOfferPanel");
}

}  // namespace quell
