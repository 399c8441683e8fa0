/*
 * Finds a try-out scene by name in a table of factory functions, so only the requested one is
 * called.
 */
#include "app/TryOutScenes.h"

#include <map>

#include "prototypes/HelloWorld.h"
#include "prototypes/HelloWorld2.h"
#include "prototypes/LabelTest.h"
#include "prototypes/SpineTestA.h"
#include "prototypes/SpineTestB.h"
#include "prototypes/SpineTestC.h"
#include "prototypes/SpineTestD.h"

using namespace engine;

Scene* createTryOutScene(std::string_view name) {
    // Built on the first call. The keys are views of string literals, which outlive the map;
    // lookups are exact, including case.
    static const std::map<std::string_view, Scene* (*)()> kScenes = {
        {"HelloWorld", HelloWorld::createScene}, {"HelloWorld2", HelloWorld2::createScene},
        {"LabelTest", LabelTest::createScene},   {"SpineTestA", SpineTestA::createScene},
        {"SpineTestB", SpineTestB::createScene}, {"SpineTestC", SpineTestC::createScene},
        {"SpineTestD", SpineTestD::createScene},
    };
    const auto found = kScenes.find(name);
    return found != kScenes.end() ? found->second() : nullptr;
}
