/*
 * Gives engine tests a stage to play on: a temporary content folder, a scene already entered, and
 * helpers that step the global director, feed it touches and collect its draw list. Probes and
 * callbacks made here append lines to one shared diary, so a test reads the order of events from
 * it. The destructor ends the director before the members go, so a node that writes during the
 * shutdown still finds the diary.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "tests/support/TempFolder.h"

/// A node that writes what happens to it into a diary, and claims every touch.
class Probe : public engine::Scene {
public:
    // The diary is held by reference and must outlive the probe.
    Probe(std::string name, std::vector<std::string>& diary) : name_(std::move(name)), diary_(diary) {}

    bool onTouchBegan(const engine::Touch&) override { return note("began"); }
    void onTouchMoved(const engine::Touch&) override { note("moved"); }
    void onTouchEnded(const engine::Touch&) override { note("ended"); }
    void onTouchCancelled(const engine::Touch&) override { note("cancelled"); }
    void onKeyPressed(engine::KeyCode) override { note("key"); }
    void update(float) override { note("update"); }
    void onEnter() override { note("enter"); }
    void onExit() override { note("exit"); }

private:
    bool note(const char* what) {
        diary_.push_back(name_ + " " + what);
        return true;
    }

    std::string name_;
    std::vector<std::string>& diary_;
};

/// An empty 640 x 1136 scene on stage, and a content folder with "red.png" and "blue.png", 100 x 50 each.
class StageTest : public testing::Test {
protected:
    using Diary = std::vector<std::string>;

    StageTest() {
        engine::files::setContentRoot(content.path());
        paint("red.png", {100, 50}, [](int, int) { return engine::Color{255, 0, 0}; });
        paint("blue.png", {100, 50}, [](int, int) { return engine::Color{0, 0, 255}; });
        engine::director().runWithScene(scene);
        // A new scene takes over at the end of a step, so without this one a test would begin
        // before its scene has entered.
        step();
    }
    ~StageTest() override { engine::director().end(); }

    void paint(const std::string& name, engine::PixelSize size,
               const std::function<engine::Color(int x, int y)>& at) {
        engine::Image image{size};
        for (int i = 0; i < size.width * size.height; ++i) {
            // Pixels run row by row from the top: at width 100, i = 250 is x 50, y 2.
            const engine::Color color = at(i % size.width, i / size.width);
            image.pixels.insert(image.pixels.end(), {color.r, color.g, color.b, 255});
        }
        ASSERT_TRUE(image.savePng(content.path() / name));
    }

    static void step(int count = 1) {
        while (count-- > 0) engine::director().step();
    }
    static engine::InputRouter& input() { return engine::director().input(); }
    static void tap(engine::Vec2 point) {
        input().touchDown(point);
        input().touchUp(point);
    }

    Probe* probe(std::string name, engine::TouchMode mode = engine::TouchMode::None) {
        // Nothing holds the new node yet, so it must get a parent or a Ref before the next step
        // ends.
        Probe* node = engine::make<Probe>(std::move(name), diary);
        node->setTouchMode(mode);
        return node;
    }
    std::function<void()> noting(std::string line) {
        return [this, line] { diary.push_back(line); };
    }
    Diary takeDiary() { return std::exchange(diary, {}); }

    const engine::DrawList& frame() {
        // Each call refills the same list, so a reference kept from an earlier call shows the new
        // frame.
        engine::director().draw(list_);
        return list_;
    }

    TempFolder content;
    Diary diary;
    engine::Ref<engine::Scene> scene = engine::Scene::create();

private:
    engine::DrawList list_;
};
