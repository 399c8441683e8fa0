/*
 * Builds the scrolling world and feeds it with pickups. `createLevel` runs `init` and then
 * `loadLevel`, which makes the bird that the touch and update methods rely on. After
 * `startFlight`, each group of pickups sets the x at which the bird brings on the next one. A hit
 * comes back from the pickup to `hit`, which acts on the bird and passes hearts and balloons on to
 * `onCollected_`.
 */
#include "minigames/bird/BirdFlyGameLayer.h"

#include "engine/audio/Audio.h"
#include "engine/render/TextureCache.h"
#include "kit/Stagecraft.h"
#include "minigames/bird/BirdFollow.h"
#include "minigames/framework/MiniGameStagecraft.h"

using namespace engine;

namespace {

constexpr auto path = MiniGameUtil::getBirdFlyPath;

constexpr float kWorldWidthInWindows = 20000;

enum Z { kGroundZ = -1, kPickupZ = 1, kBirdZ };

}  // namespace

BirdFlyGameLayer* BirdFlyGameLayer::createLevel(Node* scenery, OnCollected onCollected) {
    auto* level = makeAndInit<BirdFlyGameLayer>(std::move(onCollected));
    if (level) level->loadLevel(scenery);
    return level;
}

bool BirdFlyGameLayer::init() {
    MiniGameUtil::scaleLayerToMiddleBottom(this, kMiniGameSizeDevice);
    setTouchMode(TouchMode::Share);
    scheduleUpdate();
    return true;
}

void BirdFlyGameLayer::loadLevel(Node* scenery) {
    const Rect world{0, 0, kMiniGameSizeDevice.width * kWorldWidthInWindows, kMiniGameSizeDevice.height};
    addGround(world.width);
    bird_ = addChild(Bird::create(), kBirdZ);
    bird_->setPosition(designPoint(0.4f, 0.5f));
    BirdFollow::create(bird_, world, scenery)->startOn(this);
}

void BirdFlyGameLayer::addGround(float width) {
    Sprite* ground = addSprite(this, path("qianjing.png"), {0, 0}, kGroundZ);
    ground->setAnchorPoint({0, 0});
    // The texture must repeat sideways, because the rectangle set next is as wide as the whole
    // world and far wider than the picture.
    if (Texture* strip = ground->getTexture()) strip->setWrap(Texture::Wrap::Repeat, Texture::Wrap::Clamp);
    ground->setTextureRect({0, 0, width, ground->getHeight()});
}

// The camera has already shifted this layer to the left during the glide, and that shift becomes
// the zero point of the distance. With the layer at x -500, the first group comes when the bird
// passes 800 + 500 = 1300. To be called once, since the offset is added to `nextGroupX_`.
void BirdFlyGameLayer::startFlight() {
    bird_->takeOff();
    startOffset_ = std::abs(getPositionX());
    nextGroupX_ += startOffset_;
}

bool BirdFlyGameLayer::onTouchBegan(const Touch&) {
    bird_->setHeld(true);
    return true;
}

void BirdFlyGameLayer::update(float) {
    if (bird_->isFlying() && bird_->getPositionX() > nextGroupX_) CreatWhiteBalloon_BlackBalloon();
}

void BirdFlyGameLayer::CreatWhiteBalloon_BlackBalloon() {
    const PickupKind kind = drawPickupKind(bird_->getPositionX(), startOffset_);
    // The row is laid out before any of its pickups exists, so the size comes from the texture.
    const Size size = textureCache().sizeOf(path(ruleOf(kind).picture));
    const PickupGroup group = drawPickupGroup(kind, size, bird_->getPositionX());

    const auto onHit = [this, kind](BirdFlyElement& pickup) { hit(pickup, kind); };
    for (const auto& [position, riseSpeed] : group.members) {
        addChild(BirdFlyElement::createPickup(bird_, kind, riseSpeed, onHit), kPickupZ)
            ->setPosition(position);
    }
    nextGroupX_ = group.nextGroupX;
}

void BirdFlyGameLayer::hit(BirdFlyElement& pickup, PickupKind kind) {
    const PickupRule& rule = ruleOf(kind);
    audio::playEffect(rule.sound);
    // Leaves before `onCollected_`, since a dark cloud has no feedback picture to show. The cloud
    // also stays in the world.
    if (kind == PickupKind::DarkCloud) return bird_->knockOut();

    if (rule.isBalloon()) bird_->kickUpwards();
    // The window position is worked out through the parent, so it has to be read before the pickup
    // is removed.
    onCollected_(rule, pickup.windowPosition());
    pickup.removeFromParent();
}
