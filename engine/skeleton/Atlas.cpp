/*
 * Parses an atlas's text in two steps: lines are grouped into blocks of a name and its fields,
 * then each block becomes a page or a region. A region belongs to the page block before it and
 * must fit that page's size. Its place is stored as a corner and two direction vectors, so turned
 * and trimmed pictures need no special case when texture coordinates are worked out.
 */
#include "engine/skeleton/Atlas.h"

#include <algorithm>
#include <sstream>

#include "engine/skeleton/FormatError.h"

namespace engine {
namespace {

/// A name and the "key: value" lines under it.
struct Block {
    std::string name;
    bool isPage = false;
    std::map<std::string, std::string> fields;

    const std::string& text(const std::string& key) const {
        const auto field = fields.find(key);
        if (field == fields.end()) throw FormatError('"' + name + "\" has no " + key);
        return field->second;
    }

    Vec2 pair(const std::string& key) const {
        std::istringstream in(text(key));
        int x = 0;
        int y = 0;
        char comma = 0;
        if (!(in >> x >> comma >> y) || comma != ',' || x < 0 || y < 0) {
            throw FormatError('"' + name + "\" has a bad " + key);
        }
        return {static_cast<float>(x), static_cast<float>(y)};
    }

    Vec2 extent(const std::string& key) const {
        const Vec2 value = pair(key);
        // Page and picture sizes become divisors later, so zero has to stop here.
        if (value.x == 0 || value.y == 0) throw FormatError('"' + name + "\" has an empty " + key);
        return value;
    }
};

std::string trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    // For blanks alone the search gives npos: `min` then removes everything, and npos + 1 wraps to
    // 0 below.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return std::string(text.substr(0, text.find_last_not_of(kBlanks) + 1));
}

std::vector<Block> splitIntoBlocks(std::string_view text) {
    std::vector<Block> blocks;
    std::istringstream lines{std::string(text)};
    bool pageIsNext = true;
    for (std::string line; std::getline(lines, line);) {
        line = trimmed(line);
        const std::size_t colon = line.find(':');
        if (line.empty()) {
            pageIsNext = true;
        } else if (pageIsNext || colon == std::string::npos) {
            // `pageIsNext` is tested before the colon, so a page's name may hold one.
            blocks.push_back({line, pageIsNext, {}});
            pageIsNext = false;
        } else {
            // A block exists by now, since the first line that is not blank became a page. The
            // split is at the first colon; a value may hold more.
            blocks.back().fields[trimmed(line.substr(0, colon))] = trimmed(line.substr(colon + 1));
        }
    }
    return blocks;
}

AtlasRegion readRegion(const Block& block, std::size_t page, Vec2 pageSize) {
    const std::string& rotate = block.text("rotate");
    if (rotate != "true" && rotate != "false") throw FormatError('"' + block.name + "\" has a bad rotate");
    const bool turned = rotate == "true";
    const Vec2 at = block.pair("xy");
    const Vec2 packed = block.extent("size");
    const Vec2 whole = block.extent("orig");
    const Vec2 trim = block.pair("offset");  // From the left and the bottom.

    // The size is that of the upright picture: 30 by 10, when turned, fills 10 by 30 of the page.
    const Vec2 end = at + (turned ? Vec2{packed.y, packed.x} : packed);
    if (end.x > pageSize.x || end.y > pageSize.y) throw FormatError('"' + block.name + "\" is off its page");

    // A turned picture lies a quarter turn counter-clockwise: its top edge runs up the left side.
    const Vec2 across = turned ? Vec2{0, -1} : Vec2{1, 0};
    const Vec2 down = turned ? Vec2{1, 0} : Vec2{0, 1};
    const Vec2 packedCorner = turned ? Vec2{at.x, end.y} : at;
    // Steps back over the trimmed borders to the whole picture's corner. Turned at 100, 50, with
    // 30 by 10 kept of 34 by 16 and a trim of 2, 1, the packed corner is 100, 80, the border above
    // is 16 - 10 - 1 = 5, and the result is 95, 82.
    const Vec2 corner = packedCorner - across * trim.x - down * (whole.y - packed.y - trim.y);

    const auto onPage = [&](Vec2 pixels) { return Vec2{pixels.x / pageSize.x, pixels.y / pageSize.y}; };
    return {page,
            {trim.x / whole.x, trim.y / whole.y, packed.x / whole.x, packed.y / whole.y},
            onPage(corner),
            onPage(across * whole.x),
            onPage(down * whole.y)};
}

}  // namespace

Atlas readAtlas(std::string_view text) {
    Atlas atlas;
    Vec2 pageSize;
    for (const Block& block : splitIntoBlocks(text)) {
        if (block.isPage) {
            atlas.pages.push_back(block.name);
            pageSize = block.extent("size");
        } else {
            atlas.regions[block.name] = readRegion(block, atlas.pages.size() - 1, pageSize);
        }
    }
    if (atlas.pages.empty()) throw FormatError("no page");
    return atlas;
}

}  // namespace engine
