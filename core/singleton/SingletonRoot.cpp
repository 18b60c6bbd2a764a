/*
 * Gives the scene singletons their common parent object, or null while no scene runs.
 */
#include "core/singleton/SingletonRoot.h"

namespace quell {

engine::GameObject* SingletonRootObject() {
    SingletonRoot* root = SingletonRoot::Instance();
    return root ? &root->gameObject() : nullptr;
}

}  // namespace quell
