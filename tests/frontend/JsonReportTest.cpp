// The full JSON report is written bay by bay and stack by stack: its text
// must be exactly that of the whole document dumped at once, and the summary
// must carry the figures of the full report without its records.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ModelBuilder.h"
#include "Reports.h"
#include "ShipParser.h"

namespace tavo_calc {
namespace {

// Two bays: a lashed deck bay with an empty stack and a bridge, and a hold
// bay; a warning-free, quick ship.
const char* const kShip = R"json({
  "ship": {"name": "STREAM \"TEST\"", "rule_edition": "Jul.01.2018", "length": 161.0, "breadth": 27.3,
           "depth": 14.2, "draught": 9.2, "block_coefficient": 0.68},
  "bays": [
    {"name": "22 deck", "number": 22, "location": "deck", "position": 74.2, "gm": 1.2,
     "service_route": "North Sea-Mediterranean Short Sea service", "stack_gap": 25, "deck_base_z": 16.55,
     "type": "40'x8'x9'6", "lashing": [{"tier": 0, "kind": "Short steel rod(knob type)", "flags": ["A", "C"]}],
     "stacks": [{"tiers": [20.5, 16.0, 11.5]}, {"tiers": []},
                {"bridge": {"tier": 1, "height": 2600}, "tiers": [24.0, 22.0, 21.0]}]},
    {"name": "22 hold", "number": 22, "location": "hold", "position": 74.2, "gm": 1.2,
     "service_route": 3, "stack_gap": 25, "hold_base_z": 1.6, "type": "40'x8'x8'6",
     "stacks": [{"tiers": [24.0, 21.0]}, {"tiers": [23.5, 20.0, 17.5]}]}
  ]
})json";

// Both tests start from a freshly built and evaluated ship, so the full report and the summary are
// written from one result and their figures can be compared directly.
class JsonReports : public ::testing::Test {
 protected:
  void SetUp() override {
    const ShipDesc ship = ParseShip(kShip, "test ship");
    // The session has to be filled before EvaluateModel can work on it; the list {0, 1} then picks
    // the deck bay and the hold bay.
    BuildModel(ship, session);
    result = EvaluateModel(session, {0, 1}, &ship);
    run.tool = "test";
    run.inputs = {{"ship.json", "00ff"}};
    run.ruleEdition = result.ruleEdition;
    // A fixed time instead of the clock keeps the report text the same from run to run.
    run.date = "2026-12-18T22:40:05Z";
  }

  Session session;
  ShipResult result;
  Provenance run;
};

TEST_F(JsonReports, StreamedTextIsTheWholeDocumentDumped) {
  const std::string text = JsonReport(result, run);
  // The ordered variant keeps the fields as they stand in the text. Plain nlohmann::json sorts its
  // keys, and dumping it would give another order than the report's.
  const auto document = nlohmann::ordered_json::parse(text);
  // dump(1) indents by one blank and ends without a line break, so the report's final one is added
  // here.
  EXPECT_EQ(text, document.dump(1) + "\n");
  ASSERT_EQ(document["bays"].size(), 2u);
  EXPECT_EQ(document["bays"][0]["stacks"].size(), 3u);
  EXPECT_EQ(document["bays"][0]["stacks"][1]["verdict"], "EMPTY");
  // The empty stack still lists three positions, as many as the fullest stacks of its bay.
  EXPECT_EQ(document["bays"][0]["stacks"][1]["tiers"].size(), 3u);
  EXPECT_EQ(document["ship"]["name"], "STREAM \"TEST\"");
}

TEST_F(JsonReports, SummaryHoldsTheFiguresWithoutRecords) {
  // Field order plays no part in this test, since values are looked up by key; the sorting json
  // type will do.
  const auto full = nlohmann::json::parse(JsonReport(result, run));
  const auto summary = nlohmann::json::parse(SummaryJsonReport(result, run));
  EXPECT_EQ(summary["format"], "tavo-calc summary 1");
  EXPECT_EQ(summary["verdict"], full["verdict"]);
  EXPECT_EQ(summary["whole_ship"], full["whole_ship"]);
  EXPECT_EQ(summary["provenance"], full["provenance"]);
  // The summary is indexed by the full report's bay numbers below, so unequal counts have to end
  // the test.
  ASSERT_EQ(summary["bays"].size(), full["bays"].size());
  for (std::size_t b = 0; b < full["bays"].size(); ++b) {
    const auto& bay = full["bays"][b];
    const auto& short_ = summary["bays"][b];
    EXPECT_EQ(short_["verdict"], bay["verdict"]);
    EXPECT_EQ(short_["total_weight"], bay["record"]["dTotalWeight"]);
    EXPECT_FALSE(short_.contains("record"));
    // Starts at 0, so a bay in which no stack has a utilisation is expected to report 0.
    double highest = 0.0;
    for (std::size_t s = 0; s < bay["stacks"].size(); ++s) {
      const auto& stack = bay["stacks"][s];
      const auto& line = short_["stacks"][s];
      EXPECT_EQ(line["label"], stack["label"]);
      EXPECT_EQ(line["verdict"], stack["verdict"]);
      EXPECT_EQ(line["weight"], stack["record"]["dStackWeight"]);
      EXPECT_FALSE(line.contains("tiers"));
      // The figure is optional in a stack's entry, and the governing entry is compared only
      // together with it.
      if (stack.contains("utilisation")) {
        EXPECT_EQ(line["utilisation"], stack["utilisation"]);
        EXPECT_EQ(line["governing"], stack["governing"]);
        highest = std::max(highest, stack["utilisation"].get<double>());
      }
    }
    // The bay's figure is the highest of its stacks; exact equality holds because both sides come
    // from the same stored numbers.
    EXPECT_EQ(short_["utilisation"].get<double>(), highest);
  }
}

}  // namespace
}  // namespace tavo_calc
