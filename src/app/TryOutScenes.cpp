#include "app/TryOutScenes.h"

#include <map>

using namespace engine;

Scene* createTryOutScene(std::string_view name) {
    static const std::map<std::string_view, Scene* (*)()> kScenes = {};
    const auto found = kScenes.find(name);
    return found != kScenes.end() ? found->second() : nullptr;
}
