#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/tables/TableItemDao.h"
#include "data/tables/TableShopDao.h"
#include "engine/object/Object.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/ui/input/InputScene.h"
#include "ui/shop/IItemIconProvider.h"
#include "ui/shop/IPurchaseService.h"
#include "ui/shop/ShopServices.h"

namespace quell::testing {

// A store that prices every product as "$" + its key and records each purchase started.
class FakeStore : public engine::Object, public IPurchaseService {
public:
    std::string GetProductPrice(std::string_view key) override { return "$" + std::string(key); }
    void BuyProduct(std::string_view key, std::string_view source) override {
        bought.emplace_back(std::string(key), std::string(source));
    }
    std::vector<std::pair<std::string, std::string>> bought;  // key, source
};

// The UI scene with the shipped shop and item tables loaded and the fake store in place.
class ShopScene : public InputScene {
protected:
    ShopScene() {
        shop.LoadData(*engine::Resources::LoadText("Tables/Shop"));
        shop.Register();
        items.LoadData(*engine::Resources::LoadText("Tables/Item"));
        items.Register();
        ShopServices::SetPurchaseService(engine::Ref<IPurchaseService>::FromInterface(&store, &store));
    }
    ~ShopScene() override { ShopServices::SetPurchaseService({}); }

    engine::Text* Label(const std::string& name, engine::GameObject* parent, std::string text = "-") {
        auto* label = Node(name, {0, 0}, {100, 40}, parent)->AddComponent<engine::Text>();
        label->SetText(std::move(text));
        label->SetRaycastTarget(false);
        return label;
    }
    // A button of 240 x 120 at `centre`, its price label "Text" under it.
    engine::Button* BuyButton(glm::vec2 centre, engine::GameObject* parent = nullptr) {
        engine::GameObject* go = Box("ButtonPurchase", centre, {240, 120}, parent);
        Label("Text", go);
        return go->AddComponent<engine::Button>();
    }

    TableShopDao shop;
    TableItemDao items;
    FakeStore store;
};

}  // namespace quell::testing
