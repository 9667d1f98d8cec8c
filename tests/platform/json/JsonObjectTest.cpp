/*
 * Checks how JsonObject turns a JSON object into an ordered list of names and plain texts, and how
 * it reports text it cannot take. The accepted cases compare the whole list, order included. The
 * rejected ones check for an error message together with an object that is empty but still usable.
 * The last two tests call ParseJson directly to find where the nesting limit lies.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/json/JsonObject.h"

namespace sp::test {
namespace {

const Culture kComma(',', '.');

// Copies the members into plain pairs, so that one comparison covers names, texts and order.
std::vector<std::pair<std::string, std::string>> Members(const JsonObject& o) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& m : o.members()) out.emplace_back(m.name, m.text);
  return out;
}

TEST(JsonObject, MembersEnumerateInDocumentOrderWithThePlainTextOfEachValue) {
  // Starts with a text, so the check below shows that a successful parse clears the error.
  std::string error = "unset";
  const JsonObject o = JsonObject::Parse(
      R"({"z": "yes", "a": 2.5, "m": 30, "b": true, "c": false, "n": null, "q": "say \"hi\"",
          "big": 18446744073709551615, "neg": -4, "arr": [1, "x"], "obj": {"k": 1}, "e": ""})",
      kComma, &error);
  EXPECT_EQ(error, "");
  // Strings lose their quotes and escapes, while arrays and objects become JSON again without the
  // blanks. The big number is the largest unsigned 64-bit value, which a double could not give
  // back digit for digit.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"z", "yes"},      {"a", "2,5"}, {"m", "30"},  {"b", "True"},           {"c", "False"},       {"n", ""},
      {"q", "say \"hi\""}, {"big", "18446744073709551615"}, {"neg", "-4"}, {"arr", "[1,\"x\"]"}, {"obj", "{\"k\":1}"},
      {"e", ""}};
  EXPECT_EQ(Members(o), expected);
}

TEST(JsonObject, ANameGivenTwiceKeepsItsFirstPlaceAndItsLastValue) {
  // "a" is met first and last: it stays ahead of "b" but takes the text "3".
  const JsonObject o = JsonObject::Parse(R"({"a": "1", "b": "2", "a": "3"})", kComma);
  const std::vector<std::pair<std::string, std::string>> expected = {{"a", "3"}, {"b", "2"}};
  EXPECT_EQ(Members(o), expected);
}

TEST(JsonObject, NamesKeepTheirCaseAndBlanks) {
  const JsonObject o = JsonObject::Parse(R"({"NeedMenuAd": " yes", " x ": 1})", kComma);
  const std::vector<std::pair<std::string, std::string>> expected = {{"NeedMenuAd", " yes"}, {" x ", "1"}};
  EXPECT_EQ(Members(o), expected);
}

struct BadCase {
  const char* name;
  std::string text;
  const char* errorFragment;
};

class JsonObjectRejects : public ::testing::TestWithParam<BadCase> {};

TEST_P(JsonObjectRejects, WithAnErrorAndNoMembers) {
  const auto& c = GetParam();
  std::string error;
  // Small limits keep the oversized cases short: 5000 characters are enough to pass 4096 bytes.
  const JsonObject o = JsonObject::Parse(c.text, kComma, &error, {.maxBytes = 4096, .maxDepth = 8});
  EXPECT_NE(error.find(c.errorFragment), std::string::npos) << error;
  EXPECT_TRUE(o.members().empty());
  // The root is an object even after a failure, so a caller that ignores the error can still look
  // up members.
  EXPECT_TRUE(o.root().is_object());
}

// The parts of the table are bad syntax, valid JSON that is not an object, text beyond a limit,
// and a byte that is not UTF-8. The last function makes test names from the case names, so these
// must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Table, JsonObjectRejects,
    ::testing::Values(BadCase{"Empty", "", "not JSON"}, BadCase{"NotJson", "<html>500</html>", "not JSON"},
                      BadCase{"Truncated", R"({"a": "b)", "not JSON"}, BadCase{"TrailingText", "{} x", "not JSON"},
                      BadCase{"Array", "[1, 2]", "expected an object, found array"},
                      BadCase{"String", "\"yes\"", "expected an object, found string"},
                      BadCase{"Null", "null", "expected an object, found null"},
                      BadCase{"TooLarge", "{\"a\": \"" + std::string(5000, 'x') + "\"}", "exceeds 4096"},
                      BadCase{"TooDeep", R"({"a":[[[[[[[[[1]]]]]]]]]})", "nested deeper than 8"},
                      BadCase{"NotUtf8", "{\"a\": \"\xff\"}", "not JSON"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonParse, BracketsInsideStringsDoNotCountAsNesting) {
  // The strings hold far more than two brackets, and the second name has an escaped quote before
  // its brackets: taking that quote for the end of the string would count them.
  const auto parsed = ParseJson(R"({"a": "[[[[[[[[[[[[", "b\"[[[[": 1})", {.maxBytes = 4096, .maxDepth = 2});
  EXPECT_TRUE(parsed.ok()) << parsed.error;
}

TEST(JsonParse, TheDeepestAllowedNestingParses) {
  // Four levels under a limit of four: the limit itself is still allowed.
  const auto parsed = ParseJson("[[[[1]]]]", {.maxBytes = 4096, .maxDepth = 4});
  EXPECT_TRUE(parsed.ok()) << parsed.error;
}

}  // namespace
}  // namespace sp::test
