/*
 * Finds the user's language and passes messages on to the host. A message is written to the
 * journal before the presenter is called, so it is recorded even when no presenter is set.
 */
#include "engine/base/Device.h"

#include <cstdlib>

#include "engine/base/Immortal.h"
#include "engine/base/Journal.h"

namespace engine {
namespace {

struct MessageBoxes {
    std::function<void(const std::string&, const std::string&)> presenter;
};

}  // namespace

Language currentLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        // An empty variable counts as unset. The first one with a value decides alone:
        // `LC_ALL=en_US` gives English even if `LANG` is `ja_JP`.
        if (!locale || !*locale) continue;
        return std::string_view(locale).starts_with("ja") ? Language::Japanese : Language::English;
    }
    return Language::English;
}

void showMessageBox(const std::string& text, const std::string& title) {
    journal::record(journal::Kind::Message, title, {text});
    if (const auto& present = immortal<MessageBoxes>().presenter) present(text, title);
}

void setMessageBoxPresenter(std::function<void(const std::string&, const std::string&)> presenter) {
    immortal<MessageBoxes>().presenter = std::move(presenter);
}

}  // namespace engine
