// Vessel profiles and the placing of a plan's containers on them: every
// container at a named position or listed as not evaluated.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Reports.h"
#include "ShipParser.h"
#include "StowagePlan.h"

namespace tavo_calc {
namespace {

// A deck bay of three stacks (rows 01 00 02) evaluating plan bays 21 and 22,
// three positions, the starboard stack two; and a hold bay for bay 22.
std::string Profile(const std::string& deckBays = "[21, 22]",
                    const std::string& firstStack = "{\"tiers\": 2}") {
  // Both parameters are pasted into the JSON unquoted, so a caller passes complete JSON values:
  // deckBays becomes the deck bay's plan_bays and firstStack the first element of its stacks. By
  // default that stack states two tiers, while the other two state none and take the bay's three.
  // The second stack also brings its own lashing at tier index 1. Several tests edit this text
  // through exact substrings, so a change of spacing or field order here makes their replacements
  // fail.
  return R"({
    "format": "tavo-calc profile 1",
    "ship": {"length": 161.0, "breadth": 27.3, "depth": 14.2, "draught": 9.2, "block_coefficient": 0.68},
    "bays": [
      {"name": "22 deck", "number": 22, "plan_bays": )" +
         deckBays + R"(, "location": "deck", "position": 74.2, "gm": 1.2,
       "service_route": 3, "deck_base_z": 16.55, "type": "40'x8'x9'6", "tiers": 3,
       "lashing": [{"tier": 0, "kind": 1, "flags": ["A", "C"]}],
       "stacks": [)" +
         firstStack + R"(, {"lashing": [{"tier": 1, "kind": 1, "flags": ["A"]}]}, {}]},
      {"name": "22 hold", "number": 22, "plan_bays": [22], "location": "hold", "position": 74.2, "gm": 1.2,
       "service_route": 3, "hold_base_z": 1.6, "type": "40'x8'x8'6", "tiers": 4, "stacks": [{}, {}]}
    ]})";
}

// Swaps the first occurrence only, so the searched text has to be specific enough to hit the
// intended bay. A missing substring fails the test, but the ASSERT returns from this helper alone:
// the caller goes on with the text unchanged.
void Replace(std::string& text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
}

// Takes the position as seven digits, three for the bay and two each for row and tier: "0220184"
// gives bay 22, row 1, tier 84. The numbers are read as decimal, so leading zeros do no harm.
PlanContainer Container(const std::string& position, const char* number, const char* code, double weight) {
  PlanContainer c;
  c.position.bay = std::stoi(position.substr(0, 3));
  c.position.row = std::stoi(position.substr(3, 2));
  c.position.tier = std::stoi(position.substr(5, 2));
  c.number = number;
  c.sizeType = code;
  // The lookup result is dereferenced unchecked, so a test may pass only size-type codes that
  // FindSizeType knows.
  c.type = *FindSizeType(code);
  c.weight = weight;
  c.weightIsVgm = true;
  return c;
}

TEST(VesselProfile, ReadsThePlanBaysRowsAndPositions) {
  const VesselProfile profile = ParseProfile(Profile(), "p.json");
  ASSERT_EQ(profile.bays.size(), 2u);
  EXPECT_EQ(profile.bays[0].planBays, (std::vector<int>{21, 22}));
  // Stack index and row number differ: with three stacks, index 0 is row 01, index 1 is row 00 and
  // index 2 is row 02. The later expectations on stacks[0] to stacks[2] rely on this order.
  EXPECT_EQ(profile.bays[0].rowNumbers, (std::vector<int>{1, 0, 2}));
  // The first stack's own "tiers": 2 overrides the bay's three; the other stacks inherit the bay's
  // value.
  EXPECT_EQ(profile.bays[0].positions, (std::vector<int>{2, 3, 3}));
  // Tier numbers start at 82 on deck and at 2 in the hold and rise by two a level, so tier index 1
  // is tier 84 on deck and tier 04 in the hold.
  EXPECT_EQ(profile.bays[0].firstTier, 82);
  EXPECT_EQ(profile.bays[1].firstTier, 2);
  EXPECT_EQ(profile.bays[1].rowNumbers, (std::vector<int>{1, 2}));
  // The empty ship: every position empty, no lashing fitted.
  ASSERT_EQ(profile.empty.bays[0].stacks.size(), 3u);
  for (const StackDesc& stack : profile.empty.bays[0].stacks) {
    EXPECT_TRUE(stack.lashing.empty());
    for (const TierDesc& tier : stack.tiers) EXPECT_EQ(tier.weight, 0.0);
  }
  // Odd rows count down towards the middle and even rows count up away from it. Row 00 exists only
  // for an odd number of stacks: four give 03 01 02 04, five give 03 01 00 02 04.
  for (const auto& [n, rows] : std::vector<std::pair<int, std::vector<int>>>{
           {1, {0}}, {2, {1, 2}}, {4, {3, 1, 2, 4}}, {5, {3, 1, 0, 2, 4}}}) {
    for (int r = 0; r < n; ++r) EXPECT_EQ(PlanRowNumber(n, r), rows[static_cast<std::size_t>(r)]) << n;
  }
}

// Each case breaks one thing in an otherwise valid profile and expects an InputError whose message
// starts with the file name and the path of the offending field, such as bays[0].stacks[0].tiers.
TEST(VesselProfile, MistakesAreNamedByTheirPlace) {
  const std::vector<std::tuple<std::string, std::string>> cases = {
      {Profile("[21, 23]"), "bays[0].plan_bays: two bays must be a 20-foot (odd) bay and the 40-foot"},
      {Profile("[22, 24]"), "bays[0].plan_bays: two bays must be"},
      {Profile("[]"), "bays[0].plan_bays: expected a list of one or two"},
      {Profile("[0]"), "bays[0].plan_bays[0]: expected a whole number from 1 to 999"},
      {Profile("[21, 22]", "{\"tiers\": [20.5]}"),
       "bays[0].stacks[0].tiers: a vessel profile holds no containers"},
      {Profile("[21, 22]", "{\"tiers\": 4}"), "bays[0].stacks[0].tiers: expected a whole number from 1 to 3"},
      {Profile("[21, 22]", "{\"tiers\": 1, \"lashing\": [{\"tier\": 2, \"kind\": 1, \"flags\": [\"A\"]}]}"),
       "bays[0].stacks[0].lashing[0].tier: tier index 2 lies above the stack's 1 positions"},
      {Profile("[21, 22]", "{\"lashing\": [{\"tier\": 0, \"kind\": 1, \"flags\": [\"E\"]}]}"),
       "bays[0].stacks[0].lashing[0].flags[0]: unknown lashing flag"},
      {Profile("[21, 22]", "{\"bogus\": 1}"), "bays[0].stacks[0].bogus: unknown field"},
  };
  for (const auto& [text, message] : cases) {
    try {
      ParseProfile(text, "p.json");
      // Reached only when the parser accepts the faulty text; without it such a case would pass
      // unnoticed.
      ADD_FAILURE() << "no error for " << message;
    } catch (const InputError& e) {
      // rfind with start position 0 can match only at the beginning, so this is a prefix test: the
      // place must come first, while the wording after the expected part is left open.
      EXPECT_EQ(std::string(e.what()).rfind("p.json: " + message, 0), 0u) << e.what();
    }
  }
  // Turns the hold bay into a second deck bay that also claims plan bays 21 and 22. The unedited
  // profile is valid although both bays list 22, because one is on deck and the other in the hold;
  // the clash arises only once both are on deck.
  std::string twice = Profile();
  Replace(twice, "\"plan_bays\": [22]", "\"plan_bays\": [21, 22]");
  Replace(twice, "\"location\": \"hold\"", "\"location\": \"deck\", \"deck_base_z\": 16.55");
  Replace(twice, "\"hold_base_z\": 1.6, ", "");
  try {
    ParseProfile(twice, "p.json");
    ADD_FAILURE() << "no error";
  } catch (const InputError& e) {
    EXPECT_NE(std::string(e.what()).find("plan bay 21 on deck is already evaluated by bay \"22 deck\""),
              std::string::npos)
        << e.what();
  }
}

// One plan mixes containers that can be placed with one or more for each reason to refuse. The
// checks cover the reasons, then the indices reported with them, then the ship that results.
TEST(StowagePlan, PlacesEveryContainerOrSaysWhyNot) {
  const VesselProfile profile = ParseProfile(Profile(), "p.json");
  StowagePlan plan;
  plan.version = "2.2";
  plan.containers = {
      Container("0220182", "AAAU0000001", "45G1", 20.5),  // stack 0 tier 0
      Container("0220184", "AAAU0000002", "42G1", 12.0),  // stack 0 tier 1
      Container("0220186", "AAAU0000003", "45G1", 8.0),   // above the stack's two positions
      Container("0220082", "AAAU0000004", "45G1", 20.0),  // stack 1: 40 foot under ...
      Container("0210084", "AAAU0000005", "22G1", 10.0),  // ... 20 foot: mixed
      Container("0210282", "AAAU0000006", "22G1", 15.0),  // stack 2 tier 0, a 20-foot stack
      Container("0220482", "AAAU0000007", "45G1", 15.0),  // no row 04
      Container("0250182", "AAAU0000008", "22G1", 15.0),  // no bay 25 evaluated
      Container("0220102", "AAAU0000009", "42G1", 25.0),  // hold stack 0 tier 0
      Container("0220103", "AAAU0000010", "42G1", 25.0),  // an odd tier
      Container("0220202", "AAAU0000011", "42G1", 25.0),  // a 40-foot under ...
      Container("0230204", "AAAU0000012", "22G1", 5.0),   // ... a 20-foot of the next bay
  };
  // An entry that is not a usable container still occupies a place in the plan. It has no
  // container number, so its line below shows nothing between the position and the colon.
  plan.others.push_back({{22, 0, 84}, "equipment BB, not a container", 40, ""});
  const PlannedShip placed = MapPlan(profile, plan, "plan.edi");

  const PlanSummary& s = placed.summary;
  // The twelve containers plus the one entry in others: the total covers what was placed and what
  // was not.
  EXPECT_EQ(s.containers, 13u);
  std::vector<std::string> missing;
  for (const NotEvaluated& n : s.notEvaluated)
    missing.push_back(n.position + " " + n.container + ": " + n.reason);
  const std::string mixed = " which stacks of one container per tier cannot represent";
  // The comparison is order-sensitive: the entry from others comes first, then the refused
  // containers in plan order. Level 84 in the second line follows from the two positions of stack
  // 01, 82 and 84. In a mixed row both the 20-foot and the 40-foot containers are refused, not
  // just the later one.
  EXPECT_EQ(
      missing,
      (std::vector<std::string>{
          "0220084 : equipment BB, not a container",
          "0220186 AAAU0000003: tier 86 lies above the last level 84 of stack 01 of bay \"22 deck\"",
          "0220082 AAAU0000004: 20- and 40-foot containers in row 00 of bays 21 to 23 on deck," + mixed,
          "0210084 AAAU0000005: 20- and 40-foot containers in row 00 of bays 21 to 23 on deck," + mixed,
          "0220482 AAAU0000007: bay \"22 deck\" of the profile has no row 04",
          "0250182 AAAU0000008: no bay of the profile evaluates plan bay 25 on deck",
          "0220103 AAAU0000010: tier 03 is not a tier level of bay \"22 hold\" (tiers 02, 04, ...)",
          "0220202 AAAU0000011: 20- and 40-foot containers in row 02 of bays 21 to 23 in the hold," + mixed,
          "0230204 AAAU0000012: 20- and 40-foot containers in row 02 of bays 21 to 23 in the hold," +
              mixed}));

  // Where the profile has a stack at the position, the stack is named: its
  // figures lack the container.
  std::vector<std::pair<int, int>> stacks;
  // The pairs are indices into the profile, with -1 where nothing matches. Row 04 gives {0, -1},
  // as the bay is found but not the stack; bay 25 gives {-1, -1}. The 20-foot container of bay 23
  // also gets {-1, -1}, although its reason is the mixed row, because no hold bay of the profile
  // evaluates bay 23.
  for (const NotEvaluated& n : s.notEvaluated) stacks.emplace_back(n.bay, n.stack);
  EXPECT_EQ(stacks, (std::vector<std::pair<int, int>>{
                        {0, 1}, {0, 0}, {0, 1}, {0, 1}, {0, -1}, {-1, -1}, {1, 0}, {1, 1}, {-1, -1}}));

  const BayDesc& deck = placed.ship.bays[0];
  // These are ASSERTs because the lines below index three stacks and three tiers; going on with
  // fewer would read out of range.
  ASSERT_EQ(deck.stacks.size(), 3u);
  ASSERT_EQ(deck.tiersPerStack, 3);
  const StackDesc& s0 = deck.stacks[0];
  EXPECT_EQ(s0.tiers[0].weight, 20.5);
  // The type comes from the container's size code, not from the bay: 45G1 gives 17 here, 42G1
  // gives 15 and 22G1 gives 1.
  EXPECT_EQ(s0.tiers[0].type, 17);
  EXPECT_EQ(s0.tiers[0].planPosition, "0220182");
  EXPECT_EQ(s0.tiers[0].container, "AAAU0000001");
  EXPECT_EQ(s0.tiers[1].type, 15);
  // The stack has two positions but keeps the bay's three tiers, so the third exists and stays at
  // weight 0.0. The container refused at tier 86 must not show up here.
  EXPECT_EQ(s0.tiers[2].weight, 0.0);
  ASSERT_EQ(s0.lashing.size(), 1u);  // the bay's lashing at the loaded tier 0
  // The mixed stack stays empty, and its own lashing is not fitted.
  for (const TierDesc& tier : deck.stacks[1].tiers) EXPECT_EQ(tier.weight, 0.0);
  EXPECT_TRUE(deck.stacks[1].lashing.empty());
  // Row 02 holds only a 20-foot container from plan bay 21, which the deck bay evaluates along
  // with 22, so the stack is accepted with that container's type.
  EXPECT_EQ(deck.stacks[2].tiers[0].type, 1);
  EXPECT_EQ(deck.stacks[2].tiers[0].weight, 15.0);
  EXPECT_EQ(deck.stacks[2].tiers[1].type, 17);  // the bay's default type above
  EXPECT_EQ(placed.ship.bays[1].stacks[0].tiers[0].weight, 25.0);
  EXPECT_EQ(placed.ship.bays[1].stacks[0].tiers[0].planPosition, "0220102");
}

TEST(StowagePlan, ContainersNotEvaluatedMakeTheirStackAndBayIncomplete) {
  ShipResult result;
  // The result is built by hand, with no calculation behind it, so only the effect of the plan on
  // the verdicts is tested.
  result.bays.resize(2);
  for (int b = 0; b < 2; ++b) {
    result.bays[static_cast<std::size_t>(b)].index = b;
    result.bays[static_cast<std::size_t>(b)].stacks.resize(2);
    for (int r = 0; r < 2; ++r) {
      // A loaded stack of one position that passes.
      StackResult& stack = result.bays[static_cast<std::size_t>(b)].stacks[static_cast<std::size_t>(r)];
      stack.index = r;
      stack.tiers.resize(1);
      stack.tiers[0].inStack = true;
      stack.governingTier = 0;
    }
  }
  PlanSummary plan;
  // Only the total is given, as the denominator in "3 of 10"; the seven other containers need no
  // entries.
  plan.containers = 10;
  // The last two numbers are the bay and stack index. A belongs to stack 0 of bay 0, B to bay 0
  // but to no stack, and C to no bay at all, so each reaches one level less far down.
  plan.notEvaluated = {{"0060998", "A", "above the last level", 11, 0, 0},
                       {"0061282", "B", "no row 12", 12, 0, -1},
                       {"0260982", "C", "no bay 26", 13, -1, -1}};
  AttachPlan(result, plan);
  const BayResult& bay = result.bays[0];
  // A and B count for the bay, B even without a stack. C matches no bay and shows only in the
  // ship's verdict.
  EXPECT_EQ(bay.planNotEvaluated, 2);
  EXPECT_STREQ(BayVerdict(bay), "INCOMPLETE");
  EXPECT_STREQ(StackVerdict(bay.stacks[0], bay.evaluated), "INCOMPLETE");
  // B marks the bay incomplete but names no stack, so the neighbouring stack keeps its PASS.
  EXPECT_STREQ(StackVerdict(bay.stacks[1], bay.evaluated), "PASS");
  EXPECT_STREQ(PositionVerdict(bay.stacks[0], bay.stacks[0].tiers[0], bay.evaluated), "INCOMPLETE");
  EXPECT_STREQ(PositionVerdict(bay.stacks[1], bay.stacks[1].tiers[0], bay.evaluated), "PASS");
  EXPECT_STREQ(BayVerdict(result.bays[1]), "PASS");
  const ShipVerdict incomplete = result.Verdict();
  EXPECT_EQ(incomplete.outcome, ShipVerdict::Outcome::Incomplete);
  EXPECT_STREQ(incomplete.Word(), "INCOMPLETE");
  EXPECT_NE(incomplete.Text().find("3 of 10 containers of the plan not evaluated"), std::string::npos)
      << incomplete.Text();
  // An incomplete result counts as a failure here even though no stack has failed.
  EXPECT_TRUE(result.AnyFailure());
  // A failure still says FAIL, and still names the containers not evaluated.
  result.bays[0].stacks[0].fail = true;
  // The stack's flag and the bay's two counts together describe one failed position. They are set
  // after AttachPlan, and the verdicts below follow them: FAIL takes precedence over INCOMPLETE.
  result.bays[0].failingTiers = 1;
  result.bays[0].failingStacks = 1;
  EXPECT_STREQ(StackVerdict(result.bays[0].stacks[0], true), "FAIL");
  EXPECT_STREQ(BayVerdict(result.bays[0]), "FAIL");
  const ShipVerdict failing = result.Verdict();
  EXPECT_STREQ(failing.Word(), "FAIL");
  EXPECT_NE(failing.Text().find("3 of 10 containers of the plan not evaluated"), std::string::npos)
      << failing.Text();
}

// A plan that may not list every container on board: no position is known to
// be empty, so no stack, bay or ship passes, the empty stack included; a
// failure still fails, and the reason is named with it.
TEST(StowagePlan, APlanNotWholeMakesEveryStackAndBayIncomplete) {
  ShipResult result;
  result.bays.resize(2);
  for (int b = 0; b < 2; ++b) {
    BayResult& bay = result.bays[static_cast<std::size_t>(b)];
    bay.index = b;
    bay.stacks.resize(2);
    for (int r = 0; r < 2; ++r) bay.stacks[static_cast<std::size_t>(r)].index = r;
    // The first stack holds one position that passes; the second is empty.
    bay.stacks[0].tiers.resize(1);
    bay.stacks[0].tiers[0].inStack = true;
    // Together with the tier's inStack flag this makes the first stack a loaded one. The second
    // gets no tiers and stands for a stack the plan shows as empty.
    bay.stacks[0].governingTier = 0;
  }
  PlanSummary plan;
  plan.containers = 2;
  const std::string reason =
      "the plan is partial (BGM 659, segment 3): positions it does not list are unknown";
  // No container is listed as not evaluated, so the reason in notWhole is alone responsible for
  // Complete() being false and for the verdicts below.
  plan.notWhole = {reason};
  EXPECT_FALSE(plan.Complete());
  AttachPlan(result, plan);
  for (const BayResult& bay : result.bays) {
    EXPECT_STREQ(BayVerdict(bay), "INCOMPLETE");
    EXPECT_STREQ(StackVerdict(bay.stacks[0], true), "INCOMPLETE");
    EXPECT_STREQ(StackVerdict(bay.stacks[1], true), "INCOMPLETE");
    EXPECT_STREQ(PositionVerdict(bay.stacks[0], bay.stacks[0].tiers[0], true), "INCOMPLETE");
  }
  const ShipVerdict incomplete = result.Verdict();
  EXPECT_STREQ(incomplete.Word(), "INCOMPLETE");
  // The whole text is compared. Of the four stacks only the two loaded ones are counted, and they
  // are said to pass as evaluated even though their own verdicts are INCOMPLETE.
  EXPECT_EQ(incomplete.Text(),
            "Whole ship: INCOMPLETE, " + reason + "; the 2 loaded stacks evaluated in 2 bays pass");
  EXPECT_TRUE(result.AnyFailure());
  result.bays[1].stacks[0].fail = true;
  result.bays[1].failingTiers = 1;
  result.bays[1].failingStacks = 1;
  const ShipVerdict failing = result.Verdict();
  EXPECT_STREQ(failing.Word(), "FAIL");
  // With a failure the reason moves behind it, joined by a semicolon, instead of leading the text
  // as above.
  EXPECT_NE(failing.Text().find("; " + reason), std::string::npos) << failing.Text();
}

TEST(StowagePlan, NothingLoadedButContainersNotEvaluatedIsIncompleteNotNoVerdict) {
  ShipResult result;
  result.bays.resize(1);
  // The stack has no tiers, so nothing in the ship is loaded. The single entry attached below
  // points at this stack and is enough to turn the outcome into INCOMPLETE.
  result.bays[0].stacks.resize(1);
  PlanSummary plan;
  plan.containers = 1;
  plan.notEvaluated = {{"0060998", "A", "above the last level", 11, 0, 0}};
  AttachPlan(result, plan);
  EXPECT_STREQ(StackVerdict(result.bays[0].stacks[0], true), "INCOMPLETE");  // empty, but lacks one
  EXPECT_STREQ(result.Verdict().Word(), "INCOMPLETE");
  EXPECT_TRUE(result.AnyFailure());
}

TEST(StowagePlan, LeavesOutContainersStandingOverAnEmptyPosition) {
  // Tier 84 of row 00 is not in the plan (and 82 of row 02 is a bundle):
  // the containers above stand on nothing the model holds.
  StowagePlan plan;
  // Row 00 is listed out of order, tier 86 before tier 82, so the gap has to be found by tier
  // number and not by the order of the plan.
  plan.containers = {Container("0220182", "A", "45G1", 20.5), Container("0220084", "B", "45G1", 12.5),
                     Container("0220086", "C", "45G1", 7.25), Container("0220082", "D", "45G1", 6.5),
                     Container("0220284", "E", "45G1", 6.5)};
  plan.others.push_back({{22, 2, 82}, "2 containers (a bundle) at one position", 40, ""});
  // Without B, row 00 holds tiers 82 and 86 with nothing at 84 between them.
  plan.containers.erase(plan.containers.begin() + 1);  // B
  const PlannedShip placed = MapPlan(ParseProfile(Profile(), "p.json"), plan, "plan.edi");
  std::vector<std::string> missing;
  for (const NotEvaluated& n : placed.summary.notEvaluated) {
    missing.push_back(n.position + " " + n.container + " " + std::to_string(n.bay) + "/" +
                      std::to_string(n.stack) + ": " + n.reason);
  }
  const std::string gap = " below it, and a container cannot stand over an empty position";
  // The refused bundle leaves tier 82 of row 02 empty, which in turn refuses E at 84: one refusal
  // can cause another higher up. The double space in the first line comes from the bundle's empty
  // container number.
  EXPECT_EQ(missing, (std::vector<std::string>{"0220282  0/2: 2 containers (a bundle) at one position",
                                               "0220086 C 0/1: no container is evaluated at tier 84" + gap,
                                               "0220284 E 0/2: no container is evaluated at tier 82" + gap}));
  const BayDesc& deck = placed.ship.bays[0];
  EXPECT_EQ(deck.stacks[0].tiers[0].weight, 20.5);
  // Only what stands above the gap is dropped: D at the bottom of row 00 stays, while C at tier
  // index 2 is left out.
  EXPECT_EQ(deck.stacks[1].tiers[0].weight, 6.5);
  EXPECT_EQ(deck.stacks[1].tiers[2].weight, 0.0);
  for (const TierDesc& tier : deck.stacks[2].tiers) EXPECT_EQ(tier.weight, 0.0);
}

TEST(StowagePlan, GivesTheShipOfTheDescriptionWithTheSameContainers) {
  // The profile's description with the containers written in: the same
  // ship, field for field.
  std::string description = Profile("[21, 22]", "{}");
  Replace(description, "\"format\": \"tavo-calc profile 1\"", "\"format\": \"tavo-calc ship 1\"");
  Replace(description, "\"plan_bays\": [21, 22], ", "");
  Replace(description, "\"plan_bays\": [22], ", "");
  // Weights are listed from the bottom up: 20.5 then 12.5 in row 01, 6.5 then 7.25 in row 00. The
  // remaining stacks get an empty list below, as the plan puts nothing there.
  Replace(description, "\"stacks\": [{}, {\"lashing\"",
          "\"stacks\": [{\"tiers\": [20.5, 12.5]}, {\"tiers\": [6.5, 7.25], \"lashing\"");
  Replace(description, "]}, {}]}", "]}, {\"tiers\": []}]}");
  Replace(description, "\"stacks\": [{}, {}]", "\"stacks\": [{\"tiers\": []}, {\"tiers\": []}]");
  const ShipDesc expected = ParseShip(description, "d.json");

  StowagePlan plan;
  // Row 00 is given with its upper container first; the result must still match the bottom-up list
  // of the description.
  plan.containers = {Container("0220182", "A", "45G1", 20.5), Container("0220184", "B", "45G1", 12.5),
                     Container("0220084", "C", "45G1", 7.25), Container("0220082", "D", "45G1", 6.5)};
  const ShipDesc ship = MapPlan(ParseProfile(Profile("[21, 22]", "{}"), "p.json"), plan, "plan.edi").ship;
  ASSERT_EQ(ship.bays.size(), expected.bays.size());
  for (std::size_t b = 0; b < ship.bays.size(); ++b) {
    const BayDesc& x = ship.bays[b];
    const BayDesc& y = expected.bays[b];
    EXPECT_EQ(x.tiersPerStack, y.tiersPerStack);
    // The sizes are asserted before each inner loop because its index runs over x and is used on y
    // as well.
    ASSERT_EQ(x.stacks.size(), y.stacks.size());
    for (std::size_t r = 0; r < x.stacks.size(); ++r) {
      ASSERT_EQ(x.stacks[r].tiers.size(), y.stacks[r].tiers.size());
      for (std::size_t t = 0; t < x.stacks[r].tiers.size(); ++t) {
        EXPECT_EQ(x.stacks[r].tiers[t].type, y.stacks[r].tiers[t].type);
        // Exact comparison of doubles is fine here: both sides carry the same written values, each
        // exactly representable in binary.
        EXPECT_EQ(x.stacks[r].tiers[t].weight, y.stacks[r].tiers[t].weight);
      }
      ASSERT_EQ(x.stacks[r].lashing.size(), y.stacks[r].lashing.size()) << b << " " << r;
      for (std::size_t i = 0; i < x.stacks[r].lashing.size(); ++i) {
        EXPECT_EQ(x.stacks[r].lashing[i].tier, y.stacks[r].lashing[i].tier);
        EXPECT_EQ(x.stacks[r].lashing[i].kind, y.stacks[r].lashing[i].kind);
      }
    }
  }
}

}  // namespace
}  // namespace tavo_calc
