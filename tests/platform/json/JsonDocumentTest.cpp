/*
 * Checks reading of a parsed JSON document through JsonNode: by position, by member name, as text
 * and by count. Successful reads are followed value by value, while a table of bad texts and bad
 * reads shows that each ends in a JsonReadError. The last test does the same for text beyond the
 * limits on size and nesting.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/json/JsonDocument.h"

namespace sp::test {
namespace {

// The decimal mark is a comma, so 2.5 reads as "2,5" and a number's text is seen to follow the
// culture.
const Culture kComma(',', '.');

TEST(JsonDocument, ElementsByPositionAreArrayElementsOrMemberValuesInDocumentOrder) {
  const JsonNode root = JsonDocument::Parse(R"({"z": [10, "b", 2.5], "a": {"y": true, "b": null}})");
  ASSERT_EQ(root.Count(), 2u);
  EXPECT_EQ(root[0].Count(), 3u);
  EXPECT_EQ(root[0][0].Text(kComma), "10");
  EXPECT_EQ(root[0][1].Text(kComma), "b");
  EXPECT_EQ(root[0][2].Text(kComma), "2,5");
  // Truth values read as "True" with a capital, unlike in JSON, and null reads as an empty text.
  // Position 0 is "y", the member written first, although "b" sorts before it.
  EXPECT_EQ(root[1][0].Text(kComma), "True");
  EXPECT_EQ(root[1][1].Text(kComma), "");
  EXPECT_EQ(root["a"]["y"].Text(kComma), "True");
}

TEST(JsonDocument, AValueOutlivesTheNodeItWasTakenFrom) {
  // The root and the nodes on the way are temporaries that end with this statement, so the inner
  // node must itself keep alive what it refers to.
  const JsonNode inner = JsonDocument::Parse(R"([[{"mkey": "k"}]])")[0][0];
  EXPECT_EQ(inner["mkey"].Text(kComma), "k");
}

struct BadRead {
  const char* name;
  const char* text;
  void (*read)(const JsonNode&);
};

class JsonDocumentFailures : public ::testing::TestWithParam<BadRead> {};

TEST_P(JsonDocumentFailures, AreReadErrorsNeverCrashes) {
  const BadRead& c = GetParam();
  // Parsing stands inside the check, so texts that fail to parse use the same table, with a read
  // that does nothing.
  EXPECT_THROW(c.read(JsonDocument::Parse(c.text)), JsonReadError) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, JsonDocumentFailures,
    ::testing::Values(
        BadRead{"NotJson", "{nope", [](const JsonNode&) {}},
        BadRead{"Empty", "", [](const JsonNode&) {}},
        BadRead{"PastTheEndOfAnArray", "[1, 2]", [](const JsonNode& n) { (void)n[2]; }},
        BadRead{"PastTheEndOfAnObject", R"({"a": 1})", [](const JsonNode& n) { (void)n[1]; }},
        BadRead{"PositionInAString", R"("text")", [](const JsonNode& n) { (void)n[0]; }},
        BadRead{"PositionInNull", "null", [](const JsonNode& n) { (void)n[0]; }},
        BadRead{"MissingMember", R"({"a": 1})", [](const JsonNode& n) { (void)n["b"]; }},
        BadRead{"MemberOfAnArray", "[1]", [](const JsonNode& n) { (void)n["a"]; }},
        BadRead{"NamesAreCaseSensitive", R"({"mkey": 1})", [](const JsonNode& n) { (void)n["MKey"]; }},
        BadRead{"CountOfANumber", "3", [](const JsonNode& n) { (void)n.Count(); }},
        BadRead{"CountOfNull", "null", [](const JsonNode& n) { (void)n.Count(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonDocument, TextBeyondItsBoundIsAReadError) {
  const std::string big = "[\"" + std::string(2000, 'x') + "\"]";
  EXPECT_THROW(JsonDocument::Parse(big, {.maxBytes = 1000}), JsonReadError);
  // The brackets are balanced and the text is short, so it is the default nesting limit that
  // refuses it.
  EXPECT_THROW(JsonDocument::Parse(std::string(100, '[') + std::string(100, ']')), JsonReadError);
}

}  // namespace
}  // namespace sp::test
