/*
 * Checks the reader for XML property lists: nested values and their order, conversions between
 * scalars, and malformed input. Lookups and conversions do not fail on a mismatch but give an
 * empty value or zero, so callers can chain them. Malformed text gives an empty list and a single
 * log line that names the file.
 */
#include "engine/storage/PropertyList.h"

#include <gmock/gmock.h>

#include <climits>

#include "tests/support/JournalSpy.h"

using namespace engine;

TEST(PropertyList, ReadsNestedValuesInFileOrder) {
    const PropertyList list = PropertyList::parse(R"(<?xml version="1.0" encoding="UTF-8"?>
        <plist version="1.0"><dict>
            <!-- a comment -->
            <key>z</key><array><dict><key>name</key><string>Tom &amp; Tim</string></dict><true/></array>
            <key>a</key><real>-2.75</real>
        </dict></plist>)",
                                                  "test");
    // The key z stays before a, so the order is that of the file and not alphabetical.
    EXPECT_EQ(list.description(), "{z: [{name: Tom & Tim}, true], a: -2.75}");
    EXPECT_EQ(list["z"].items().at(0)["name"].asString(), "Tom & Tim");
    // A missing key gives an empty value that can itself be indexed.
    EXPECT_TRUE(list["absent"]["deeper"].empty());
    EXPECT_EQ(list["z"].asInt(), 0);
}

TEST(PropertyList, ScalarsConvertIntoEachOther) {
    const struct {
        // Blanks around a number and a leading plus are accepted, -2.75 is cut to -2, and 1e30
        // stops at INT_MAX.
        std::string xml;
        int asInt;
        float asFloat;
        bool asBool;
    } cases[] = {
        {"<integer> +12 </integer>", 12, 12, true},
        {"<real>-2.75</real>", -2, -2.75f, true},
        {"<string>7</string>", 7, 7, true},
        {"<string>seven</string>", 0, 0, false},
        {"<true/>", 1, 1, true},
        {"<false/>", 0, 0, false},
        {"<real>1e30</real>", INT_MAX, 1e30f, true},
    };
    for (const auto& c : cases) {
        const PropertyList value = PropertyList::parse("<plist>" + c.xml + "</plist>", "test");
        EXPECT_EQ(value.asInt(), c.asInt) << c.xml;
        EXPECT_EQ(value.asFloat(), c.asFloat) << c.xml;
        EXPECT_EQ(value.asBool(), c.asBool) << c.xml;
    }
}

TEST(PropertyList, AMalformedFileGivesOneLogLineAndNothingElse) {
    // The tags balance, so this list is refused for its depth. A parser that recursed into 100000
    // levels could exhaust the stack.
    std::string bottomless = "<plist>";
    for (const char* tag : {"<array>", "</array>"}) {
        for (int i = 0; i < 100000; ++i) bottomless += tag;
    }
    for (const std::string& xml : std::vector<std::string>{
             "", "<plist><dict><key>a</key><integer>1", "<html/>", "<plist><dict><key>a</key></dict></plist>",
             "<plist><dict><true/><true/></dict></plist>",
             "<plist><array><true/><odd/><odd/></array></plist>", bottomless + "</plist>"}) {
        // A new spy for each text keeps the counts separate.
        JournalSpy spy;
        EXPECT_TRUE(PropertyList::parse(xml, "bad.plist").empty()) << xml.substr(0, 60);
        EXPECT_THAT(spy.names(journal::Kind::Log), testing::ElementsAre(testing::HasSubstr("bad.plist")));
    }
}
