/*
 * Checks the scene node that plays a skeleton, from loading its files to the vertices it draws and
 * the facts it reports. The fixture writes the puppet's three files to a temporary folder and
 * makes that the content root, so the nodes load through the ordinary file lookup. drawn() renders
 * one node into a fresh draw list without a window, and the journal spy collects what was reported
 * as missing or logged.
 */
#include "engine/skeleton/SkeletonNode.h"

#include <gmock/gmock.h>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/scene/NodeFacts.h"
#include "engine/storage/Files.h"
#include "tests/engine/skeleton/Puppet.h"
#include "tests/support/JournalSpy.h"
#include "tests/support/TempFolder.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class SkeletonNodes : public testing::Test {
protected:
    SkeletonNodes() {
        content.write("toys/puppet.json", puppet::kJson);
        content.write("toys/puppet.atlas", puppet::kAtlas);
        // The pixels are blank, since the tests look at vertices and texture names and not at
        // colours read from the page.
        Image{{200, 100}, std::vector<std::uint8_t>(200 * 100 * 4)}.savePng(content.path() /
                                                                            "toys/puppet.png");
        files::setContentRoot(content.path());
    }

    static SkeletonNode* createPuppet() {
        return SkeletonNode::create("toys/puppet.json", "toys/puppet.atlas");
    }

    static DrawList drawn(const Node& node) {
        DrawList list;
        list.reset({640, 960});
        node.draw(list, node.getTransformToWorld(), {});
        return list;
    }

    TempFolder content;
    JournalSpy journal;
};

TEST_F(SkeletonNodes, DrawsItsPicturesInOneBatchAndReadsItsFilesOnce) {
    createPuppet();
    // The second node must come from what the first one loaded, because this text would not parse.
    content.write("toys/puppet.json", "gone");
    const DrawList list = drawn(*createPuppet());
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.batches()[0].texture->getName(), "toys/puppet.png");
    // The plain picture has four corners, the skinned mesh three vertices and the mesh five.
    EXPECT_EQ(list.vertices().size(), 4u + 3 + 5) << "the bounding box is not drawn";
    // The glove is drawn last with the colour ff000080, and its red is multiplied by its alpha:
    // 255 * 128 / 255 = 128.
    EXPECT_THAT(list.vertices().back().color, ElementsAre(128, 0, 0, 128));
}

TEST_F(SkeletonNodes, AChangeBetweenUpdatesShowsInTheVeryNextFrame) {
    SkeletonNode* node = createPuppet();
    node->setAnimation(0, "point", true);
    const Vec2 atOnce = drawn(*node).vertices().back().position;
    node->update(0.1f);
    // Both keys of this animation hold -60, so the update moves nothing unless the first drawing
    // missed the animation.
    EXPECT_EQ(drawn(*node).vertices().back().position, atOnce);
    node->setToSetupPose();
    // The animation is still on its track, so it shows again over the setup pose.
    EXPECT_EQ(drawn(*node).vertices().back().position, atOnce);
}

TEST_F(SkeletonNodes, ASlotsBoxHasItsOriginConvertedAndItsSizeNot) {
    SkeletonNode* node = createPuppet();
    node->setPosition(300, 200);
    node->setScale(0.5f);
    Node* desk = Node::create();
    desk->setPosition(0, 50);
    // The body's box starts at (-20, 0) in the skeleton. Scaled by 0.5 and moved by (300, 200)
    // that is (290, 200), or (290, 150) seen from the desk, while the size stays 40 by 20.
    EXPECT_TRUE(puppet::near(node->slotBox("body", *desk), {290, 150, 40, 20}));
    EXPECT_EQ(node->slotBox("prop", *desk), Rect{});

    node->setAnimation(1, "still", true);
    NodeFacts facts;
    node->describe(facts);
    EXPECT_THAT(facts.skeleton->animations, ElementsAre(std::nullopt, "still", std::nullopt));
    // The empty slot, prop, is left out.
    ASSERT_EQ(facts.skeleton->slots.size(), 4u);
    // Here, unlike in slotBox, the size is scaled too: 40 by 20 becomes 20 by 10.
    EXPECT_TRUE(puppet::near(facts.skeleton->slots[0].second, {290, 200, 20, 10}));
}

TEST_F(SkeletonNodes, UnknownNamesAreReportedAndChangeNothing) {
    SkeletonNode* node = createPuppet();
    node->setAnimation(0, "wave", true);
    // A failed call that ended the running animation would be caught here.
    node->setEndListener([](int) { ADD_FAILURE(); });
    node->setAnimation(0, "dance", true);
    // Tracks run from 0 to 2. A track out of range is ignored, and the animation's name does not
    // appear among the missing ones below.
    node->setAnimation(3, "point", true);
    node->setAttachment("body", "cape");
    EXPECT_EQ(node->findBone("tail"), nullptr);
    EXPECT_EQ(node->slotBox("hat", *node), Rect{});

    EXPECT_EQ(node->currentAnimation(0), "wave");
    EXPECT_EQ(node->findAttachment("body")->name, "plain");
    EXPECT_THAT(journal.names(journal::Kind::Missing), ElementsAre("dance", "cape", "tail", "hat"));
}

TEST_F(SkeletonNodes, ADamagedFileIsNamedInTheLogAndLeavesTheNodeEmpty) {
    content.write("cut.json", std::string_view(puppet::kJson).substr(0, 300));
    // The first 100 characters end after the rotate line of the first region, which leaves it
    // without a position or size.
    content.write("cut.atlas", std::string_view(puppet::kAtlas).substr(0, 100));
    for (SkeletonNode* node : {SkeletonNode::create("cut.json", "toys/puppet.atlas"),
                               SkeletonNode::create("toys/puppet.json", "cut.atlas"),
                               SkeletonNode::create("lost.json", "toys/puppet.atlas")}) {
        node->update(1);
        EXPECT_TRUE(drawn(*node).batches().empty());
    }
    EXPECT_THAT(journal.names(journal::Kind::Log),
                ElementsAre(HasSubstr("cut.json"), HasSubstr("cut.atlas"), HasSubstr("lost.json")));
}

}  // namespace
