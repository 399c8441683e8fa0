#include "engine/render/SpriteFrame.h"

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

using NamedFrames = std::map<std::string, SpriteFrame, std::less<>>;

}  // namespace

SpriteFrame SpriteFrame::whole(Texture* texture) {
    return {texture, texture ? Rect::at({}, texture->getContentSize()) : Rect{}};
}

SpriteFrame SpriteFrame::fromFile(std::string_view file) {
    return whole(textureCache().load(file));
}

void SpriteFrame::registerNamed(std::string_view name, SpriteFrame frame) {
    immortal<NamedFrames>().insert_or_assign(std::string(name), std::move(frame));
}

SpriteFrame SpriteFrame::named(std::string_view name) {
    const auto& frames = immortal<NamedFrames>();
    if (const auto found = frames.find(name); found != frames.end()) return found->second;
    reportMissing(name);
    return {};
}

Rect SpriteFrame::uv() const {
    const Size size = texture->getContentSize();
    return {rect.x / size.width, rect.y / size.height, rect.width / size.width, rect.height / size.height};
}

}  // namespace engine
