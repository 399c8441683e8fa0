/*
 * Pins down the text and JSON that runCommand answers, one command line at a time. Commands that
 * should merely succeed go through tell, which expects an empty object, and those with an answer
 * to inspect go through ask. The tests cover stored values, errors, the event queue, and the scene
 * tree together with a screenshot.
 */
#include "tools/playtest/Commands.h"

#include <nlohmann/json.hpp>

#include "engine/render/Image.h"
#include "kit/Screens.h"
#include "tests/support/PlayTest.h"

using Json = nlohmann::json;

// Other people's scripts rely on the shape of these answers.
class DriverCommands : public PlayTest {
protected:
    Json ask(const std::string& line) { return Json::parse(runCommand(*this, line)); }

    // A failed line does not stop the ones after it, and the report names the line.
    void tell(std::initializer_list<std::string> lines) {
        for (const std::string& line : lines) EXPECT_EQ(runCommand(*this, line), "{}") << line;
    }

    /// The first node, depth first, that has the field; null when there is none.
    static Json firstWith(const Json& node, const char* field) {
        // The node itself is tried before its children, and a node without a "children" field
        // makes at() throw.
        if (node.contains(field)) return node;
        for (const Json& child : node.at("children")) {
            if (Json found = firstWith(child, field); !found.is_null()) return found;
        }
        return nullptr;
    }
};

// Nothing is launched here, so the store has to answer before the game runs. The answers are
// compared as text, since parsed JSON would hide a change in spelling.
TEST_F(DriverCommands, StoredValuesComeBackAsTheyWereSpelt) {
    EXPECT_EQ(runCommand(*this, "get KEY"), R"({"value":null})");
    for (const std::string value : {"5", "0.1", "true"}) {
        tell({"set KEY " + value});
        EXPECT_EQ(runCommand(*this, "get KEY"), R"({"value":)" + value + "}");
    }
}

TEST_F(DriverCommands, WhatCannotBeFollowedIsAnErrorAndTheGameGoesOn) {
    // Stepping before the launch is an error, and so is the second launch in the list below.
    EXPECT_TRUE(ask("step 1").contains("error"));
    tell({"launch"});
    for (const char* line : {"", "dance", "launch", "step -1", "tap 1", "down nan 2", "set KEY five",
                             "native nothing", "press nothing.png", "shot /no/such/folder/a.png"}) {
        EXPECT_TRUE(ask(line).contains("error")) << line;
    }
    // The errors must leave a game that can still be stepped.
    tell({"step 1"});
}

TEST_F(DriverCommands, EventsAreToldOnceWithTheirArguments) {
    tell({"launch"});
    // Discards what the launch reported, so that the next answer holds just the events of the
    // three commands below.
    ask("events");
    tell({"back", "native didCompleteVideo", "step 1"});
    EXPECT_EQ(ask("events"), R"({"events": [
        {"kind": "java", "name": "showExitConfirmDlg", "args": []},
        {"kind": "message", "name": "Congratulations!", "args": ["You've got 100 coins!"]}]})"_json);
    EXPECT_EQ(ask("events"), R"({"events": []})"_json);
}

TEST_F(DriverCommands, TheTreeAndTheShotFollowTheFrame) {
    setFrame({768, 1024});
    // The space in the name checks that the path may contain one.
    const std::string picture = saveDir() / "a shot.png";
    seedPlayer(7);
    open(createCareRoomScene);
    tell({"native showWarnVideo", "step 60", "shot " + picture});
    EXPECT_EQ(engine::Image::peekSize(picture), (engine::PixelSize{768, 1024}));

    const Json tree = ask("tree");
    // Opening a scene replaces the running one, so the stack stays one deep.
    EXPECT_EQ(tree.at("depth"), 1);
    Json scene = tree.at("scene");
    // Without the children, the comparison covers the scene's own fields exactly: one added or
    // missing fails.
    scene.erase("children");
    // The box is in points and the shot in pixels; 720 by 960 has the same shape as 768 by 1024.
    EXPECT_EQ(scene, R"({"type": "Scene", "tag": -1, "z": 0, "visible": true, "opacity": 255,
                         "box": [0, 0, 720, 960]})"_json);

    const Json princess = firstWith(tree.at("scene"), "slots");
    EXPECT_EQ(princess.at("type"), "KVT_Princess");
    EXPECT_TRUE(princess.at("animations").at(0).is_string());
    EXPECT_EQ(princess.at("slots").front().size(), 4u);

    EXPECT_TRUE(firstWith(tree.at("scene"), "percent").at("percent").is_number());
    EXPECT_TRUE(firstWith(tree.at("scene"), "text").at("text").is_string());

    const Json button = firstWith(tree.at("overlay"), "enabled");
    EXPECT_EQ(button.at("picture"), "awv/f1.png");
}
