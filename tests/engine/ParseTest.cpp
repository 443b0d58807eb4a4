/*
 * Checks the lenient readers of numbers, lists and JSON: text that is malformed or of the wrong
 * type gives a zero, an empty value or the caller's fallback instead of an error.
 */
#include <climits>

#include <gmock/gmock.h>

#include "engine/core/Json.h"
#include "engine/core/Parse.h"

namespace tunorra::test {
namespace {

using testing::ElementsAre;

TEST(Parse, NumbersAreReadFromTheFrontAndSaturate) {
    // Reading stops at the first character that does not fit, takes one sign at most and cuts
    // fractions towards zero.
    const std::pair<const char*, int> ints[] = {{"12abc", 12},
                                                {" +7", 7},
                                                {"-3.9", -3},
                                                {"", 0},
                                                {"abc", 0},
                                                {"+-1", 0},
                                                {"99999999999999999999", INT_MAX},
                                                {" -2147483649", INT_MIN}};
    for (const auto& [text, value] : ints) EXPECT_EQ(toInt(text), value) << text;

    // 1e999 is too large even for a double and reads as 0, while 1e99 fits a double but not a
    // float and saturates.
    const std::pair<const char*, float> floats[] = {
        {"128.5bpm", 128.5f}, {"nan", 0}, {"inf", 0}, {"1e999", 0}, {"1e99", std::numeric_limits<float>::max()}};
    for (const auto& [text, value] : floats) EXPECT_EQ(toFloat(text), value) << text;
}

TEST(Parse, SplitKeepsEmptyPieces) {
    EXPECT_THAT(split("a;;b;", ";"), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(split("", ";"), ElementsAre(""));
}

TEST(Json, WhatHasAnotherTypeReadsAsEmpty) {
    // The byte order mark is skipped, and of two members with one name the first counts.
    const auto document = json::parse("\xEF\xBB\xBF"
                                      R"({"list": [1, -2.5e1, "three"], "list": 0})");
    const auto list = json::elements(json::member(document, "list"));
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(json::number(list[1]), -25);
    EXPECT_EQ(json::text(list[2]), "three");

    EXPECT_EQ(json::number(list[2], 9), 9);
    EXPECT_EQ(json::text(list[0]), "");
    EXPECT_TRUE(json::member(list[0], "list").IsNull());
    EXPECT_TRUE(json::elements(document).empty());
}

TEST(Json, HostileTextDoesNoHarm) {
    // A million open brackets must not exhaust the stack; closed, they are valid and must parse.
    const std::string open(1'000'000, '[');
    for (const std::string& text : {open, std::string(), std::string(R"({"a":1} {)"), std::string(R"({"a":"\ud800)")}) {
        EXPECT_TRUE(json::parse(text).IsNull());
    }
    EXPECT_TRUE(json::parse(open + std::string(open.size(), ']')).IsArray());
    // Underflow is a valid number, 0, and not a reason for the fallback 1.
    EXPECT_EQ(json::number(json::parse("0.00000000000000000000000000000001e-2147483639"), 1), 0);
}

} // namespace
} // namespace tunorra::test
