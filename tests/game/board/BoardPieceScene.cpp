/*
 * Builds a small board from code, without loading a layout template. The constructor sets up the
 * services, creates the page and makes a slot for each cell, with matching nodes on the dice and
 * animation layers, then hands them to the page's grid. MakeSlot and MakeDice build node trees,
 * bind them by key and let the page wrap them in items. PlaceOnBoard later moves a die from the
 * board root to a cell.
 */
#include "tests/game/board/BoardPieceScene.h"

#include <glm/vec2.hpp>

#include "core/async/AsyncProcessorManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/DiceItem.h"
#include "game/board/SlotItem.h"
#include "game/startup/GameTypes.h"
#include "ui/effects/UGUIColorEffect.h"
#include "ui/framework/UIMono.h"
#include "ui/look/UIAtlasImage.h"

namespace quell::testing {

namespace {

// Both the size of a cell and the step between cells, so neighbours touch without a gap.
constexpr float kCell = 146.0f;

// One idle state and the Shake trigger that a merge sets; no transition uses the trigger.
constexpr const char* kDiceAnim = R"({ "parameters": [ { "name": "Shake", "type": "trigger" } ],
  "layers": [ { "name": "Base Layer", "defaultState": "Idle", "states": [ { "name": "Idle" } ] } ] })";

engine::GameObject* Child(engine::Scene& scene, engine::GameObject* parent, const char* name, float size) {
    engine::GameObject* node = scene.CreateObject(name, parent, true);
    node->rectTransform()->SetSizeDelta(glm::vec2(size));
    return node;
}

// The two lists run in parallel: entry i of one belongs to entry i of the other, so they must grow
// together.
void Bind(UIMono* mono, const char* key, engine::Object* value) {
    mono->keyList.emplace_back(key);
    mono->valueList.emplace_back(value);
}

}  // namespace

// The die is hidden and recorded, not destroyed, so a test can still inspect it.
void FakeBoardPage::RemoveDice(DiceItem* diceItem) {
    removed.push_back(diceItem);
    diceItem->SetActive(false);
}

BoardPieceScene::BoardPieceScene(int rows, int cols) {
    RegisterGameTypes();
    AsyncProcessorManager::Install(*app);
    tweens.AttachTo(*app);
    boardRoot = scene().CreateObject("Board", nullptr, true);
    auto* mono = boardRoot->AddComponent<UIMono>();
    page = UIItem::CreateItem<FakeBoardPage>(mono, {});
    engine::GameObject* slotLayer = Child(scene(), boardRoot, "SlotLayer", 0.0f);
    diceLayer = Child(scene(), boardRoot, "DiceLayer", 0.0f);
    animLayer = Child(scene(), boardRoot, "AnimLayer", 0.0f);

    // Filled row by row in the same order as `slots`: cell (r, c) is at r * cols + c, so (1, 0) on
    // a 2 x 2 board is index 2.
    std::vector<GameGraphic::Node> diceNodes, animNodes;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            SlotItem* slot = MakeSlot(r, c);
            // MakeSlot leaves the slot under the board root; it moves to its layer before it is
            // positioned.
            slot->transform()->SetParent(slotLayer->rectTransform(), false);
            // Columns run along x and rows along positive y: cell (1, 0) is at (0, 146).
            const glm::vec3 at(static_cast<float>(c) * kCell, static_cast<float>(r) * kCell, 0.0f);
            slot->transform()->SetLocalPosition(at);
            slots.push_back(slot);
            for (auto [layer, list] : {std::pair{diceLayer, &diceNodes}, std::pair{animLayer, &animNodes}}) {
                engine::GameObject* cell = Child(scene(), layer, "FakeSlot", kCell);
                // Copies the slot's world position, so the slot must already be in place. A die
                // centred on this node then lies exactly over the slot.
                cell->transform().SetPosition(slot->transform()->position());
                list->emplace_back(cell->rectTransform());
            }
        }
    page->graphic.Init(rows, cols, slots);
    page->graphic.InitLayers(GameGraphic::Node(animLayer->rectTransform()), diceNodes, animNodes);
}

BoardPieceScene::~BoardPieceScene() {
    // Members are destroyed after this body, so without the reset the page and its items would
    // outlive the scheduler released next.
    page.reset();
    AsyncProcessorManager::Release();
}

SlotItem* BoardPieceScene::MakeSlot(int row, int col) {
    engine::GameObject* root = Child(scene(), boardRoot, "Slot", kCell);
    auto* mono = root->AddComponent<UIMono>();
    mono->uiType = UIType::ITEM;
    engine::GameObject* label = Child(scene(), root, "TxtTest", 10.0f);
    Bind(mono, "TxtTest", label->AddComponent<engine::Text>());
    engine::GameObject* skin = Child(scene(), root, "ImgSkin", kCell);
    // The node carries a plain Image as well, but the key is bound to the atlas component.
    skin->AddComponent<engine::Image>();
    Bind(mono, "ImgSkin", skin->AddComponent<UIAtlasImage>());
    engine::GameObject* flush = Child(scene(), root, "RedFlush", kCell);
    Bind(mono, "RedFlush", flush->AddComponent<engine::Image>());
    // The flush starts hidden, while the other slot nodes stay active.
    flush->SetActive(false);
    Bind(mono, "Mask", Child(scene(), root, "Mask", kCell));
    auto* slot = page->AddItemInstance<SlotItem>(root, false);
    slot->row = row;
    slot->col = col;
    return slot;
}

DiceItem* BoardPieceScene::MakeDice() {
    engine::GameObject* root = Child(scene(), boardRoot, "Dice", kCell);
    auto* mono = root->AddComponent<UIMono>();
    mono->uiType = UIType::ITEM;
    engine::GameObject* face = Child(scene(), root, "ImgDice", kCell);
    // ImgDice and ColorEffect are two components of the same face node.
    Bind(mono, "ImgDice", face->AddComponent<engine::Image>());
    Bind(mono, "ColorEffect", face->AddComponent<UGUIColorEffect>());
    Bind(mono, "EffectRoot", Child(scene(), root, "EffectRoot", kCell));
    Bind(mono, "TetTest", Child(scene(), root, "TetTest", 10.0f)->AddComponent<engine::Text>());
    Bind(mono, "Mask", Child(scene(), root, "Mask", kCell));
    auto* anim = Child(scene(), root, "Anim", kCell)->AddComponent<engine::Animator>();
    anim->SetRuntimeAnimatorController(engine::ParseAnimatorController(kDiceAnim, "DiceAnim").value());
    Bind(mono, "Anim", anim);
    // Overlays start hidden, so a new die shows none of them, and are bound as game objects rather
    // than components.
    for (const char* overlay : {"ice", "chain", "ChainDie", "IceBroke"}) {
        engine::GameObject* node = Child(scene(), root, overlay, kCell);
        node->SetActive(false);
        Bind(mono, overlay, node);
    }
    return page->AddItemInstance<DiceItem>(root, false);
}

// Cell and number are stored on the die first, because AddDiceItem is given nothing but the die.
void BoardPieceScene::PlaceOnBoard(DiceItem* dice, int row, int col, int number) {
    dice->row = row;
    dice->col = col;
    dice->number = number;
    dice->transform()->SetParent(page->graphic.GetDiceLayerItem(row, col).get(), false);
    dice->transform()->SetLocalPosition(glm::vec3(0.0f));
    page->graphic.AddDiceItem(dice);
}

engine::GameObject* BoardPieceScene::Node(DiceItem* dice, const std::string& path) const {
    return dice->gameObject()->Find(path);
}

// Tests the node's own switch, so a node under an inactive parent can still count as shown. A path
// that finds nothing gives false, just like a hidden node.
bool BoardPieceScene::Shown(DiceItem* dice, const std::string& path) const {
    engine::GameObject* node = Node(dice, path);
    return node && node->activeSelf();
}

}  // namespace quell::testing
