/*
 * Loads the board's templates, sprites, atlases, sounds, animator controllers, flight curves and
 * materials through the game's own loaders, and checks them against names and shapes spelled out
 * here. The BoardContent tests register the game's component types once, build a template into an
 * object tree that the test owns, and look up nodes and components in it. The other tests build no
 * tree and ask the loaders directly by path. Because the expected names are literal, renaming a
 * node or key in the content has to be matched in these lists.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/audio/AudioConst.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Renderer.h"
#include "engine/audio/AudioClip.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Template.h"
#include "engine/resources/TemplateClone.h"
#include "engine/resources/TemplateLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Shader.h"
#include "game/board/ComboItem.h"
#include "game/board/HandItem.h"
#include "game/board/MachineSkin.h"
#include "game/board/SlotPanel.h"
#include "game/board/SpriteGetter.h"
#include "game/machine/MachineParam.h"
#include "game/startup/GameTypes.h"
#include "ui/framework/UIMono.h"
#include "ui/look/UIAtlasImage.h"

namespace quell {
namespace {

// The board's templates, as the code loads them.
constexpr std::string_view kBoardTemplates[] = {
    "UI/MachinePanelX",
    "UI/SlotPanel/SlotPanel_MainGameX",
    "Effects/DiceGlowEffect",
    "Effects/MagnetEffect",
};

// Gives null when the template cannot be loaded, so callers check the result before using it. The
// caller owns the tree: node and component pointers taken from it are good only while the returned
// pointer lives.
std::unique_ptr<engine::GameObject> Instantiate(std::string_view path) {
    auto original = engine::Resources::LoadTemplate(path);
    return original ? original->Instantiate() : nullptr;
}

// A set drops order and repeats, so comparing two of them finds missing and extra keys but not a
// key listed twice.
std::set<std::string> Keys(const UIMono& mono) {
    return {mono.keyList.begin(), mono.keyList.end()};
}

// Templates hold game components such as SlotPanel and HandItem, so their types are registered
// before the first test builds a tree. Registration runs once for the suite, not once per test.
class BoardContent : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterGameTypes(); }
};

// Validation and building are checked apart: the first reports what is wrong inside the template,
// the second that a tree really comes out of it.
TEST_F(BoardContent, EveryBoardTemplateLoadsWithoutProblems) {
    for (std::string_view path : kBoardTemplates) {
        SCOPED_TRACE(std::string(path));
        std::string problems;
        // The problems are joined into one text so that a failure prints the whole list at once
        // instead of stopping at the first entry.
        for (const auto& p : engine::ValidateTemplate(path)) problems += p.ToString() + "\n";
        EXPECT_TRUE(problems.empty()) << problems;
        EXPECT_TRUE(Instantiate(path));
    }
}

// Every picture a board template names exists: a missing file would draw nothing, silently.
TEST_F(BoardContent, EveryPictureTheTemplatesNameExists) {
    // The paths are read from the built components rather than from the template's text, so they
    // are the ones the components really hold after loading.
    for (std::string_view path : kBoardTemplates) {
        auto root = Instantiate(path);
        // A fatal check: the loops below read through root. It ends the whole test, so templates
        // later in the list are not looked at after such a failure.
        ASSERT_TRUE(root) << path;
        for (const engine::Image* image : root->GetComponentsInChildren<engine::Image>(true)) {
            // An empty path names no picture, so there is nothing to look up. The same holds for
            // the renderers below.
            if (image->spritePath().empty()) continue;
            EXPECT_TRUE(engine::Resources::LoadSprite(image->spritePath()))
                << path << ": " << image->gameObject().name() << " names " << image->spritePath();
        }
        for (const engine::Renderer* renderer : root->GetComponentsInChildren<engine::Renderer>(true)) {
            if (renderer->spritePath().empty()) continue;
            EXPECT_TRUE(engine::Resources::LoadSprite(renderer->spritePath()))
                << path << ": " << renderer->gameObject().name() << " names " << renderer->spritePath();
        }
        // Atlas images are checked by atlas, not by single sprite: the atlas they name must load
        // with at least one entry.
        for (const UIAtlasImage* atlas : root->GetComponentsInChildren<UIAtlasImage>(true))
            EXPECT_FALSE(engine::Resources::LoadAtlas("Atlas/" + atlas->atlasName()).empty())
                << path << ": " << atlas->gameObject().name() << " names the atlas " << atlas->atlasName();
    }
}

// The board page's node names are its contract with the page's view.
TEST_F(BoardContent, TheBoardPageBindsEveryNodeOfItsView) {
    // The comparison below is exact in both directions and in letter case. A key added to the page
    // without an entry here fails just as a dropped one does, and spellings such as "limitTime" or
    // "HartScore" must stay as the page has them.
    const std::set<std::string> expected = {"Button_Setting",   "Slot",
                                            "DiceLayer",        "AnimLayer",
                                            "DicePool",         "Hand",
                                            "HandGizmos",       "FakeSlot",
                                            "TxtScore",         "TxtTarget",
                                            "NextRoot",         "RayMask",
                                            "Diamond",          "HeatEffect",
                                            "SmokePuffs",       "SmokePuffs1",
                                            "SmokePuffs2",      "HartScore",
                                            "HartTail",         "GemLightEffect",
                                            "MachineGuideMask", "GuideHoles",
                                            "ComboRoot",        "SpawnerRectTrans",
                                            "PropsRectTrans",   "RewardBox",
                                            "ComboGem",         "FullEffect",
                                            "ComboFull",        "FullTail",
                                            "FullScore",        "FullLightEffect",
                                            "SlotPanelRoot",    "EffectRoot",
                                            "limitTime",        "LimitTimeRoot",
                                            "ComboLimit",       "NormalScore",
                                            "GemHalo",          "ScoreTail",
                                            "ScoreTail1",       "ScoreTail2",
                                            "GiftSlider",       "CurrentScoreSlider",
                                            "TopScore",         "CollectRoot",
                                            "EmojiEffect",      "EmojiTail",
                                            "TextCollect",      "TargetIcon",
                                            "OverMaxUI",        "ButtonBox",
                                            "CgBoxTip",         "ChainAndIceImage",
                                            "TextSave",         "SaveChainDiceRoot"};
    auto page = Instantiate("UI/MachinePanelX");
    ASSERT_TRUE(page);
    const UIMono* mono = page->GetComponent<UIMono>();
    ASSERT_TRUE(mono);
    EXPECT_EQ(Keys(*mono), expected);
    for (const std::string& key : mono->keyList) {
        const engine::Object* value = mono->GetValueByKey(key);
        // A key can be listed while nothing is bound to it. That is fatal here because the code
        // below reads through the value.
        ASSERT_TRUE(value) << key;
        // The value is the node of that name, or a component on it.
        const auto* node = dynamic_cast<const engine::GameObject*>(value);
        // A component is traced back to the node it sits on, so both kinds of value can be
        // compared by node name.
        if (!node) node = &dynamic_cast<const engine::Component*>(value)->gameObject();
        // This catches a key bound to the wrong node, which the null check above would let
        // through.
        EXPECT_EQ(node->name(), key);
    }
}

// The score jobs ask for combo levels 1 to at least 6.
TEST_F(BoardContent, TheBoardPageHoldsComboLabelsForSixLevelsBesideGemAndFull) {
    auto page = Instantiate("UI/MachinePanelX");
    ASSERT_TRUE(page);
    // The search for labels starts at this node, so a ComboItem placed elsewhere on the page does
    // not add to the count.
    const engine::GameObject* root = page->Find("ComboRoot", true);
    ASSERT_TRUE(root);
    int levels = 0;
    for (const ComboItem* label : root->GetComponentsInChildren<ComboItem>(true)) {
        const std::string& name = label->gameObject().name();
        // Each label needs both parts, the gem and full labels included, which is why this check
        // comes before they are left out of the count.
        EXPECT_TRUE(label->canvasGroup && label->text) << name;
        // Only the labels for numbered levels count. Six of them beside ComboGem and ComboFull
        // make eight labels found, and levels ends at 6.
        if (name != "ComboGem" && name != "ComboFull") ++levels;
    }
    // A lower bound, so more levels may be added to the page without touching this test.
    EXPECT_GE(levels, 6);
    // These two are looked up by path, so they have to sit below ComboRoot and not just somewhere
    // on the page.
    EXPECT_TRUE(page->Find("ComboRoot/ComboGem") && page->Find("ComboRoot/ComboFull"));
}

// A skinnable picture whose sprite is missing from a skin atlas keeps the old skin's look.
TEST_F(BoardContent, BothFrameSkinsHoldEverySpriteThePageAsksFor) {
    auto page = Instantiate("UI/MachinePanelX");
    ASSERT_TRUE(page);
    const auto skins = page->GetComponentsInChildren<MachineSkin>(true);
    // Without this check a page with no skin components would pass, since the loop below would
    // have nothing to look at.
    EXPECT_FALSE(skins.empty());
    // The sprite name is the same in both atlases and only the atlas part of the path changes, so
    // each component leads to two lookups.
    for (const MachineSkin* skin : skins)
        for (const char* atlas : {"MachineSkin1", "MachineSkin2"})
            EXPECT_TRUE(engine::Resources::LoadSprite(std::string("Atlas/") + atlas + "/" + skin->spriteName))
                << skin->gameObject().name() << ": " << atlas << "/" << skin->spriteName;
}

TEST_F(BoardContent, TheHandHasItsDiceRootShadowsAndStartPoints) {
    auto page = Instantiate("UI/MachinePanelX");
    ASSERT_TRUE(page);
    // The hand is found by its component, not by its node name. Everything below hangs on it, so a
    // missing one ends the test.
    const HandItem* hand = page->GetComponentInChildren<HandItem>(true);
    ASSERT_TRUE(hand);
    EXPECT_TRUE(hand->gameObject().FindChild("DiceRoot"));
    EXPECT_TRUE(hand->gizmos);
    // Two shadows and two start points match the largest piece, a pair. The size alone would also
    // accept null entries, so each entry is checked after it.
    ASSERT_EQ(hand->Shadows.size(), 2u);
    for (const auto& shadow : hand->Shadows) EXPECT_TRUE(shadow);
    ASSERT_EQ(hand->startTransforms.size(), 2u);
    for (const auto& start : hand->startTransforms) EXPECT_TRUE(start);
    // Both names are handed to the loader as they are, without an atlas prefix, so they must be
    // whole resource paths.
    for (const std::string& sprite : {hand->DiceShadow, hand->EmojiShadow})
        EXPECT_TRUE(engine::Resources::LoadSprite(sprite)) << sprite;
}

TEST_F(BoardContent, TheMainBoardLayoutHasTwentyFiveSlotsAndADieTemplate) {
    auto layout = Instantiate("UI/SlotPanel/SlotPanel_MainGameX");
    ASSERT_TRUE(layout);
    const SlotPanel* panel = layout->GetComponent<SlotPanel>();
    ASSERT_TRUE(panel);
    // The row and column counts have to agree with the slots really present: 5 times 5 gives the
    // 25 children asserted below.
    EXPECT_EQ(panel->row, 5);
    EXPECT_EQ(panel->col, 5);
    EXPECT_FLOAT_EQ(panel->DiceWidth, 146.0f);
    EXPECT_FLOAT_EQ(panel->DiceHeight, 146.0f);
    EXPECT_TRUE(panel->ImgBoardBG && panel->diceTemplate && panel->slotLayer);
    const engine::GameObject* slotLayer = layout->Find("SlotLayer", true);
    ASSERT_TRUE(slotLayer);
    // The panel's own reference must be the very node found by name. Otherwise the slots counted
    // below might not be the ones the panel works with.
    EXPECT_EQ(&panel->slotLayer->gameObject(), slotLayer);
    ASSERT_EQ(slotLayer->children().size(), 25u);
    // Every slot has to carry exactly these keys, so one slot edited apart from the others shows
    // up, with its name given by the trace.
    const std::set<std::string> slotKeys = {"TxtTest", "ImgSkin", "RedFlush", "Mask"};
    for (const auto& slot : slotLayer->children()) {
        SCOPED_TRACE(slot->name());
        EXPECT_TRUE(slot->activeSelf());
        const UIMono* mono = slot->GetComponent<UIMono>();
        ASSERT_TRUE(mono);
        EXPECT_EQ(Keys(*mono), slotKeys);
        // The key comparison looks at names only. A key may be there with nothing bound to it, so
        // the values are checked on their own.
        for (const auto& value : mono->valueList) EXPECT_TRUE(value);
    }
    // The die that new dice are modelled on lives in the same layout, so its node and keys are
    // checked here along with the slots.
    const engine::GameObject* die = layout->Find("DiceItem", true);
    ASSERT_TRUE(die);
    const UIMono* mono = die->GetComponent<UIMono>();
    ASSERT_TRUE(mono);
    // Exact match again, so "TetTest" and the lower-case "ice" and "chain" are part of the
    // contract as spelled.
    EXPECT_EQ(Keys(*mono), (std::set<std::string>{"ImgDice", "EffectRoot", "TetTest", "Mask", "Anim",
                                                  "ColorEffect", "ice", "chain", "ChainDie", "IceBroke"}));
    for (const auto& value : mono->valueList) EXPECT_TRUE(value);
}

// The preview dice arrive in "NextRoot" with whatever local place they had on the hand; the
// template alone decides where they are drawn. Stale places as seen in play: below the box, and a
// pair's second die above the label.
TEST_F(BoardContent, TheNextPreviewDrawsASingleDieAndAPairInsideItsBoxWhereTheHandTakesThem) {
    // Two templates are needed: the preview box comes from the page and the die's size from the
    // slot layout. Both trees must live to the end of the test, because area and die point into
    // them.
    auto page = Instantiate("UI/MachinePanelX");
    auto layout = Instantiate("UI/SlotPanel/SlotPanel_MainGameX");
    ASSERT_TRUE(page && layout);
    const engine::GameObject* area = page->Find("NextArea", true);
    const engine::GameObject* die = layout->Find("DiceItem", true);
    ASSERT_TRUE(area && die && area->FindChild("NextRoot"));
    // The size is read from the die template instead of being written here, so the fit is tested
    // against the die as it is.
    const glm::vec2 dieSize = die->rectTransform()->rect().size();

    // The number of stale places also sets the number of dice: one entry makes a single, two make
    // a pair.
    struct Case {
        const char* name;
        std::vector<glm::vec3> stale;
    };
    const Case cases[] = {
        {"single", {{0, -156, 0}}},
        {"pair", {{0, 0, 0}, {-78, 156, 0}}},
        {"pair on one place", {{0, 0, 0}, {0, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene and a new copy of the box for each case keep dice of an earlier case out of
        // the layout. The original area stays unchanged and serves as the reference further down.
        engine::Scene scene;
        engine::GameObject* box = scene.AddRoot(engine::Instantiate(*area));
        engine::GameObject* root = box->FindChild("NextRoot");
        std::vector<engine::RectTransform*> dice;
        for (const glm::vec3& place : c.stale) {
            engine::GameObject* d = scene.CreateObject("Dice", root, true);
            d->rectTransform()->SetSizeDelta(dieSize);
            // The stale place is set before the layout runs, so a layout that left it alone would
            // fail the checks below.
            d->rectTransform()->SetLocalPosition(place);
            dice.push_back(d->rectTransform());
        }
        // The corners are read straight after this, without a frame in between, so the layout has
        // to be forced now.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*root->rectTransform());

        const auto boxCorners = box->rectTransform()->GetWorldCorners();
        std::vector<std::array<glm::vec3, 4>> drawn;
        for (const engine::RectTransform* d : dice) {
            const auto corners = d->GetWorldCorners();
            // Corner 0 is taken as the lower left and corner 2 as the upper right. The 0.01 allows
            // for float rounding when a die exactly touches the edge.
            EXPECT_GE(corners[0].x, boxCorners[0].x - 0.01f);
            EXPECT_GE(corners[0].y, boxCorners[0].y - 0.01f);
            EXPECT_LE(corners[2].x, boxCorners[2].x + 0.01f);
            EXPECT_LE(corners[2].y, boxCorners[2].y + 0.01f);
            drawn.push_back(corners);
        }
        // Centred in the box as a group, and a pair's dice side by side, not on top of each other.
        const float left = drawn.front()[0].x, right = drawn.back()[2].x;
        // The group's middle lies halfway between the first die's left edge and the last die's
        // right edge. For a single, front and back are the same die, so one formula serves both
        // cases.
        EXPECT_NEAR((left + right) / 2, (boxCorners[0].x + boxCorners[2].x) / 2, 0.5f);
        EXPECT_NEAR((drawn.front()[0].y + drawn.front()[2].y) / 2, (boxCorners[0].y + boxCorners[2].y) / 2,
                    0.5f);
        // Touching edges are allowed, overlap is not. This also fixes the order: die 0 is drawn to
        // the left of die 1.
        if (drawn.size() == 2) {
            EXPECT_LE(drawn[0][2].x, drawn[1][0].x + 0.01f);
        }
        // The hand's new dice fly in from the preview: die i starts where preview die i is drawn.
        const auto centre = [](const std::array<glm::vec3, 4>& corners) {
            // The midpoint of two opposite corners is the centre of the rectangle.
            return (corners[0] + corners[2]) / 2.0f;
        };
        // The start points belong to the page while the drawn dice belong to the copied box in its
        // own scene. Measuring each from the centre of its own box cancels the difference between
        // the two places.
        const glm::vec3 pageBox = centre(area->rectTransform()->GetWorldCorners());
        // The size test in the condition makes the loop run only for a pair. With a single die it
        // ends before the first pass.
        for (std::size_t i = 0; drawn.size() == 2 && i < drawn.size(); ++i) {
            const engine::GameObject* start =
                page->Find("SpawnerRectTrans/Hand/StartPos" + std::to_string(i), true);
            ASSERT_TRUE(start);
            const glm::vec3 offset = start->transform().position() - pageBox;
            const glm::vec3 expected = centre(drawn[i]) - centre(boxCorners);
            EXPECT_NEAR(offset.x, expected.x, 1.0f) << "die " << i;
            EXPECT_NEAR(offset.y, expected.y, 1.0f) << "die " << i;
        }
    }
}

// Every face the sprite getter can name, in every mode, skin, style and state, is in its atlas.
TEST(DiceAtlases, EverySpriteTheGetterCanNameExists) {
    struct Mode {
        GameType type;
        std::vector<int> values;
    };
    // These give 6 + 12 + 7 = 25 values. With two states each for frozen, grey and digits, three
    // skins and three emoji settings, that is 25 * 72 = 1800 lookups.
    const std::vector<Mode> modes = {
        {GameType::MainGame, {1, 2, 3, 4, 5, 6}},
        {GameType::Mini_OverMax, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {GameType::Mini_Collect, {1, 2, 3, 4, 5, 6, 99}},
    };
    int checked = 0;
    for (const Mode& mode : modes)
        for (int value : mode.values)
            for (bool frozen : {false, true})
                for (bool grey : {false, true})
                    for (bool digits : {false, true})
                        for (int skin : {1, 2, 3})
                            for (int emoji : {0, 1, 2}) {
                                // The getter chooses the atlas as well as the name, so a face is
                                // looked for only in the atlas the game would ask. Combinations
                                // that lead to the same sprite are just looked up again.
                                const SpriteName where = SpriteGetter::DiceSpriteName(
                                    value, mode.type, frozen, grey, digits, skin, emoji);
                                ++checked;
                                EXPECT_TRUE(
                                    engine::Resources::LoadSprite("Atlas/" + where.atlas + "/" + where.name))
                                    << where.atlas << "/" << where.name;
                            }
    // Shows that the nested loops really ran: one empty list among them would otherwise pass
    // without a single lookup.
    EXPECT_GT(checked, 0);
}

// Six lookups, two backgrounds in each of three atlases. These paths are written out here and do
// not go through SpriteGetter.
TEST(DiceAtlases, EverySkinHasTheSlotAndBoardBackgrounds) {
    for (const char* atlas : {"Dice1", "Dice2", "Dice3"})
        for (const char* name : {"Dice_bg", "Dice_middleBg"})
            EXPECT_TRUE(engine::Resources::LoadSprite(std::string("Atlas/") + atlas + "/" + name))
                << atlas << "/" << name;
}

TEST(BoardSounds, EverySoundTheCodeNamesExists) {
    // The list uses the constants, so a changed value is followed by itself, but a newly added
    // constant is covered only once it is entered here.
    const std::string_view sounds[] = {AudioConst::CLICK,
                                       AudioConst::COLLECT_REWARDS,
                                       AudioConst::COUNT_DOWN,
                                       AudioConst::DICE_ADJUST,
                                       AudioConst::DICE_DIAMOND_FINISH,
                                       AudioConst::DICE_DIAMOND_ON,
                                       AudioConst::DICE_DIAMOND_ON1,
                                       AudioConst::DICE_DIAMOND_ON2,
                                       AudioConst::DICE_MERGE1,
                                       AudioConst::DICE_MERGE2,
                                       AudioConst::DICE_MERGE3,
                                       AudioConst::DICE_MERGE4,
                                       AudioConst::DICE_DROP,
                                       AudioConst::HAMMER,
                                       AudioConst::MAGNET,
                                       AudioConst::NEXT_SCORE,
                                       AudioConst::REACHED_SCORE,
                                       AudioConst::SPIN_WHEEL,
                                       AudioConst::UNDO,
                                       AudioConst::GAMEOVER,
                                       AudioConst::OPEN_BOX,
                                       AudioConst::CHALLENGES_WIN};
    for (std::string_view name : sounds) {
        // The constants hold just the last part of the file name. Sounds get the prefix "sound_"
        // and the background track below gets "music_".
        const std::string path = "Audio/sound_" + std::string(name);
        EXPECT_TRUE(engine::Resources::LoadAudioClip(path)) << path;
    }
    // The start-up music plays as a loop; a clip of a blip would repeat as a tick.
    const auto music = engine::Resources::LoadAudioClip("Audio/music_" + std::string(AudioConst::BACKGROUND));
    // Fatal, because the length is read through the pointer next.
    ASSERT_TRUE(music);
    EXPECT_GT(music->length(), 3.0f);
}

TEST(BoardAnimations, TheBoardsAnimatorsHaveTheStatesAndTriggersTheCodeSets) {
    struct Case {
        const char* controller;
        // Either list may be empty: the reward box is checked for a state and for no trigger.
        std::vector<const char*> triggers;
        std::vector<const char*> states;
    };
    const Case cases[] = {
        {"UI/SlotPanel/DiceItem", {"Shake"}, {"Shake"}},
        {"UI/MachinePanelX/RewardBox", {}, {"BoxAwake"}},
        {"UI/MachinePanelX/GuideHand", {"Click", "Put"}, {"Click", "Put"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.controller);
        auto controller = engine::LoadAnimatorController(c.controller);
        ASSERT_TRUE(controller);
        for (const char* trigger : c.triggers) {
            const int index = controller->FindParameter(trigger);
            // A negative index means the parameter was not found. This is fatal because the index
            // is used on the parameter list right after.
            ASSERT_GE(index, 0) << trigger;
            // The name alone is not enough: a parameter of another type under the same name must
            // fail too.
            EXPECT_EQ(controller->parameters()[static_cast<std::size_t>(index)].type,
                      engine::AnimatorControllerParameterType::Trigger);
        }
        // The states are searched in layer 0 only, so there has to be one before it is indexed.
        ASSERT_FALSE(controller->layers().empty());
        for (const char* state : c.states) EXPECT_GE(controller->layers()[0].FindState(state), 0) << state;
    }
}

TEST(BoardParameters, TheFlightParametersLoadWithTheirCurvesAndDurations) {
    const MachineParam param = MachineParam::Load();
    EXPECT_GT(param.ScoreFlyParam.Duration, 0.0f);
    EXPECT_GT(param.GemFlyParam.Duration, 0.0f);
    // Both curves must start at 0 and end at 1 within 1e-4. Between the ends the shape is left
    // free.
    for (const AnimationParam* set : {&param.ScoreFlyParam, &param.GemFlyParam}) {
        EXPECT_NEAR(set->AnimationCurve.Evaluate(0.0f), 0.0f, 1e-4f);
        EXPECT_NEAR(set->AnimationCurve.Evaluate(1.0f), 1.0f, 1e-4f);
    }
}

TEST(BoardMaterials, EachMaterialNamesAShaderTheRendererKnows) {
    for (const char* name : {"BrightnessMat", "LightFlowMat"}) {
        auto text = engine::Resources::LoadText(std::string("Effects/Materials/") + name);
        ASSERT_TRUE(text) << name;
        // Malformed text makes parse throw, and a missing or non-string "shader" makes the next
        // line throw. GoogleTest reports either as a failure of this test.
        const nlohmann::json j = nlohmann::json::parse(*text);
        EXPECT_TRUE(engine::Shader::Find(j.at("shader").get<std::string>())) << name;
    }
}

}  // namespace
}  // namespace quell
