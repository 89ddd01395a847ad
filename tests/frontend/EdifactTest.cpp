// The EDIFACT syntax: separators from UNA, release characters, line breaks,
// and the interchange envelope with its counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Edifact.h"

namespace tavo_calc {
namespace {

// Literal message texts are run through the EDIFACT reader and the outcome is compared with
// literal expectations. Tokens drains a SegmentReader into a list that the Syntax suite checks
// piece by piece, while the SyntaxError suite feeds faulty interchanges to ReadInterchange and
// checks the segment number and reason carried by the EdifactError. Two further tests cover the
// numbering handed to the ReadInterchange callback and the parsing of numbers with either decimal
// mark. The tests share only the constant kUnb, so they can run in any order.
struct Token {
  std::string tag;
  // One inner list per data element, holding its components; the tag is not among them. An element
  // left empty is a list of one empty string, while a tag alone has no elements at all.
  std::vector<std::vector<std::string>> elements;
  std::size_t line;
};

std::vector<Token> Tokens(const std::string& text) {
  SegmentReader reader(text);
  std::vector<Token> out;
  // One Segment is handed to Next again and again, so its fields are copied into a Token before
  // the next call.
  Segment s;
  while (reader.Next(s)) out.push_back({s.tag, s.elements, s.line});
  return out;
}

struct SyntaxCase {
  const char* name;
  std::string text;
  std::vector<Token> expected;
};

// GoogleTest finds this overload through the argument's namespace and labels the case with its
// name; without it the struct would be printed as raw bytes.
void PrintTo(const SyntaxCase& c, std::ostream* os) { *os << c.name; }

class Syntax : public ::testing::TestWithParam<SyntaxCase> {};

TEST_P(Syntax, SplitsSegmentsElementsAndComponents) {
  const SyntaxCase& c = GetParam();
  const std::vector<Token> tokens = Tokens(c.text);
  // The loop indexes both lists by the same i, so a different count has to stop the test here.
  ASSERT_EQ(tokens.size(), c.expected.size());
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    EXPECT_EQ(tokens[i].tag, c.expected[i].tag) << i;
    EXPECT_EQ(tokens[i].elements, c.expected[i].elements) << i;
    EXPECT_EQ(tokens[i].line, c.expected[i].line) << i;
  }
}

// In separators_from_una the characters after UNA are, in order, the component separator, element
// separator, decimal mark, release character, a reserved blank and the terminator. So "0220982||5"
// splits into three components, and "20,5" stays whole because the decimal mark does not split.
// Line breaks inside a segment are dropped, even between a release character and the character it
// releases: "A?", a break and "+B" give "A+B".
INSTANTIATE_TEST_SUITE_P(
    Messages, Syntax,
    ::testing::Values(
        SyntaxCase{"default_separators",
                   "LOC+147+0220982::5'EQD+CN+ABCU1234560+45G1+++5'",
                   {{"LOC", {{"147"}, {"0220982", "", "5"}}, 1},
                    {"EQD", {{"CN"}, {"ABCU1234560"}, {"45G1"}, {""}, {""}, {"5"}}, 1}}},
        SyntaxCase{
            "separators_from_una",
            "UNA|*,# ~LOC*147*0220982||5~MEA*VGM**KGM|20,5~",
            {{"LOC", {{"147"}, {"0220982", "", "5"}}, 1}, {"MEA", {{"VGM"}, {""}, {"KGM", "20,5"}}, 1}}},
        SyntaxCase{"release_character",
                   "FTX+AAA+++A?+B?:C?'D??E'FTX+X?+'",
                   {{"FTX", {{"AAA"}, {""}, {""}, {"A+B:C'D?E"}}, 1}, {"FTX", {{"X+"}}, 1}}},
        SyntaxCase{"release_character_from_una", "UNA:+.! 'FTX+A!'B?C'", {{"FTX", {{"A'B?C"}}, 1}}},
        SyntaxCase{"line_breaks_after_terminators",
                   "\r\nUNB+A'\r\nUNH+1'\nUNT+2+1'\n\n",
                   {{"UNB", {{"A"}}, 2}, {"UNH", {{"1"}}, 3}, {"UNT", {{"2"}, {"1"}}, 4}}},
        SyntaxCase{"segment_wrapped_over_lines",
                   "LOC+147+02209\n82::5'\nEQD+CN'",
                   {{"LOC", {{"147"}, {"0220982", "", "5"}}, 1}, {"EQD", {{"CN"}}, 3}}},
        SyntaxCase{"release_character_before_a_wrapped_line", "FTX+A?\r\n+B'", {{"FTX", {{"A+B"}}, 1}}},
        SyntaxCase{"line_break_as_terminator",
                   "UNA:+.? \nUNB+A\nUNH+1\n",
                   {{"UNB", {{"A"}}, 1}, {"UNH", {{"1"}}, 2}}},
        SyntaxCase{"tag_alone", "CNT'", {{"CNT", {}, 1}}}));

struct ErrorCase {
  const char* name;
  std::string text;
  // Counted from 1 with UNB as the first segment; UNA is not counted. 0 goes with errors found
  // before any segment, such as a bad UNA or an empty file.
  std::size_t segment;
  std::string reason;  // a part of it
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class SyntaxError : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(SyntaxError, NamesTheSegmentAndTheReason) {
  const ErrorCase& c = GetParam();
  try {
    // The callback ignores what it gets, since segments ahead of the fault may already be handed
    // over and only the error matters here.
    ReadInterchange(c.text, [](const Segment&, std::size_t) {});
    FAIL() << "no error";
  } catch (const EdifactError& e) {
    EXPECT_EQ(e.Number(), c.segment) << e.what();
    // A substring search, so the wording around the expected part may change without breaking the
    // case.
    EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << e.what();
  }
}

// A well-formed first segment, so whatever a case appends starts at segment 2.
const std::string kUnb = "UNB+UNOA:2+S+R+261218:0900+REF'";

// UNT counts its message's segments with UNH and itself included: in unt_count UNH, BGM and UNT
// make 3 against the stated 2, and the error is placed at the UNT, segment 4 of the interchange.
// In une_count the group holds one message against the stated 3, and UNB, UNG, UNH and UNT before
// it make the UNE segment 5.
INSTANTIATE_TEST_SUITE_P(
    Messages, SyntaxError,
    ::testing::Values(
        ErrorCase{"release_at_the_end", kUnb + "UNH+1+BAPLIE?", 2, "release character ends"},
        ErrorCase{"no_terminator", kUnb + "UNH+1+BAPLIE:D:95B:UN", 2, "no segment terminator"},
        ErrorCase{"lower_case_tag", kUnb + "unh+1'", 2, "not a segment tag"},
        ErrorCase{"empty_segment", kUnb + "'", 2, "an empty segment"},
        ErrorCase{"una_same_separators", "UNA++.? '" + kUnb, 0, "separators must differ"},
        ErrorCase{"una_letter_separator", "UNAA+.? '" + kUnb, 0, "cannot be a separator"},
        ErrorCase{"una_too_short", "UNA:+", 0, "six service characters"},
        ErrorCase{"una_decimal_mark_as_separator", "UNA.+.? '" + kUnb, 0,
                  "decimal mark \".\" is also a separator"},
        ErrorCase{"una_decimal_mark_as_release", "UNA:+,, '" + kUnb, 0, "or the release character"},
        ErrorCase{"empty_file", "\n", 0, "no segment"},
        ErrorCase{"no_unb", "UNH+1+BAPLIE'", 1, "begins with UNB"},
        ErrorCase{"unt_count", kUnb + "UNH+1+X'BGM'UNT+2+1'UNZ+1+REF'", 4,
                  "UNT counts segments 2, but there are 3"},
        ErrorCase{"unt_count_not_a_number", kUnb + "UNH+1+X'UNT+two+1'UNZ+1+REF'", 3, "is not a count"},
        ErrorCase{"unt_reference", kUnb + "UNH+1+X'UNT+2+7'UNZ+1+REF'", 3, "UNT refers to message \"7\""},
        ErrorCase{"unz_count", kUnb + "UNH+1+X'UNT+2+1'UNZ+2+REF'", 4,
                  "UNZ counts messages 2, but there are 1"},
        ErrorCase{"unz_reference", kUnb + "UNH+1+X'UNT+2+1'UNZ+1+OTHER'", 4, "UNZ refers to interchange"},
        ErrorCase{"une_count", kUnb + "UNG+X+S+R+D+G1'UNH+1+X'UNT+2+1'UNE+3+G1'UNZ+1+REF'", 5,
                  "UNE counts messages 3"},
        ErrorCase{"no_unt", kUnb + "UNH+1+X'UNH+2+X'", 3, "no UNT"},
        ErrorCase{"unz_inside_a_message", kUnb + "UNH+1+X'UNZ+1+REF'", 3, "inside a message"},
        ErrorCase{"ends_inside_a_message", kUnb + "UNH+1+X'BGM'", 3, "ends inside a message"},
        ErrorCase{"no_unz", kUnb + "UNH+1+X'UNT+2+1'", 3, "without UNZ"},
        ErrorCase{"outside_a_message", kUnb + "BGM'UNZ+0+REF'", 2, "outside a message"},
        ErrorCase{"after_unz", kUnb + "UNZ+0+REF'UNH+1+X'", 3, "after the end of the interchange"},
        ErrorCase{"message_after_groups",
                  kUnb + "UNG+X+S+R+D+G1'UNH+1+X'UNT+2+1'UNE+1+G1'UNH+2+X'UNT+2+2'UNZ+1+REF'", 6,
                  "outside a functional group after groups"},
        ErrorCase{"syntax_identifier", "UNB+XYZ:2+S+R+261218:0900+REF'UNZ+0+REF'", 1,
                  "syntax identifier \"XYZ\""},
        ErrorCase{"syntax_version", "UNB+UNOC:7+S+R+261218:0900+REF'UNZ+0+REF'", 1, "syntax version \"7\""}));

TEST(Interchange, HandsOverTheSegmentsOfEachMessageWithTheirNumbers) {
  // UNZ states 1 although there are two messages: with functional groups it counts the groups, and
  // UNE states the 2 messages.
  const std::string text = kUnb + "UNG+X+S+R+D+G1'UNH+1+X'BGM'UNT+3+1'UNH+2+X'UNT+2+2'UNE+2+G1'UNZ+1+REF'";
  std::vector<std::string> seen;
  ReadInterchange(text, [&](const Segment& s, std::size_t inMessage) {
    seen.push_back(s.tag + std::to_string(inMessage) + "/" + std::to_string(s.number));
  });
  // The envelope segments are not handed over but still take numbers: UNB is 1 and UNG is 2, so
  // the first UNH is 3. The number within the message restarts at 1 with the second UNH, while the
  // interchange number runs on to 6.
  EXPECT_EQ(seen, (std::vector<std::string>{"UNH1/3", "BGM2/4", "UNT3/5", "UNH1/6", "UNT2/7"}));
}

TEST(EdifactNumber, ReadsBothDecimalMarksAndRejectsOtherText) {
  double v = 0.0;
  EXPECT_TRUE(ParseEdifactNumber("20500", '.', v));
  EXPECT_EQ(v, 20500.0);
  EXPECT_TRUE(ParseEdifactNumber("20,5", ',', v));
  EXPECT_EQ(v, 20.5);
  // A point is accepted even where the comma is the declared decimal mark.
  EXPECT_TRUE(ParseEdifactNumber("-3.25", ',', v));
  EXPECT_EQ(v, -3.25);
  // The whole text has to be a plain decimal number. A reader in the manner of strtod would accept
  // the exponent and the hexadecimal form, and would stop halfway through "2 000" or "12.5.1"
  // without complaint.
  for (const char* bad : {"", "-", "1e3", "2 000", "12.5.1", "1-2", "0x10"}) {
    EXPECT_FALSE(ParseEdifactNumber(bad, '.', v)) << bad;
  }
}

}  // namespace
}  // namespace tavo_calc
