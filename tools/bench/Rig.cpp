/*
 * Launches the game with a well-stocked save and gets one-off costs out of the way in the
 * constructor, then lets a caller change scenes and run batching and drawing as separate steps.
 * The two share list_, which batch refills and render reads, so a new frame shows only after both.
 */
#include "tools/bench/Rig.h"

#include "core/GameDataService.h"
#include "core/GameSharedService.h"
#include "core/SaveKeys.h"
#include "engine/audio/Audio.h"
#include "engine/desktop/Window.h"
#include "engine/storage/KeyValueStore.h"
#include "ui/ToolLockTable.h"

using namespace engine;

Rig::Rig(int level) {
    journal::listen(nullptr);
    audio::open();
    seedPlayer(level);
    for (const ToolLock& lock : toolLockTable) lock.unlock();
    for (const KVT_foodInfo& food : KVT_foodInfo::getFoodInfoArry()) {
        store().setInt(savekey::foodCount(food.getFoodId()), 9);
    }
    launch();
    selectLevel(level);

    // A driver finishes building its shaders at the first triangle, which belongs to the launch.
    show({.create = [] {
        // The layer is there to give the renderer something to draw; an empty scene might not
        // produce a triangle.
        Scene* blank = Scene::create();
        blank->addChild(ColorLayer::create(kBlack, 128));
        return blank;
    }});
    // Sounds are preloaded one by one while the title shows.
    stepSeconds(10);
}

Rig::~Rig() {
    audio::close();
}

void Rig::selectLevel(int level) {
    gameShared().setCurrentPlayLevel(level);
}

void Rig::show(const Screen& screen) {
    director().replaceScene(screen.create());
    // The new scene gets its first step before it is batched and drawn.
    step();
    batch();
    render();
}

const DrawList& Rig::batch() {
    director().draw(list_);
    return list_;
}

void Rig::render() {
    Renderer& renderer = window().renderer();
    renderer.draw(list_, Viewport::letterboxed(list_.view(), window().drawableSize()), Rgba::of(kBlack));
    // Waits for the drawing, so that a caller's timing includes it.
    renderer.finish();
}
