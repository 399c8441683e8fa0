#pragma once

#include <functional>
#include <string>

namespace engine {

enum class Platform { Desktop, Android, IPhone, IPad };

/// What this build runs on.
constexpr Platform targetPlatform() {
    return Platform::Desktop;
}

enum class Language { English = 0, Japanese = 9 };

/// The user's language, from the locale variables; English for any that is not listed.
Language currentLanguage();

/// Shows a message with an OK button and returns at once.
void showMessageBox(const std::string& text, const std::string& title);

/// For the host: what puts a message box on the screen. Without one, messages reach only the journal.
void setMessageBoxPresenter(std::function<void(const std::string& text, const std::string& title)> presenter);

}  // namespace engine
