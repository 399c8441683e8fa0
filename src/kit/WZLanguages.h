#pragma once

#include <map>
#include <string>

#include "engine/base/Device.h"
#include "engine/base/Immortal.h"

namespace WZSupports {

/// The texts of the user's language, from "jp.txt" or "en.txt". An entry reads `"key" = "value";`, and
/// neither text can hold a quote or a semicolon.
class WZLanguages {
public:
    /// Loads the table on first use.
    static WZLanguages* curLanguages() { return &engine::immortal<WZLanguages>(); }
    virtual ~WZLanguages() = default;

    /// Loads the current language's file over the entries that are there.
    void initCurLanguage();
    /// Forgets them first.
    void resetCurrentLanguage();

    /// The value, valid until the next load, or else the key itself.
    const char* valueForString(const char* key);

private:
    friend WZLanguages& engine::immortal<WZLanguages>();
    WZLanguages() { initCurLanguage(); }

    engine::Language language_ = engine::Language::English;
    std::map<std::string, std::string> table_;
};

}  // namespace WZSupports
