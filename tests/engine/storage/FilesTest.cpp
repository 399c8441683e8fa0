/*
 * Checks how names are resolved to files through search paths and the content root, which failures
 * are reported, and where the save folder lies.
 */
#include "engine/storage/Files.h"

#include <gmock/gmock.h>

#include "tests/support/JournalSpy.h"
#include "tests/support/TempFolder.h"

using namespace engine;
using namespace std::string_literals;

TEST(Files, SearchPathsComeInOrderAndBeforeTheRoot) {
    TempFolder root;
    // The zero byte and the line ending must come back unchanged, hence the string literal that
    // keeps its full length.
    root.write("a.txt", "root\0\r\n"s);
    root.write("first/a.txt", "first");
    root.write("second/a.txt", "second");
    root.write("second/b.txt", "");
    files::setContentRoot(root.path());
    EXPECT_EQ(files::read("a.txt"), "root\0\r\n"s);
    EXPECT_FALSE(files::find("b.txt"));

    files::addSearchPath("first");
    files::addSearchPath("second");
    EXPECT_EQ(files::read("a.txt"), "first");
    // An empty file is found and read as empty text, which differs from a missing one.
    EXPECT_EQ(files::read("b.txt"), "");
}

TEST(Files, WhatIsMissingIsReportedOnceAndOnlyWhenRequired) {
    TempFolder root;
    root.write("folder/file", "");
    files::setContentRoot(root.path());
    JournalSpy spy;
    // find() only asks, so it reports nothing; read() and require() report a name once between
    // them.
    EXPECT_FALSE(files::find("optional.png"));
    EXPECT_FALSE(files::read("gone.png"));
    EXPECT_FALSE(files::require("gone.png"));
    EXPECT_FALSE(files::read("folder"));
    EXPECT_THAT(spy.names(journal::Kind::Missing), testing::ElementsAre("gone.png", "folder"));
}

TEST(Files, TheSaveFolderFollowsTheDesktopConvention) {
    setenv("HOME", "/home/kim", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(files::defaultSaveFolder("game"), "/data/game");
    // An empty or relative value is ignored in favour of the default below the home folder.
    for (const char* unusable : {"", "relative"}) {
        setenv("XDG_DATA_HOME", unusable, 1);
        EXPECT_EQ(files::defaultSaveFolder("game"), "/home/kim/.local/share/game");
    }
}
