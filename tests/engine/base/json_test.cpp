// Reading JSON text: what saves, remote blocks and the designer data all come through.
#include "engine/base/json.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(JsonTest, ReadsTextIntoTheSameValuesItWrites) {
    const std::string text =
        R"({"id":3,"name":"axe \"\u00e9\"","tags":["a",{"deep":[[],{}]}],"rate":0.25,"on":true,"none":null,"neg":-7})";
    const Json value = Json::Parse(text);
    EXPECT_EQ(value["name"].AsString(), "axe \"\u00e9\"");
    // The text has to come back character by character: no added spaces, members in their order,
    // and the accented letter written as an escape again.
    EXPECT_EQ(value.Dump(-1, true), text);
    EXPECT_EQ(value["tags"].Items()[1]["deep"].Items().size(), 2u);
    EXPECT_TRUE(value["id"].IsInteger());
    EXPECT_FALSE(value["rate"].IsInteger());
}

// As the library's own tree has it: a member named twice keeps its first place and takes the last value.
TEST(JsonTest, AMemberNamedTwiceKeepsItsPlaceAndTheLastValue) {
    const Json value = Json::Parse(R"({"a":1,"b":{"x":1},"a":[2],"b":{"y":2}})");
    // The second "b" replaces the first whole and is not merged with it, so "x" is gone.
    EXPECT_EQ(value.Dump(), R"({"a":[2],"b":{"y":2}})");
}

TEST(JsonTest, AWholeNumberTooLargeForSixtyFourBitsBecomesAReal) {
    // The first number is 2^64 - 1, which is past the signed range and turns into a double. The
    // other two are the very ends of that range and stay exact integers.
    const Json value = Json::Parse("[18446744073709551615, 9223372036854775807, -9223372036854775808]");
    EXPECT_FALSE(value.Items()[0].IsInteger());
    EXPECT_DOUBLE_EQ(value.Items()[0].AsDouble(), 18446744073709551615.0);
    EXPECT_EQ(value.Items()[1].AsInt64(), INT64_MAX);
    EXPECT_EQ(value.Items()[2].AsInt64(), INT64_MIN);
}

TEST(JsonTest, TextThatIsNotJsonIsRefusedWithWhereAndWhy) {
    // The reasons are parts of the message, so the position it also gives can change freely.
    const std::pair<std::string, std::string> cases[] = {
        {"", "unexpected end of input"},
        {R"({"a":})", "unexpected '}'"},
        {"[1,2", "unexpected end of input"},
        {"1 2", "expected end of input"},
        {R"({"a":1,})", "expected string literal"},
    };
    for (const auto& [text, reason] : cases) {
        try {
            Json::Parse(text);
            ADD_FAILURE() << text << " was read";
        } catch (const JsonError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(reason), std::string::npos) << text << ": " << message;
            // The parsing library's own prefix must not show through in the message.
            EXPECT_EQ(message.find("json.exception"), std::string::npos) << message;
        }
    }
}

TEST(JsonTest, NestingStopsAtTwoHundredLevels) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_NO_THROW(Json::Parse(nested(201)));  // the innermost list is 200 levels down
    // One more pair of brackets puts the innermost list 201 levels down, one past the limit, and
    // the refusal comes as the same JsonError as for broken text.
    EXPECT_THROW(Json::Parse(nested(202)), JsonError);
}

}  // namespace
