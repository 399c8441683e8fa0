#include "kit/WZLanguages.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/storage/Files.h"

namespace WZSupports {

namespace {

/// Takes the text up to the next separator, and the separator, off the front of `rest`.
std::string_view takeUntil(std::string_view& rest, char separator) {
    const std::string_view taken = rest.substr(0, rest.find(separator));
    rest.remove_prefix(std::min(taken.size() + 1, rest.size()));
    return taken;
}

std::vector<std::string_view> piecesBetweenQuotes(std::string_view entry) {
    std::vector<std::string_view> pieces;
    while (!entry.empty()) {
        if (const auto piece = takeUntil(entry, '"'); !piece.empty()) pieces.push_back(piece);
    }
    return pieces;
}

}  // namespace

void WZLanguages::initCurLanguage() {
    language_ = engine::currentLanguage();
    const char* file = language_ == engine::Language::Japanese ? "jp.txt" : "en.txt";
    const std::string text = engine::files::read(file).value_or("");

    for (std::string_view rest = text; !rest.empty();) {
        takeUntil(rest, '"');
        const auto pieces = piecesBetweenQuotes(takeUntil(rest, ';'));
        if (pieces.size() >= 3) table_[std::string(pieces[0])] = pieces[2];
    }
}

void WZLanguages::resetCurrentLanguage() {
    table_.clear();
    initCurLanguage();
}

const char* WZLanguages::valueForString(const char* key) {
    const std::string& value = table_[key];
    return value.empty() ? key : value.c_str();
}

}  // namespace WZSupports
