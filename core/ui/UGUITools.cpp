#include "core/ui/UGUITools.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/random/SharedRandom.h"
#include "core/tools/OrvelToolsScene.h"
#include "engine/app/Application.h"
#include "engine/resources/Template.h"
#include "engine/resources/TemplateClone.h"
#include "engine/scene/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"

namespace quell {

namespace {

void NeutralPoseUnder(engine::GameObject& child, const engine::GameObject& parent) {
    OrvelToolsScene::ResetTransform(&child);
    child.SetLayer(parent.layer());
}

void SetLayerBelow(engine::GameObject& go, int layer) {
    for (const auto& child : go.children()) {
        child->SetLayer(layer);
        SetLayerBelow(*child, layer);
    }
}

std::filesystem::path DataFile(const std::string& fileName) {
    engine::Application* app = engine::Application::Current();
    return (app ? app->persistentDataPath() : std::filesystem::path()) / fileName;
}

}  // namespace

std::array<glm::vec3, 4> UGUITools::mSides{};

engine::GameObject* UGUITools::AddChild(engine::GameObject* parent, bool) {
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return nullptr;
    engine::GameObject* go = scene->CreateObject("GameObject", parent);
    if (parent) NeutralPoseUnder(*go, *parent);
    return go;
}

engine::GameObject* UGUITools::AddChild(engine::GameObject* parent, const engine::GameObject& prefab) {
    engine::GameObject* go = nullptr;
    if (parent) {
        go = engine::Instantiate(prefab, *parent);
    } else if (engine::Scene* scene = engine::Scene::Current()) {
        go = scene->AddRoot(engine::Instantiate(prefab));
    }
    if (go && parent) NeutralPoseUnder(*go, *parent);
    return go;
}

engine::GameObject* UGUITools::AddChild(engine::GameObject* parent, const engine::Template& prefab) {
    engine::GameObject* go = nullptr;
    if (parent) {
        go = prefab.Instantiate(*parent);
    } else if (engine::Scene* scene = engine::Scene::Current()) {
        go = scene->AddRoot(prefab.Instantiate());
    }
    if (go && parent) NeutralPoseUnder(*go, *parent);
    return go;
}

void UGUITools::SetWidgetSize(engine::GameObject* go) {
    if (go && go->rectTransform()) go->rectTransform()->SetSizeDelta({100.0f, 100.0f});
}

engine::Image* UGUITools::AddSprite(engine::GameObject* go, std::shared_ptr<const engine::Sprite> sprite) {
    engine::Image* image = AddMissingComponent<engine::Image>(go);
    if (image) image->SetSprite(std::move(sprite));
    return image;
}

engine::GameObject* UGUITools::GetRoot(engine::GameObject* go) {
    if (!go) return nullptr;
    while (go->parent()) go = go->parent();
    return go;
}

bool UGUITools::IsChild(const engine::Transform* parent, const engine::Transform* child) {
    if (!parent || !child) return false;
    for (const engine::Transform* t = child; t; t = t->parent())
        if (t == parent) return true;
    return false;
}

engine::Camera* UGUITools::FindCameraForLayer(int layer) {
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return nullptr;
    const int mask = static_cast<int>(1u << (layer & 31));
    if (engine::Camera* main = scene->mainCamera(); main && (main->cullingMask & mask) != 0) return main;
    engine::Camera* found = nullptr;
    scene->ForEachObject([&](engine::GameObject& go) {
        if (found) return;
        for (engine::Camera* cam : go.GetComponents<engine::Camera>()) {
            if (cam->IsAlive() && cam->isActiveAndEnabled() && (cam->cullingMask & mask) != 0) {
                found = cam;
                return;
            }
        }
    });
    return found;
}

void UGUITools::SetActive(engine::GameObject* go, bool state, bool compatibilityMode) {
    if (!go) return;
    if (state) {
        Activate(&go->transform(), compatibilityMode);
    } else {
        Deactivate(&go->transform());
    }
}

void UGUITools::Activate(engine::Transform* t, bool compatibilityMode) {
    if (!t) return;
    t->gameObject().SetActive(true);
    if (!compatibilityMode) return;
    const int count = t->childCount();
    for (int i = 0; i < count; ++i)
        if (t->GetChild(i)->gameObject().activeSelf()) return;
    for (int i = 0; i < count; ++i) Activate(t->GetChild(i), true);
}

void UGUITools::Deactivate(engine::Transform* t) {
    if (t) t->gameObject().SetActive(false);
}

void UGUITools::SetActiveSelf(engine::GameObject* go, bool state) {
    if (go) go->SetActive(state);
}

void UGUITools::SetActiveChildren(engine::GameObject* go, bool state) {
    if (!go) return;
    engine::Transform& t = go->transform();
    for (int i = 0; i < t.childCount(); ++i) {
        if (state) {
            Activate(t.GetChild(i));
        } else {
            Deactivate(t.GetChild(i));
        }
    }
}

bool UGUITools::GetActive(const engine::GameObject* go) {
    return go && go->activeInHierarchy();
}

bool UGUITools::GetActive(const engine::Component* mb) {
    return mb && mb->enabled() && mb->gameObject().activeInHierarchy();
}

void UGUITools::SetLayer(engine::GameObject* go, int layer) {
    if (!go) return;
    go->SetLayer(layer);
    SetLayerBelow(*go, layer);
}

void UGUITools::SetChildLayer(engine::Transform* t, int layer) {
    if (t) SetLayerBelow(t->gameObject(), layer);
}

void UGUITools::MakePixelPerfect(engine::Transform* t) {
    if (!t) return;
    if (auto* image = t->gameObject().GetComponent<engine::Image>()) image->SetNativeSize();
    for (int i = 0; i < t->childCount(); ++i) MakePixelPerfect(t->GetChild(i));
}

void UGUITools::ForceRebuildLayoutImmediate(engine::RectTransform* rect) {
    if (!rect) return;
    for (int i = 0; i < rect->childCount(); ++i) {
        engine::GameObject& child = rect->GetChild(i)->gameObject();
        if (child.GetComponent<engine::LayoutGroup>() && child.rectTransform())
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*child.rectTransform());
    }
}

void UGUITools::Destroy(engine::Object* obj) {
    if (!obj) return;
    engine::GameObject* go = dynamic_cast<engine::GameObject*>(obj);
    if (auto* t = dynamic_cast<engine::Transform*>(obj)) go = &t->gameObject();
    if (go) {
        if (go->parent()) go->SetParent(nullptr);
        engine::Destroy(go);
    } else if (auto* component = dynamic_cast<engine::Component*>(obj)) {
        engine::Destroy(component);
    }
}

void UGUITools::DestroyChildren(engine::Transform* t) {
    if (!t) return;
    while (t->childCount() > 0) {
        engine::GameObject& child = t->GetChild(0)->gameObject();
        if (child.SetParent(nullptr)) {
            engine::Destroy(&child);
        } else {
            engine::DestroyImmediate(&child);
        }
    }
}

void UGUITools::DestroyImmediate(engine::Object* obj) {
    if (!obj) return;
    if (auto* t = dynamic_cast<engine::Transform*>(obj)) {
        engine::Destroy(&t->gameObject());
    } else if (auto* go = dynamic_cast<engine::GameObject*>(obj)) {
        engine::Destroy(go);
    } else if (auto* component = dynamic_cast<engine::Component*>(obj)) {
        engine::Destroy(component);
    }
}

void UGUITools::InvokeIfPresent(engine::Object& target, const std::string& method,
                                const engine::Value* argument) {
    engine::TypeRegistry::Instance().SendMessage(target, method, argument);
}

void UGUITools::Broadcast(const std::string& funcName) {
    for (engine::Component* c : FindActive<engine::Component>()) InvokeIfPresent(*c, funcName, nullptr);
}

void UGUITools::Broadcast(const std::string& funcName, const engine::Value& param) {
    for (engine::Component* c : FindActive<engine::Component>()) InvokeIfPresent(*c, funcName, &param);
}

bool UGUITools::Save(const std::string& fileName, std::optional<std::span<const std::uint8_t>> bytes) {
    const std::filesystem::path path = DataFile(fileName);
    if (!bytes) {
        std::error_code ec;
        std::filesystem::remove(path, ec);
        return true;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        engine::Log::Error("Could not create {}: {}", path.string(), std::strerror(errno));
        return false;
    }
    out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    out.close();
    if (!out) {
        engine::Log::Error("Could not write {}", path.string());
        return false;
    }
    return true;
}

std::optional<std::vector<std::uint8_t>> UGUITools::Load(const std::string& fileName) {
    const std::filesystem::path path = DataFile(fileName);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string UGUITools::clipboard() {
    engine::Application* app = engine::Application::Current();
    return app ? app->GetClipboard() : std::string();
}

void UGUITools::SetClipboard(const std::string& value) {
    if (engine::Application* app = engine::Application::Current()) app->SetClipboard(value);
}

int UGUITools::RandomRange(int min, int max) {
    if (min == max) return min;
    if (max < INT_MAX) return SharedRandom::Get().Range(min, max + 1);
    // One past INT_MAX does not fit an int: draw in double precision instead.
    const double span = static_cast<double>(max) - static_cast<double>(min) + 1.0;
    const double pick = std::floor(static_cast<double>(SharedRandom::Get().NextFloat01()) * span);
    return static_cast<int>(std::min(static_cast<double>(max), static_cast<double>(min) + pick));
}

glm::vec2 UGUITools::screenSize() {
    return {static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height)};
}

engine::Color UGUITools::ApplyPMA(engine::Color c) {
    if (c.a != 1.0f) {
        c.r *= c.a;
        c.g *= c.a;
        c.b *= c.a;
    }
    return c;
}

glm::vec3 UGUITools::Round(glm::vec3 v) {
    return {std::nearbyint(v.x), std::nearbyint(v.y), std::nearbyint(v.z)};
}

std::array<glm::vec3, 4>& UGUITools::ViewPoints(const engine::Camera& cam, float depth,
                                                const engine::Transform* relativeTo, bool sides) {
    static constexpr glm::vec2 kSideViewport[4] = {{0.0f, 0.5f}, {0.5f, 1.0f}, {1.0f, 0.5f}, {0.5f, 0.0f}};
    static constexpr glm::vec2 kCornerViewport[4] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
    if (!cam.orthographic) {
        const glm::vec2* viewport = sides ? kSideViewport : kCornerViewport;
        for (int i = 0; i < 4; ++i) mSides[i] = cam.ViewportToWorldPoint({viewport[i], depth});
    } else {
        const float s = cam.orthographicSize;
        const float w = static_cast<float>(engine::Screen::width);
        const float h = static_cast<float>(engine::Screen::height);
        const float aspect = (w / h) * (cam.viewport.width / cam.viewport.height);
        const float x0 = -s * aspect, x1 = s * aspect, y0 = -s, y1 = s;
        glm::vec3 p = cam.transform().position();
        const glm::quat q = cam.transform().rotation();
        if (sides) {
            // Half a pixel, so that an odd-sized screen's sides fall on pixel centres.
            if (engine::Screen::width % 2 != 0) p.x -= 1.0f / w;
            if (engine::Screen::height % 2 != 0) p.y += 1.0f / h;
            const glm::vec3 local[4] = {
                {x0, 0.0f, depth}, {0.0f, y1, depth}, {x1, 0.0f, depth}, {0.0f, y0, depth}};
            for (int i = 0; i < 4; ++i) mSides[i] = q * local[i] + p;
        } else {
            const glm::vec3 local[4] = {{x0, y0, depth}, {x0, y1, depth}, {x1, y1, depth}, {x1, y0, depth}};
            for (int i = 0; i < 4; ++i) mSides[i] = q * local[i] + p;
        }
    }
    if (relativeTo)
        for (glm::vec3& point : mSides) point = relativeTo->InverseTransformPoint(point);
    return mSides;
}

namespace {
float HalfwayDepth(const engine::Camera& cam) {
    return (cam.nearClipPlane + cam.farClipPlane) * 0.5f;
}
}  // namespace

std::array<glm::vec3, 4>& UGUITools::GetSides(const engine::Camera& cam) {
    return ViewPoints(cam, HalfwayDepth(cam), nullptr, true);
}
std::array<glm::vec3, 4>& UGUITools::GetSides(const engine::Camera& cam, float depth) {
    return ViewPoints(cam, depth, nullptr, true);
}
std::array<glm::vec3, 4>& UGUITools::GetSides(const engine::Camera& cam,
                                              const engine::Transform* relativeTo) {
    return ViewPoints(cam, HalfwayDepth(cam), relativeTo, true);
}
std::array<glm::vec3, 4>& UGUITools::GetSides(const engine::Camera& cam, float depth,
                                              const engine::Transform* relativeTo) {
    return ViewPoints(cam, depth, relativeTo, true);
}
std::array<glm::vec3, 4>& UGUITools::GetWorldCorners(const engine::Camera& cam) {
    return ViewPoints(cam, HalfwayDepth(cam), nullptr, false);
}
std::array<glm::vec3, 4>& UGUITools::GetWorldCorners(const engine::Camera& cam, float depth) {
    return ViewPoints(cam, depth, nullptr, false);
}
std::array<glm::vec3, 4>& UGUITools::GetWorldCorners(const engine::Camera& cam,
                                                     const engine::Transform* relativeTo) {
    return ViewPoints(cam, HalfwayDepth(cam), relativeTo, false);
}
std::array<glm::vec3, 4>& UGUITools::GetWorldCorners(const engine::Camera& cam, float depth,
                                                     const engine::Transform* relativeTo) {
    return ViewPoints(cam, depth, relativeTo, false);
}

std::string UGUITools::GetHierarchy(const engine::GameObject* obj) {
    return OrvelToolsScene::GetTransformPath(obj, '\\');
}

std::string UGUITools::ShortenTypeName(std::string fullName) {
    // The game's own namespace counts as none.
    static constexpr std::string_view kGame = "quell::";
    static constexpr std::string_view kEngine = "engine::";
    if (fullName.starts_with(kGame)) fullName.erase(0, kGame.size());
    if (fullName.starts_with("UI")) return fullName.substr(2);
    if (fullName.starts_with(kEngine)) return fullName.substr(kEngine.size());
    return fullName;
}

std::string UGUITools::GetTypeName(const engine::Object* obj) {
    if (!obj) return "Null";
    return ShortenTypeName(DemangledName(typeid(*obj)));
}

std::string UGUITools::GetFuncName(const engine::Object* obj, std::string_view method) {
    if (!obj) return "<null>";
    std::string type = DemangledName(typeid(*obj));
    if (const std::size_t slash = type.find_last_of('/'); slash != std::string::npos && slash > 0)
        type = type.substr(slash + 1);
    if (!method.empty()) type += "/" + std::string(method);
    return type;
}

std::optional<std::string_view> UGUITools::KeyToCaption(KeyCode key) {
    using K = KeyCode;
    static constexpr std::string_view kDigits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    static constexpr std::string_view kKeypad[] = {"K0", "K1", "K2", "K3", "K4",
                                                   "K5", "K6", "K7", "K8", "K9"};
    static constexpr std::string_view kLetters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                                    "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                                    "S", "T", "U", "V", "W", "X", "Y", "Z"};
    static constexpr std::string_view kFunction[] = {"F1", "F2",  "F3",  "F4",  "F5",  "F6",  "F7", "F8",
                                                     "F9", "F10", "F11", "F12", "F13", "F14", "F15"};
    static constexpr std::string_view kMouse[] = {"M0", "M1", "M2", "M3", "M4", "M5", "M6"};
    static constexpr std::string_view kJoystick[] = {
        "(A)", "(B)", "(X)", "(Y)", "(RB)", "(LB)", "(Back)", "(Start)", "(LS)", "(RS)",
        "J10", "J11", "J12", "J13", "J14",  "J15",  "J16",    "J17",     "J18",  "J19"};
    const int code = static_cast<int>(key);
    auto in = [code](K first, K last) {
        return code >= static_cast<int>(first) && code <= static_cast<int>(last);
    };
    auto at = [code](const auto& table, K first) { return table[code - static_cast<int>(first)]; };
    if (in(K::Alpha0, K::Alpha9)) return at(kDigits, K::Alpha0);
    if (in(K::A, K::Z)) return at(kLetters, K::A);
    if (in(K::Keypad0, K::Keypad9)) return at(kKeypad, K::Keypad0);
    if (in(K::F1, K::F15)) return at(kFunction, K::F1);
    if (in(K::Mouse0, K::Mouse6)) return at(kMouse, K::Mouse0);
    if (in(K::JoystickButton0, K::JoystickButton19)) return at(kJoystick, K::JoystickButton0);
    switch (key) {
        case K::Backspace:
            return "BS";
        case K::Tab:
            return "Tab";
        case K::Clear:
            return "Clr";
        case K::Return:
        case K::KeypadEnter:
            return "NT";
        case K::Pause:
            return "PS";
        case K::Escape:
            return "Esc";
        case K::Space:
            return "SP";
        case K::Delete:
            return "Del";
        case K::Exclaim:
            return "!";
        case K::DoubleQuote:
            return "\"";
        case K::Hash:
            return "#";
        case K::Dollar:
            return "$";
        case K::Ampersand:
            return "&";
        case K::Quote:
            return "'";
        case K::LeftParen:
            return "(";
        case K::RightParen:
            return ")";
        case K::Asterisk:
        case K::KeypadMultiply:
            return "*";
        case K::Plus:
        case K::KeypadPlus:
            return "+";
        case K::Comma:
            return ",";
        case K::Minus:
        case K::KeypadMinus:
            return "-";
        case K::Period:
        case K::KeypadPeriod:
            return ".";
        case K::Slash:
        case K::KeypadDivide:
            return "/";
        case K::Colon:
            return ":";
        case K::Semicolon:
            return ";";
        case K::Less:
            return "<";
        case K::Equals:
        case K::KeypadEquals:
            return "=";
        case K::Greater:
            return ">";
        case K::Question:
            return "?";
        case K::At:
            return "@";
        case K::LeftBracket:
            return "[";
        case K::Backslash:
            return "\\";
        case K::RightBracket:
            return "]";
        case K::Caret:
            return "^";
        case K::Underscore:
            return "_";
        case K::BackQuote:
            return "`";
        case K::UpArrow:
            return "UP";
        case K::DownArrow:
            return "DN";
        case K::RightArrow:
            return "RT";
        case K::LeftArrow:
            return "LT";
        case K::Insert:
            return "Ins";
        case K::Home:
            return "Home";
        case K::End:
            return "End";
        case K::PageUp:
            return "PU";
        case K::PageDown:
            return "PD";
        case K::Numlock:
            return "Num";
        case K::CapsLock:
            return "Cap";
        case K::ScrollLock:
            return "Scr";
        case K::RightShift:
            return "RS";
        case K::LeftShift:
            return "LS";
        case K::RightControl:
            return "RC";
        case K::LeftControl:
            return "LC";
        case K::RightAlt:
            return "RA";
        case K::LeftAlt:
            return "LA";
        default:
            return std::nullopt;
    }
}

}  // namespace quell
