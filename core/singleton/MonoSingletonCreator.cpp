/*
 * Tells whether a scene is running, and walks a slash-separated object path, creating missing
 * objects on request. The string overload splits the path and passes the pieces on; the other goes
 * down one level per piece, starting at `root` or, when that is null, in the scene.
 */
#include "core/singleton/MonoSingletonCreator.h"

#include "engine/app/Application.h"

namespace quell {

bool MonoSingletonCreator::IsPlaying() {
    return engine::Application::Current() != nullptr && engine::Scene::Current() != nullptr;
}

engine::GameObject* MonoSingletonCreator::FindSceneObjectAtPath(std::string_view path, bool build,
                                                                bool dontDestroy) {
    if (path.empty()) return nullptr;
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        std::size_t slash = path.find('/', start);
        // Empty pieces are kept and looked up like other names: "A//B" gives "A", "" and "B".
        pieces.emplace_back(path.substr(start, slash == std::string_view::npos ? path.npos : slash - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return FindSceneObjectAtPath(nullptr, pieces, 0, build, dontDestroy);
}

engine::GameObject* MonoSingletonCreator::FindSceneObjectAtPath(engine::GameObject* root,
                                                                const std::vector<std::string>& pieces,
                                                                std::size_t index, bool build,
                                                                bool dontDestroy) {
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return nullptr;
    for (std::size_t i = index; i < pieces.size(); ++i) {
        const std::string& piece = pieces[i];
        engine::GameObject* object = root ? root->FindChild(piece) : scene->FindActive(piece);
        if (!object && build) {
            object = scene->CreateObject(piece, root);
            if (!root && i == 0 && dontDestroy) object->SetDontDestroyOnLoad(true);
        }
        // Objects created for earlier pieces stay in the scene if a later one fails.
        if (!object) return nullptr;
        root = object;
    }
    // An `index` at or past the end skips the loop and returns `root` unchanged.
    return root;
}

}  // namespace quell
