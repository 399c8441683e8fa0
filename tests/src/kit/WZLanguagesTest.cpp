/*
 * Checks how a language table is parsed and chosen, including odd entries and missing keys.
 */
#include "kit/WZLanguages.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/storage/Files.h"
#include "tests/support/TempFolder.h"

TEST(WZLanguages, ReadsTheTableOfTheUsersLanguage) {
    const std::string essay(50'000, 'x');
    TempFolder content;
    // A later entry replaces an earlier one, text between entries is ignored, and an unclosed
    // value runs to the end.
    content.write("en.txt",
                  "\"title\" = \"Old\"; a remark \"title\"=\"Hello\";\n\"blank\" = \"\";\n\"essay\" = \"" +
                      essay + "\";\n\"last\" = \"unfinished");
    content.write("jp.txt", R"("title" = "こんにちは";)");
    engine::files::setContentRoot(content.path());

    // There is no French table, so the English one is used.
    setenv("LC_ALL", "fr_FR.UTF-8", 1);
    auto* languages = WZSupports::WZLanguages::curLanguages();
    EXPECT_STREQ(languages->valueForString("title"), "Hello");
    EXPECT_STREQ(languages->valueForString("blank"), "blank");
    EXPECT_EQ(languages->valueForString("essay"), essay);
    EXPECT_STREQ(languages->valueForString("last"), "unfinished");

    setenv("LC_ALL", "ja_JP.UTF-8", 1);
    languages->resetCurrentLanguage();
    EXPECT_STREQ(languages->valueForString("title"), "こんにちは");
    // A missing key returns itself and does not fall back to English.
    EXPECT_STREQ(languages->valueForString("last"), "last");
}
