/*
 * Turns the text of a font file into a table of glyphs indexed by character code. `load` runs
 * `read` through `loadedOnce`, and `read` takes each line by its first word and picks numbers and
 * names out of it by key. A field that is absent counts as 0 or as empty text. A font that fails
 * the last check is dropped whole, so users can tell it by its empty `pageFile`.
 */
#include "engine/widgets/BitmapFont.h"

#include <charconv>
#include <sstream>

#include "engine/base/LoadedOnce.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

/// What follows " key=" in a line.
std::string_view field(std::string_view line, std::string_view key) {
    // The space in front keeps "x" from matching the end of a longer key. In "char id=65 x=3" it
    // is found at 10, so the text starts at 10 + 1 + 2 = 13 and runs to the end of the line.
    const std::size_t start = line.find(" " + std::string(key) + "=");
    return start == line.npos ? std::string_view() : line.substr(start + key.size() + 2);
}

int integer(std::string_view line, std::string_view key) {
    const std::string_view text = field(line, key);
    int value = 0;
    // Stops at the first character that is no digit, so the rest of the line does no harm.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string quoted(std::string_view line, std::string_view key) {
    const std::string_view text = field(line, key);
    return text.starts_with('"') ? std::string(text.substr(1, text.find('"', 1) - 1)) : std::string();
}

BitmapFont read(const std::string& file) {
    const auto source = files::read(file);
    if (!source) return {};

    BitmapFont font;
    std::istringstream lines(*source);
    for (std::string line; std::getline(lines, line);) {
        const auto number = [&](std::string_view key) { return static_cast<float>(integer(line, key)); };
        if (line.starts_with("common ")) {
            font.lineHeight = number("lineHeight");
        } else if (line.starts_with("page ")) {
            font.pageFile = std::filesystem::path(file).parent_path() / quoted(line, "file");
        } else if (const auto id = static_cast<std::size_t>(integer(line, "id"));
                   line.starts_with("char ") && id < font.glyphs.size()) {
            // A negative id became a huge number in the cast, so the size check has turned it away
            // like those above 255.
            font.glyphs[id] = {{number("x"), number("y"), number("width"), number("height")},
                               {number("xoffset"), number("yoffset")},
                               number("xadvance")};
        }
    }
    if (font.lineHeight > 0 && !font.pageFile.empty()) return font;
    logLine("Not a bitmap font: %s", file.c_str());
    return {};
}

}  // namespace

const BitmapFont& BitmapFont::load(std::string_view file) {
    return loadedOnce<read>(file);
}

}  // namespace engine
