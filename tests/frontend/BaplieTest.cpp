// The bay plan content of BAPLIE 2.x and 3.x messages: what is read of each
// container, the warnings, and the errors of bad plans.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Baplie.h"

namespace tavo_calc {
namespace {

// A message of the given version around the container segments, with its
// counts right.
std::string Message(const std::string& association, const std::vector<std::string>& body) {
  // The fifth character of the association code selects the directory: '2' in SMDG22 gives D:95B,
  // '3' in SMDG31 gives D:13B. The code therefore needs at least five characters, and a code that
  // does not go with its directory is refused by the reader.
  const bool three = association[4] == '3';
  std::string text = "UNB+UNOA:2+S+R+261218:0900+REF'\n";
  text += std::string("UNH+1+BAPLIE:D:") + (three ? "13B" : "95B") + ":UN:" + association + "'\n";
  // Body entries come without their terminator, which is added here. Entry i of the body becomes
  // segment 3 + i of the interchange, after UNB and UNH; the segment numbers expected below are
  // counted this way.
  for (const std::string& s : body) text += s + "'\n";
  // The UNT count includes UNH and UNT themselves but not UNB and UNZ, hence body size plus 2:
  // three body segments give 5. The references 1 and REF repeat those of UNH and UNB.
  text += "UNT+" + std::to_string(body.size() + 2) + "+1'\nUNZ+1+REF'\n";
  return text;
}

// The check digit is right, so the number adds no warning of its own: the weighted sum of
// ABCU123456 is 5478, which leaves 0 on division by 11.
const std::string k40 = "EQD+CN+ABCU1234560+45G1";
// Given in kilograms; the plan holds tonnes, so this reads as 20.0.
const std::string kVgm = "MEA+VGM++KGM:20000";

// In 2.x the weight, dimensions, ports and temperature stand between LOC+147 and the EQD they
// describe, so the reader has to hold them for the position until the container is named.
TEST(Baplie, ReadsAContainerOfBaplie22) {
  const StowagePlan plan = ReadBaplie(Message(
      "SMDG22",
      {"BGM++REF+9", "TDT+20+V1+++C:172:20+++CALL:103::NORDIC", "LOC+147+0220984::5", "MEA+WT++KGM:25000",
       "MEA+VGM++KGM:21500", "DIM+5+CMT:30", "DIM+9+CMT:::12", "TMP+2+-18:CEL", "LOC+9+DEHAM", "LOC+11+NLRTM",
       "EQD+CN+ABCU1234560+45R1+++4", "NAD+CA+X:172:20", "DGS+IMD+2.1+1950", "DGS+IMD+3+1203"}));
  EXPECT_EQ(plan.version, "2.2");
  // Version 2.2 is expected to carry the VGM. This is what turns a plain gross weight into a
  // warning there, while the same body as SMDG21 gives none.
  EXPECT_TRUE(plan.vgmExpected);
  EXPECT_EQ(plan.vessel, "NORDIC");
  EXPECT_EQ(plan.voyage, "V1");
  ASSERT_EQ(plan.containers.size(), 1u);
  const PlanContainer& c = plan.containers[0];
  // The seven digits split as BBBRRTT: 0220984 is bay 022, row 09, tier 84. Text() has to give the
  // leading zeros back.
  EXPECT_EQ(c.position.bay, 22);
  EXPECT_EQ(c.position.row, 9);
  EXPECT_EQ(c.position.tier, 84);
  EXPECT_EQ(c.position.Text(), "0220984");
  EXPECT_TRUE(c.position.OnDeck());
  EXPECT_EQ(c.number, "ABCU1234560");
  EXPECT_EQ(c.sizeType, "45R1");
  // The number is the type in the catalogue's order, the same as for 45G1 in the size code table
  // at the end; the R changes the reefer flag, not the type.
  EXPECT_EQ(c.type.type, 17);  // 40'x8'x9'6
  EXPECT_EQ(c.weight, 21.5);   // the VGM, not the WT
  EXPECT_TRUE(c.weightIsVgm);
  // The last element of EQD tells empty (4) from full (5). emptyKnown is kept apart so that a
  // false `empty` can be told from a state the message does not give.
  EXPECT_TRUE(c.emptyKnown);
  EXPECT_TRUE(c.empty);
  EXPECT_EQ(c.portOfLoading, "DEHAM");
  EXPECT_EQ(c.portOfDischarge, "NLRTM");
  EXPECT_TRUE(c.reefer);
  EXPECT_EQ(c.temperature, "-18 CEL");
  // DIM carries the unit and then length, width and height. The 30 of DIM+5 is the first value and
  // the 12 of DIM+9 the third, after two empty ones, so a reader that takes the first value alone
  // loses the height.
  EXPECT_EQ(c.outOfGauge, "front 30 CMT, height 12 CMT");
  // One DGS segment is one entry; a second one is appended to the text and does not replace the
  // first.
  EXPECT_EQ(c.dangerousGoods, "IMDG 2.1 UN1950, IMDG 3 UN1203");
  EXPECT_EQ(c.segment, 5u);  // UNB, UNH, BGM, TDT, LOC
  // A VGM in a 2.2 message and a number with the right check digit leave nothing to warn about.
  EXPECT_TRUE(plan.warnings.empty());
}

// In 3.x the weight follows the EQD, as MEA+AAE+VGM, and the number and size type carry code list
// qualifiers (6346:5) that must not end up in the values. The next LOC+147 closes the container
// before it.
TEST(Baplie, ReadsContainersOfBaplie31) {
  const StowagePlan plan = ReadBaplie(
      Message("SMDG31", {"BGM+658+REF+9", "LOC+147+0210102::5", "EQD+CN+ABCU1234560:6346:5+22G1:6346:5+++5",
                         "MEA+AAE+VGM+KGM:18200", "LOC+11+NLRTM:139:6", "LOC+147+0260382::5",
                         "EQD+CN+ABCU7654323:6346:5+L5G1:6346:5+++5", "MEA+AAE+VGM+LBR:50000"}));
  EXPECT_EQ(plan.version, "3.1");
  ASSERT_EQ(plan.containers.size(), 2u);
  EXPECT_EQ(plan.containers[0].position.Text(), "0210102");
  EXPECT_FALSE(plan.containers[0].position.OnDeck());
  EXPECT_EQ(plan.containers[0].type.type, 1);  // 20'x8'x8'6
  // Exact comparison is meant: 18200 divided by 1000 rounds to the double nearest 18.2, the same
  // as the literal. A product with 0.001 need not.
  EXPECT_EQ(plan.containers[0].weight, 18.2);
  EXPECT_FALSE(plan.containers[0].empty);
  EXPECT_EQ(plan.containers[0].portOfDischarge, "NLRTM");
  // 50 000 lb of 0.45359237 kg.
  EXPECT_NEAR(plan.containers[1].weight, 22.6796185, 1e-12);
  EXPECT_EQ(plan.containers[1].type.type, 19);  // 45'x8'x9'6
}

// The attribute T marks a WT as the tare. Position 1 offers tare, gross and VGM, and the VGM wins
// (24.5); position 2 offers the tare first and then a WT without attribute, which counts as gross
// (21.0).
TEST(Baplie, ATareWeightIsNotTheContainersWeight) {
  const StowagePlan plan = ReadBaplie(Message(
      "SMDG22", {"LOC+147+0220182::5", "MEA+WT+T+KGM:3800", "MEA+WT+G+KGM:25000", "MEA+VGM++KGM:24500", k40,
                 "LOC+147+0220282::5", "MEA+WT+T+KGM:3800", "MEA+WT++KGM:21000", "EQD+CN+ABCU7654323+45G1"}));
  ASSERT_EQ(plan.containers.size(), 2u);
  EXPECT_EQ(plan.containers[0].weight, 24.5);
  EXPECT_EQ(plan.containers[1].weight, 21.0);
  try {
    ReadBaplie(Message("SMDG21", {"LOC+147+0220182::5", "MEA+WT+T+KGM:3800", k40}));
    // FAIL records the failure and leaves the test, so a plan that is read without an error cannot
    // pass by skipping the catch block.
    FAIL() << "a tare alone was taken for the weight";
  } catch (const EdifactError& e) {
    EXPECT_NE(e.Reason().find("no weight"), std::string::npos) << e.what();
  }
}

// The same body is read under both versions, so the version alone decides about the warning. The
// weight is used either way, with weightIsVgm telling where it came from.
TEST(Baplie, GrossWeightWhereTheVersionGivesTheVgmIsAWarning) {
  const std::vector<std::string> body = {"LOC+147+0220182::5", "MEA+WT++KGM:20000",
                                         "EQD+CN+ABCU1234560+45G1"};
  const StowagePlan v22 = ReadBaplie(Message("SMDG22", body));
  // Fatal on purpose, since the next line indexes the first warning.
  ASSERT_EQ(v22.warnings.size(), 1u);
  EXPECT_NE(v22.warnings[0].find("ABCU1234560 at 0220182"), std::string::npos) << v22.warnings[0];
  EXPECT_EQ(v22.containers[0].weight, 20.0);
  EXPECT_FALSE(v22.containers[0].weightIsVgm);
  EXPECT_TRUE(ReadBaplie(Message("SMDG21", body)).warnings.empty());
}

// Two positions with one number are both kept, unlike two containers at one position, which is an
// error. The warning names the second LOC: UNB 1, UNH 2, LOC 3, MEA 4, EQD 5, LOC 6.
TEST(Baplie, AContainerNumberGivenTwiceIsAWarning) {
  const StowagePlan plan =
      ReadBaplie(Message("SMDG22", {"LOC+147+0220182::5", kVgm, k40, "LOC+147+0220282::5", kVgm, k40}));
  EXPECT_EQ(plan.containers.size(), 2u);
  EXPECT_EQ(plan.warnings, (std::vector<std::string>{"container ABCU1234560 stands at 0220182 and at 0220282 "
                                                     "(segment 6)"}));
}

TEST(Baplie, AWrongCheckDigitIsAWarning) {
  // The return type is deduced as a vector by value, so the warnings outlive the temporary plan
  // they are taken from.
  auto warnings = [](const std::string& number) {
    return ReadBaplie(Message("SMDG22", {"LOC+147+0220182::5", kVgm, "EQD+CN+" + number + "+45G1"})).warnings;
  };
  // CSQU305438 has the check digit 3 (the example of ISO 6346).
  EXPECT_TRUE(warnings("CSQU3054383").empty());
  EXPECT_TRUE(warnings("OWN-1234").empty());  // not of the ISO form
  // The weighted sum of CSQU305438 is 6185, which leaves 3 on division by 11, so the final 4 is
  // wrong. The text opens with a count because wrong numbers are reported together in one warning;
  // the container is still read.
  EXPECT_EQ(warnings("CSQU3054384"),
            (std::vector<std::string>{
                "1 container number with a wrong ISO 6346 check digit: CSQU3054384 at 0220182"}));
}

// The second VGM follows a second EQD and belongs to that container, so it is not the "second VGM"
// error of one container. The size type 42P1 would also be set aside as a flat rack; the bundle is
// the reason reported.
TEST(Baplie, ABundleOf31WithAWeightPerContainerIsSetAside) {
  const StowagePlan plan = ReadBaplie(Message(
      "SMDG31", {"LOC+147+0220182::5", "EQD+CN+ABCU1234560:6346:5+42P1:6346:5+++4", "MEA+AAE+VGM+KGM:3000",
                 "EQD+CN+ABCU7654323:6346:5+42P1:6346:5+++4", "MEA+AAE+VGM+KGM:3000"}));
  EXPECT_TRUE(plan.containers.empty());
  ASSERT_EQ(plan.others.size(), 1u);
  EXPECT_EQ(plan.others[0].reason, "2 containers (a bundle) at one position");
}

// A container set aside goes to `others` with its reason and raises no error, and reading goes on:
// the box at the third position is still evaluated. Both the letter form (45P3) and the numeric
// form (2261) are recognised.
TEST(Baplie, FlatRacksAndPlatformsAreSetAside) {
  const StowagePlan plan = ReadBaplie(
      Message("SMDG22", {"LOC+147+0220182::5", kVgm, "EQD+CN+ABCU1234560+45P3", "LOC+147+0210182::5", kVgm,
                         "EQD+CN+ABCU7654323+2261", "LOC+147+0220382::5", kVgm, k40}));
  ASSERT_EQ(plan.containers.size(), 1u);
  EXPECT_EQ(plan.containers[0].position.Text(), "0220382");
  ASSERT_EQ(plan.others.size(), 2u);
  EXPECT_EQ(plan.others[0].container, "ABCU1234560");
  EXPECT_EQ(
      plan.others[0].reason,
      "flat rack or platform (45P3), whose racking the catalogue's container types (boxes) do not represent");
  EXPECT_EQ(plan.others[1].container, "ABCU7654323");
  EXPECT_EQ(plan.others[1].position.Text(), "0210182");
}

// Four positions, four outcomes: the one with neither weight nor equipment gives just a warning,
// while break bulk, a bundle and a weight without a container go to `others` in message order.
TEST(Baplie, PositionsWithoutOneContainerAreSetAside) {
  const StowagePlan plan = ReadBaplie(
      Message("SMDG22", {"LOC+147+0220182::5", "LOC+147+0220282::5", "MEA+VGM++KGM:9000", "EQD+BB+CARGO",
                         "LOC+147+0220482::5", "MEA+VGM++KGM:9000", "EQD+CN+ABCU1234560+42P1",
                         "EQD+CN+ABCU7654323+42P1", "LOC+147+0220682::5", "MEA+VGM++KGM:9000"}));
  EXPECT_TRUE(plan.containers.empty());
  ASSERT_EQ(plan.warnings.size(), 1u);
  EXPECT_NE(plan.warnings[0].find("0220182"), std::string::npos);
  ASSERT_EQ(plan.others.size(), 3u);
  EXPECT_EQ(plan.others[0].reason, "equipment BB, not a container");
  EXPECT_EQ(plan.others[1].reason, "2 containers (a bundle) at one position");
  EXPECT_EQ(plan.others[2].reason, "a weight but no container (EQD+CN)");
}

// One plan that must be refused, with the segment the error has to point at and a part of its
// text.
struct BadPlan {
  const char* name;
  std::vector<std::string> body;
  std::size_t segment;  // UNB 1, UNH 2, then the body from 3
  std::string reason;   // a part of it
};

// Found by googletest through the namespace of the type. The instances are numbered, not named, so
// this text is what identifies a failing case; without it the raw bytes of the struct would be
// printed.
void PrintTo(const BadPlan& c, std::ostream* os) { *os << c.name; }

class BadPlans : public ::testing::TestWithParam<BadPlan> {};

TEST_P(BadPlans, AreErrorsNamingTheSegment) {
  const BadPlan& c = GetParam();
  try {
    ReadBaplie(Message("SMDG22", c.body));
    FAIL() << "no error";
  } catch (const EdifactError& e) {
    // The segment is checked along with the text, since a plan can fail for the expected reason at
    // the wrong place.
    EXPECT_EQ(e.Number(), c.segment) << e.what();
    EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << e.what();
  }
}

// The error points at the segment that is wrong: a position at its LOC (3), a weight at its MEA
// (4), a size type or number at its EQD (5). A missing weight has no segment of its own and is
// reported at the LOC. In the overlap case the 40' box in bay 022 needs the 20' bays 021 and 023,
// and 023 is already taken, so the later LOC (6) is at fault.
INSTANTIATE_TEST_SUITE_P(
    Messages, BadPlans,
    ::testing::Values(
        BadPlan{"two_on_one_position",
                {"LOC+147+0220182::5", kVgm, k40, "LOC+147+0220182::5", kVgm, "EQD+CN+ABCU7654323+45G1"},
                6,
                "which ABCU1234560 (segment 3) takes"},
        BadPlan{"forty_foot_over_a_twenty_foot_half",
                {"LOC+147+0230182::5", kVgm, "EQD+CN+ABCU7654323+22G1", "LOC+147+0220182::5", kVgm, k40},
                6,
                "are both taken"},
        BadPlan{"missing_weight", {"LOC+147+0220182::5", k40}, 3, "no weight"},
        BadPlan{"negative_weight", {"LOC+147+0220182::5", "MEA+VGM++KGM:-20", k40}, 4, "a negative weight"},
        BadPlan{"zero_weight", {"LOC+147+0220182::5", "MEA+VGM++KGM:0", k40}, 4, "a weight of 0"},
        BadPlan{"weight_in_tonnes_as_kilograms",
                {"LOC+147+0220182::5", "MEA+VGM++KGM:24.5", k40},
                4,
                "0.025 t is less than any container weighs"},
        BadPlan{"weight_not_a_number", {"LOC+147+0220182::5", "MEA+VGM++KGM:2O000", k40}, 4, "not a number"},
        BadPlan{"weight_without_value", {"LOC+147+0220182::5", "MEA+VGM++KGM", k40}, 4, "without its value"},
        BadPlan{"weight_in_tonnes", {"LOC+147+0220182::5", "MEA+VGM++TNE:20", k40}, 4, "unit \"TNE\""},
        BadPlan{"heavier_than_a_container",
                {"LOC+147+0220182::5", "MEA+VGM++KGM:200000", k40},
                4,
                "more than a container can weigh"},
        BadPlan{"two_vgms", {"LOC+147+0220182::5", kVgm, kVgm, k40}, 5, "a second VGM"},
        BadPlan{"unknown_size_type",
                {"LOC+147+0220182::5", kVgm, "EQD+CN+ABCU1234560+4310"},
                5,
                "size-type code \"4310\""},
        BadPlan{"size_type_of_reduced_strength",
                {"LOC+147+0220182::5", kVgm, "EQD+CN+ABCU1234560+45GA"},
                5,
                "reduced strength"},
        BadPlan{
            "size_type_group_code", {"LOC+147+0220182::5", kVgm, "EQD+CN+ABCU1234560+45GP"}, 5, "group code"},
        BadPlan{
            "no_size_type", {"LOC+147+0220182::5", kVgm, "EQD+CN+ABCU1234560"}, 5, "without its size-type"},
        BadPlan{"no_container_number", {"LOC+147+0220182::5", kVgm, "EQD+CN++45G1"}, 5, "without its number"},
        BadPlan{"forty_foot_in_an_odd_bay", {"LOC+147+0210182::5", kVgm, k40}, 3, "stand in even bays"},
        BadPlan{"twenty_foot_in_an_even_bay",
                {"LOC+147+0220182::5", kVgm, "EQD+CN+ABCU1234560+22G1"},
                3,
                "stand in odd bays"},
        BadPlan{"position_not_iso", {"LOC+147+22-01-82::5", kVgm, k40}, 3, "expected BBBRRTT"},
        BadPlan{"position_of_another_code_list", {"LOC+147+0220182::87", kVgm, k40}, 3, "only ISO 9711"}));

// All three faults lie in the UNH, so segment 2 is expected each time. The third header is valid
// in its parts, but SMDG31 does not belong to directory 95B.
TEST(Baplie, MessagesOtherThanBayPlansAreRefused) {
  for (const auto& [header, reason] : std::vector<std::pair<std::string, std::string>>{
           {"UNH+1+COPRAR:D:95B:UN", "not a BAPLIE"},
           {"UNH+1+BAPLIE:D:00B:UN", "directory D:00B"},
           {"UNH+1+BAPLIE:D:95B:UN:SMDG31", "does not go with directory"}}) {
    // Built by hand because Message() derives a matching header. Without a body the UNT count is
    // 2, for UNH and UNT, so the counts are right and the header is the fault left to find.
    const std::string text = "UNB+UNOA:2+S+R+261218:0900+REF'" + header + "'UNT+2+1'UNZ+1+REF'";
    try {
      ReadBaplie(text);
      FAIL() << header;
    } catch (const EdifactError& e) {
      EXPECT_EQ(e.Number(), 2u);
      EXPECT_NE(e.Reason().find(reason), std::string::npos) << e.what();
    }
  }
}

// Whether a message holds the whole ship, by its BGM: the document name
// code (UNTDID 1001: 658 full, 659 partial bay plan) and the message function
// (UNTDID 1225: 9 original, 5 replace, 22 final transmission, 6
// confirmation, 7 duplicate; 2 addition, 3 deletion, 4 change; 1
// cancellation).
enum class Scope { Whole, NotWhole, Error };

// Reads the message and expects it whole, not whole for a reason holding
// `reason`, or an error at `segment` holding `reason`.
void ExpectScope(const std::string& text, Scope scope, const std::string& reason, std::size_t segment) {
  if (scope == Scope::Error) {
    try {
      ReadBaplie(text);
      FAIL() << "no error";
    } catch (const EdifactError& e) {
      EXPECT_EQ(e.Number(), segment) << e.what();
      EXPECT_NE(e.Reason().find(reason), std::string::npos) << e.what();
    }
    // Needed after a caught error: the read below would raise the same error again, outside the
    // try block.
    return;
  }
  const StowagePlan plan = ReadBaplie(text);
  // A plan that is not whole is still read with its containers; the scope is reported beside them
  // and does not empty the plan.
  EXPECT_FALSE(plan.containers.empty());
  if (scope == Scope::Whole) {
    // The streamed text is evaluated only when the check fails, that is when notWhole has an
    // element, so front() is never called on an empty list.
    EXPECT_TRUE(plan.notWhole.empty()) << plan.notWhole.front();
  } else {
    // Exactly one reason, so one cause must not be reported twice, for instance both as partial
    // and as an unknown function.
    ASSERT_EQ(plan.notWhole.size(), 1u);
    EXPECT_NE(plan.notWhole[0].find(reason), std::string::npos) << plan.notWhole[0];
  }
}

// One beginning of a message and what it says about the plan. `reason` stays empty for a whole
// plan, and `segment` is read for errors alone; its default 3 is the first segment after UNH.
struct BgmCase {
  const char* name;
  const char* association;
  std::vector<std::string> head;  // the segments before the container, from segment 3
  Scope scope;
  std::string reason;       // a part of the reason or the error
  std::size_t segment = 3;  // of the error
};

void PrintTo(const BgmCase& c, std::ostream* os) { *os << c.name; }

class MessageScopes : public ::testing::TestWithParam<BgmCase> {};

TEST_P(MessageScopes, SayWhetherThePlanIsWhole) {
  const BgmCase& c = GetParam();
  std::vector<std::string> body = c.head;
  // The same valid container follows each head, so the outcome depends on the head and the
  // version.
  body.insert(body.end(), {"LOC+147+0220182::5", kVgm, k40});
  ExpectScope(Message(c.association, body), c.scope, c.reason, c.segment);
}

// An empty document code means a whole plan in 2.x but not in 3.x, where the code has to name the
// document. Cancellation comes before the partial plan: 659 with function 1 is an error, not a
// reason. Without a BGM there is no segment to name, so the UNH (2) is given.
INSTANTIATE_TEST_SUITE_P(
    Bgm, MessageScopes,
    ::testing::Values(
        BgmCase{"original_2x", "SMDG22", {"BGM++REF+9"}, Scope::Whole, ""},
        BgmCase{"replacement_2x", "SMDG21", {"BGM++REF+5"}, Scope::Whole, ""},
        BgmCase{"final_transmission_2x", "SMDG22", {"BGM++REF+22"}, Scope::Whole, ""},
        BgmCase{"duplicate_2x", "SMDG20", {"BGM++REF+7"}, Scope::Whole, ""},
        BgmCase{"full_plan_2x", "SMDG22", {"BGM+658+REF+9"}, Scope::Whole, ""},
        BgmCase{"full_plan_3x", "SMDG31", {"BGM+658+REF+9"}, Scope::Whole, ""},
        BgmCase{"full_draft_3x", "SMDG31", {"BGM+658+REF+9+AP"}, Scope::Whole, ""},
        BgmCase{"confirmation_3x", "SMDG30", {"BGM+658+REF+6"}, Scope::Whole, ""},
        BgmCase{"partial_plan_2x",
                "SMDG22",
                {"BGM+659+REF+9"},
                Scope::NotWhole,
                "the plan is partial (BGM 659, segment 3): positions it does not list are unknown"},
        BgmCase{"partial_plan_3x",
                "SMDG31",
                {"BGM+659:::BAY 22 ONLY+REF+9"},
                Scope::NotWhole,
                "partial (BGM 659 \"BAY 22 ONLY\", segment 3)"},
        BgmCase{
            "addition_2x", "SMDG22", {"BGM++REF+2"}, Scope::NotWhole, "an addition (BGM message function 2"},
        BgmCase{"deletion_3x", "SMDG31", {"BGM+658+REF+3"}, Scope::NotWhole, "a deletion"},
        BgmCase{"change_3x", "SMDG31", {"BGM+658+REF+4"}, Scope::NotWhole, "a change"},
        BgmCase{"no_document_code_3x", "SMDG31", {"BGM++REF+9"}, Scope::NotWhole, "names no document"},
        BgmCase{"other_document_code", "SMDG31", {"BGM+785+REF+9"}, Scope::NotWhole, "document code 785"},
        BgmCase{"other_function", "SMDG22", {"BGM++REF+16"}, Scope::NotWhole, "message function 16"},
        BgmCase{"no_function", "SMDG22", {"BGM++REF"}, Scope::NotWhole, "gives no message function"},
        BgmCase{"no_bgm",
                "SMDG22",
                {"DTM+137:2612180900:201"},
                Scope::NotWhole,
                "message 1 (segment 2) has no BGM"},
        BgmCase{"cancellation_2x", "SMDG22", {"BGM++REF+1"}, Scope::Error, "(cancellation)"},
        BgmCase{
            "cancellation_of_a_partial_plan_3x", "SMDG31", {"BGM+659+REF+1"}, Scope::Error, "(cancellation)"},
        BgmCase{
            "cancel_to_be_reissued_3x", "SMDG31", {"BGM+658+REF+17"}, Scope::Error, "cancel, to be reissued"},
        BgmCase{"second_bgm", "SMDG22", {"BGM++REF+9", "BGM++REF+9"}, Scope::Error, "a second BGM", 4}));

// CNT 16 (total number of equipment) and 8 (total pieces) count the units of
// equipment (EQD) of their message. Segments: UNB 1, UNH 2, BGM 3, then the
// body, the CNT last.
struct TotalCase {
  // One message body ending in its CNT, and the scope that follows from comparing the stated total
  // with the EQD segments listed.
  const char* name;
  std::vector<std::string> body;
  Scope scope;
  std::string reason;
};

void PrintTo(const TotalCase& c, std::ostream* os) { *os << c.name; }

class ControlTotals : public ::testing::TestWithParam<TotalCase> {};

TEST_P(ControlTotals, MustAgreeWithTheEquipmentListed) {
  const TotalCase& c = GetParam();
  // Function 9 makes the plan whole by its BGM, so a reason found here comes from the control
  // total.
  std::vector<std::string> body = {"BGM++REF+9"};
  body.insert(body.end(), c.body.begin(), c.body.end());
  // The CNT is the last body entry and BGM takes segment 3, so its number is 3 plus the body size:
  // four entries, as in total_not_a_number, put it at 7.
  ExpectScope(Message("SMDG22", body), c.scope, c.reason, 3 + c.body.size());
}

const std::string kPosition = "LOC+147+0220182::5";
// A number other than that of k40, also with a right check digit: 3270 leaves 3 on division by 11.
const std::string kOther = "EQD+CN+ABCU7654323+45G1";

// A total that disagrees, too high or too low, makes the plan not whole; a total that cannot be
// read is an error. CNT 7 differs from the 20000 kg listed and is ignored.
INSTANTIATE_TEST_SUITE_P(
    Cnt, ControlTotals,
    ::testing::Values(
        TotalCase{"equipment_agrees", {kPosition, kVgm, k40, "CNT+16:1"}, Scope::Whole, ""},
        TotalCase{"pieces_agree", {kPosition, kVgm, k40, "CNT+8:1"}, Scope::Whole, ""},
        // Break bulk is equipment of the message too, though not evaluated.
        TotalCase{"other_equipment_counts",
                  {kPosition, kVgm, k40, "LOC+147+0260182::5", "EQD+BB+LOT1", "CNT+16:2"},
                  Scope::Whole,
                  ""},
        TotalCase{"gross_weight_total_not_read", {kPosition, kVgm, k40, "CNT+7:99999:KGM"}, Scope::Whole, ""},
        TotalCase{"containers_missing",
                  {kPosition, kVgm, k40, "LOC+147+0260182::5", kVgm, kOther, "CNT+16:3"},
                  Scope::NotWhole,
                  "CNT 16 (segment 10) states 3 units of equipment in message 1, which lists 2"},
        TotalCase{"more_listed_than_stated",
                  {kPosition, kVgm, k40, "CNT+8:0"},
                  Scope::NotWhole,
                  "CNT 8 (segment 7) states 0 units of equipment in message 1, which lists 1"},
        TotalCase{"total_not_a_number",
                  {kPosition, kVgm, k40, "CNT+16:1O"},
                  Scope::Error,
                  "control total \"1O\" of CNT 16"}));

// Each message of an interchange is counted on its own, and each BGM says
// what its own message is.
TEST(Baplie, EachMessageHasItsOwnScopeAndTotals) {
  auto message = [](const std::string& ref, const std::string& bgm, const std::string& position,
                    const std::string& eqd) {
    // UNT+7 counts UNH, BGM, LOC, MEA, EQD, CNT and UNT. Each message states one unit of
    // equipment, so a reader that added up both messages would find 2 against 1 and call the plan
    // incomplete.
    return "UNH+" + ref + "+BAPLIE:D:95B:UN:SMDG22'" + bgm + "'LOC+147+" + position + "::5'" + kVgm + "'" +
           eqd + "'CNT+16:1'UNT+7+" + ref + "'";
  };
  const std::string unb = "UNB+UNOA:2+S+R+261218:0900+REF'";
  const StowagePlan whole = ReadBaplie(unb + message("1", "BGM++A+9", "0220182", k40) +
                                       message("2", "BGM++B+9", "0260182", kOther) + "UNZ+2+REF'");
  EXPECT_EQ(whole.containers.size(), 2u);
  EXPECT_TRUE(whole.notWhole.empty()) << whole.notWhole.front();
  // Differs from the plan above in the function of the second BGM alone, 4 in place of 9. One
  // message that is a change is enough to make the joined plan not whole.
  const StowagePlan update = ReadBaplie(unb + message("1", "BGM++A+9", "0220182", k40) +
                                        message("2", "BGM++B+4", "0260182", kOther) + "UNZ+2+REF'");
  ASSERT_EQ(update.notWhole.size(), 1u);
  // Segments are numbered through the interchange, not per message: UNB is 1, the first message
  // takes 2 to 8, the second UNH is 9 and its BGM 10.
  EXPECT_NE(update.notWhole[0].find("a change (BGM message function 4, segment 10)"), std::string::npos)
      << update.notWhole[0];
}

// The first character gives the length and the second the height and width; the rest does not move
// the type, so 22G1, 2210 and 22R1 all give 1.
TEST(SizeType, MapsTheSizeCodeToTheCatalogue) {
  const std::vector<std::pair<const char*, int>> mapped = {
      {"20G1", 0},  {"22G1", 1},  {"2210", 1},  {"22R1", 1},  {"25G1", 2},  {"C2G1", 3},  {"CNG1", 6},
      {"30G1", 7},  {"32G1", 8},  {"4CG1", 12}, {"4EG1", 13}, {"40G1", 14}, {"42G1", 15}, {"44G1", 16},
      {"45G1", 17}, {"4510", 17}, {"H0G1", 18}, {"L5G1", 19}, {"MNG1", 21}, {"NNG1", 23}, {"PNG1", 24}};
  for (const auto& [code, type] : mapped) {
    const std::optional<SizeType> t = FindSizeType(code);
    // Fatal, because the optional is dereferenced in the next lines.
    ASSERT_TRUE(t) << code;
    EXPECT_EQ(t->type, type) << code;
    // Ties the length class to the order of the catalogue: the types from 12 up are long, while
    // 30G1 and 32G1 (7 and 8) are not. Inserting a type into the catalogue shifts this limit.
    EXPECT_EQ(t->length == LengthClass::Long, type >= 12) << code;
  }
  EXPECT_TRUE(FindSizeType("22R1")->reefer);
  EXPECT_FALSE(FindSizeType("22G1")->reefer);
  // Refused codes give an empty result and no exception here; ReadBaplie turns them into errors
  // with a segment, as the bad plans with 4310 and 45GA show. The length must be exactly four
  // characters, and a known size is not enough: 22GP and 45GA fail on their last two characters.
  for (const char* code :
       {"", "22G", "22G12", "24G1", "26G1", "4310", "B2G1", "L2G1", "10G1", "22GP", "45GA"}) {
    EXPECT_FALSE(FindSizeType(code)) << code;
  }
}

}  // namespace
}  // namespace tavo_calc
