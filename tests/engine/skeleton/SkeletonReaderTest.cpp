/*
 * Checks how the atlas and skeleton readers turn text into data, and that they refuse damaged text
 * with a FormatError. The tests of sound data pose the puppet and compare boxes, texture
 * coordinates and animated values with numbers worked out by hand. The tests of damage change one
 * detail of the same sound text at a time, so that a refusal can be put down to that detail.
 */
#include <gmock/gmock.h>

#include "engine/skeleton/FormatError.h"
#include "tests/engine/skeleton/Puppet.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Only the first match is replaced. If from does not occur, replace throws std::out_of_range, so
// an entry that no longer fits the puppet's text fails its test instead of passing unnoticed.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
}

TEST(SkeletonReader, EveryKindOfAttachmentFollowsItsBonesAtTheLoadScale) {
    // One box for each slot that has an attachment; the fifth slot, prop, is empty. For the mesh
    // on the hand, the corner (10, 10) goes to (100 - 10, 50 + 2 * 10) = (90, 70).
    const Rect boxes[] = {{-20, 0, 40, 20}, {0, -20, 100, 70}, {90, 40, 10, 30}, {95, -10, 25, 40}};
    for (const float scale : {1.0f, 0.5f}) {
        const SkeletonData data = puppet::read(scale);
        const Pose pose(data);
        for (std::size_t slot = 0; slot < std::size(boxes); ++slot) {
            EXPECT_TRUE(puppet::near(pose.bounds(*pose.slots()[slot].attachment),
                                     Rect::at(boxes[slot].origin() * scale, boxes[slot].size() * scale)))
                << data.slots[slot].name;
        }
        EXPECT_NEAR(pose.bones()[2].worldPosition().y, 50 * scale, 1e-4);
        EXPECT_NEAR(pose.bones()[2].worldRotation(), 90, 1e-4);
    }
}

TEST(SkeletonReader, RegionsShowTheirOwnPixelsAlsoWhenTurnedAndTrimmed) {
    const SkeletonData data = puppet::read();
    const auto& pictures = data.slots[0].attachments;
    // Counter-clockwise from the picture's bottom left corner, in pixels of the page.
    const std::pair<const char*, std::vector<Vec2>> cases[] = {
        {"plain", {{20, 30}, {60, 30}, {60, 10}, {20, 10}}},
        {"trimmed", {{110, 30}, {110, 0}, {100, 0}, {100, 30}}},
    };
    for (const auto& [name, pixels] : cases) {
        for (std::size_t corner = 0; corner < 4; ++corner) {
            const Vec2 texCoord = pictures.at(name).texCoords.at(corner);
            // Texture coordinates are fractions of the 200 by 100 page, so multiplying gives
            // pixels again.
            EXPECT_NEAR(texCoord.x * 200, pixels[corner].x, 1e-3) << name << corner;
            EXPECT_NEAR(texCoord.y * 100, pixels[corner].y, 1e-3) << name << corner;
        }
    }
    // The untrimmed picture would span -20 to 20 by -10 to 10. The trimmed part starts 10 in from
    // the left and is 30 by 10.
    EXPECT_TRUE(puppet::near(Pose(data).bounds(pictures.at("trimmed")), {-10, -10, 30, 10}));
}

TEST(SkeletonReader, TimelinesAreRelativeToTheSetupPoseAndFollowTheirCurves) {
    const SkeletonData data = puppet::read();
    const Animation& animation = puppet::animation(data, "everything");
    Pose pose(data);

    animation.apply(pose, 0.1f, 1);
    EXPECT_EQ(pose.slots()[0].attachment->name, "plain") << "a timeline has no say before its first key";

    animation.apply(pose, 0.5f, 1);
    // From 170 to -170 is 20 degrees across 180, not 340 back, so half way is 180, added to the
    // setup rotation of 90.
    EXPECT_FLOAT_EQ(pose.bones()[1].rotation, 90 + 180) << "the shorter way round";
    // The stepped key holds y at 4 until the next key; blending would give 6.
    EXPECT_EQ(pose.bones()[1].position, (Vec2{100, 4}));
    // The curve has reached 0.3153 at half time, so the key's scale is 1.3153, multiplied by the
    // setup scale of 2.
    EXPECT_NEAR(pose.bones()[2].scale.x, 2 * 1.3153, 1e-3);
    EXPECT_EQ(pose.slots()[0].attachment->name, "trimmed");
    EXPECT_EQ(pose.slots()[0].tint, (Rgba{1, 0.5f, 1, 0.5f}));
    // The body moves from place 0 to 2 and the prop from 4 to 0. The other slots fill the free
    // places 1, 3 and 4 in their old order.
    EXPECT_THAT(std::vector(pose.drawOrder().begin(), pose.drawOrder().end()), ElementsAre(4, 1, 0, 2, 3));

    // Past the end the last keys hold: the attachment is taken away, and a draw order key without
    // offsets restores the setup order.
    animation.apply(pose, 9, 1);
    EXPECT_EQ(pose.bones()[1].position, (Vec2{100, 8}));
    EXPECT_EQ(pose.slots()[0].attachment, nullptr);
    EXPECT_TRUE(std::ranges::is_sorted(pose.drawOrder()));
}

TEST(SkeletonReader, RefusesWhatItCannotShowFaithfully) {
    // Some entries are well-formed but contradict the rest: a parent declared after its child, an
    // attachment of another slot, a key later than its successor. The offset -2 would put the prop
    // at place 4 - 2 = 2, which the body already takes with 0 + 2.
    const std::pair<const char*, const char*> damage[] = {
        {R"("events": {)", R"("ik": [], "events": {)"},
        {R"("still": {})", R"("still": {"ffd": {}})"},
        {R"("length": 50)", R"("inheritScale": false)"},
        {R"("boundingbox")", R"("path")"},
        {R"("parent": "root")", R"("parent": "hand")"},
        {R"("bone": "root")", R"("bone": "tail")"},
        {R"("name": "trimmed")", R"("name": "box")"},
        {R"("path": "turned")", R"("path": "lost")"},
        {R"("name": "step"})", R"("name": "hop"})"},
        {R"("x": 100)", R"("x": "far")"},
        {R"("x": 100)", R"("x": 1e200)"},
        {"ff000080", "ff00008g"},
        {"[0,1,2]", "[0,1,3]"},
        {"[0,1,2]", "[0,1,-1]"},
        {"[0,0, 1,0, 1,1]", "[0,0, 1,0]"},
        {"1, 2,0,0,1", "1, 3,0,0,1"},
        {"1,0,0,0.5]", "1,0]"},
        {"30,-20, 0,5]", "30,-20, 0]"},
        {"[0.42, 0, 1, 1]", "[0.42]"},
        {R"("time": 0.25)", R"("time": 2)"},
        {R"("offset": 2)", R"("offset": 5)"},
        {R"("offset": -4)", R"("offset": -2)"},
    };
    const Atlas atlas = readAtlas(puppet::kAtlas);
    for (const auto& [from, to] : damage) {
        EXPECT_THROW(readSkeleton(replaced(puppet::kJson, from, to), atlas, 1), FormatError) << to;
    }
    for (const char* text : {"", "[]", "null", R"({"bones": [{"name": "ro)", R"({"bones": {}})"}) {
        EXPECT_THROW(readSkeleton(text, atlas, 1), FormatError) << text;
    }
}

TEST(SkeletonReader, RefusesADamagedAtlas) {
    const std::string whole = puppet::kAtlas;
    // The cases are an empty text, a last region cut off before its orig line, a page without
    // area, a position with one number, a region reaching down to 80 + 30 = 110 on a page 100
    // high, and a rotation that is neither true nor false.
    for (const std::string& text : {std::string(), whole.substr(0, whole.rfind("orig")),
                                    replaced(whole, "200,100", "0,0"), replaced(whole, "20, 10", "20"),
                                    replaced(whole, "100, 0", "100, 80"), replaced(whole, "true", "180")}) {
        EXPECT_THROW(readAtlas(text), FormatError) << text;
    }
}

}  // namespace
