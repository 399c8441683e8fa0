/*
 * Keeps a texture for each file name asked for and an estimate of their decoded size. Loading
 * reads only a picture's dimensions and stamps the entry with a rising use count; trimming
 * compares those stamps to pick what to drop.
 */
#include "engine/render/TextureCache.h"

#include <malloc.h>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

std::size_t bytesOf(const Texture& texture) {
    const Size size = texture.getPixelSize();
    // Four bytes to a pixel: 1024 x 1024 counts as 4 MiB, so the default budget holds sixteen such
    // pictures.
    return 4 * static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height);
}

}  // namespace

Texture* TextureCache::load(std::string_view file) {
    auto found = entries_.find(file);
    // A null from open() is stored too, so a bad file is neither searched for nor logged again.
    if (found == entries_.end()) found = entries_.emplace(file, Entry{open(file)}).first;
    found->second.lastUse = ++uses_;
    return found->second.texture;
}

Size TextureCache::sizeOf(std::string_view file) {
    const Texture* texture = load(file);
    return texture ? texture->getContentSize() : Size{};
}

Texture* TextureCache::open(std::string_view file) {
    const auto path = files::require(file);
    if (!path) return nullptr;
    const auto size = Image::peekSize(*path);
    if (!size) {
        logLine("Not a picture: %s", std::string(file).c_str());
        return nullptr;
    }
    const Size pixelSize{static_cast<float>(size->width), static_cast<float>(size->height)};
    Texture* texture = make<Texture>(std::string(file), path->string(), pixelSize, pixelsPerPoint_);
    bytes_ += bytesOf(*texture);
    return texture;
}

void TextureCache::trim() {
    // A step after dropping pictures, when their successors have taken what they need of the freed memory.
    // The heap would keep the rest for ever.
    if (std::exchange(hasDropped_, false)) malloc_trim(0);

    while (bytes_ > budget_) {
        auto oldest = entries_.end();
        for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
            const auto& [texture, lastUse] = entry->second;
            // One holder is the cache's own entry; more means that the texture is in use
            // elsewhere.
            if (!texture || texture->holderCount() > 1) continue;
            if (oldest == entries_.end() || lastUse < oldest->second.lastUse) oldest = entry;
        }
        // What remains is in use, so the total may stay over the budget.
        if (oldest == entries_.end()) return;
        // Subtract first: erasing may destroy the texture that the size is read from.
        bytes_ -= bytesOf(*oldest->second.texture);
        entries_.erase(oldest);
        hasDropped_ = true;
    }
}

TextureCache& textureCache() {
    return immortal<TextureCache>();
}

}  // namespace engine
