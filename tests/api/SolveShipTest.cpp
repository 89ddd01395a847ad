// The whole ship on several threads: SolveShip and SolveBays against Solve of
// each bay in turn, bit for bit, with the messages in bay order and the first
// exception in bay order raised after every bay was evaluated.
#include <TavoCalcAPI/TavoCalcAPI.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "support/ManyBayShip.h"

namespace {

using TavoTestSupport::BuildManyBayShip;
using TavoTestSupport::ShipResultBytes;

constexpr int kBays = 13;
// Refused by the lashing pre-check (a message, Solve returns 0). The threads
// take the deck bay 8 before the hold bay 5.
constexpr int kLongLashedBays[] = {5, 8};
constexpr int kEmptyBay = 9;  // no weight at all: Solve returns 0

struct Delivered {
  int bay;  // TavoMessageBay() during the delivery
  std::wstring text;
  std::thread::id thread;
};

void Record(const wchar_t* text, unsigned int /*type*/, void* user) {
  static_cast<std::vector<Delivered>*>(user)->push_back({TavoMessageBay(), text, std::this_thread::get_id()});
}

// Every position of the bay emptied.
void EmptyBay(int bay) {
  const CTavoEntBay& node = theShip().Bay(bay);
  for (std::size_t r = 0; r < node.RowCount(); ++r) {
    for (std::size_t t = 0; t < node.Row(static_cast<std::int64_t>(r)).TierCount(); ++t) {
      SQmTierInfo in = TavoInterface::Row::GetTierInfo(bay, static_cast<int>(r), static_cast<int>(t));
      in.dWeight = 0.0;
      SetStackData(bay, static_cast<int>(r), static_cast<int>(t), &in);
    }
  }
}

// Row 0 loaded in tiers 1 and 2 only, both with long (two-tier) rods: the
// lashing pre-check refuses the bay.
void LongLashRowZero(int bay) {
  for (int t = 0; t < TavoInterface::Row::GetCntOfTier(bay, 0); ++t) {
    SQmTierInfo in = TavoInterface::Row::GetTierInfo(bay, 0, t);
    in.dWeight = t == 1 || t == 2 ? 20.0 : 0.0;
    SetStackData(bay, 0, t, &in);
  }
  for (int t = 0; t < 2; ++t) {
    for (int corner = 0; corner < 2; ++corner)
      TavoTestSupport::LashCorner(bay, 0, t, corner, {0, 0, 0, 0, 0});
  }
  for (int t = 1; t < 3; ++t) {
    for (int corner = 0; corner < 2; ++corner)
      TavoTestSupport::LashCorner(bay, 0, t, corner, {2, 0, 1, 0, 0});
  }
  ApplyLashing(bay);
}

void BuildShip() {
  BuildManyBayShip(kBays);
  for (const int b : kLongLashedBays) LongLashRowZero(b);
  EmptyBay(kEmptyBay);
}

// What Solve of each bay in turn leaves: the results, the returns (-1 for a
// call that raised) and the messages with the bay whose call showed them.
struct SerialRun {
  std::vector<std::string> results;
  std::vector<int> returns;
  std::vector<std::string> errors;
  std::vector<Delivered> messages;
};

SerialRun SolveEachInTurn() {
  SerialRun run;
  TavoSetMessageHandler(&Record, &run.messages);
  for (int b = 0; b < static_cast<int>(theShip().BayCount()); ++b) {
    const std::size_t before = run.messages.size();
    try {
      run.returns.push_back(Solve(b));
      run.errors.emplace_back();
    } catch (const std::exception& e) {
      run.returns.push_back(-1);
      run.errors.emplace_back(e.what());
    }
    for (std::size_t m = before; m < run.messages.size(); ++m) run.messages[m].bay = b;
  }
  TavoSetMessageHandler(nullptr, nullptr);
  run.results = ShipResultBytes();
  return run;
}

class SolveShipTest : public testing::Test {
 protected:
  void TearDown() override {
    TavoSetMessageHandler(nullptr, nullptr);
    ResetAll();
  }
};

TEST_F(SolveShipTest, EveryThreadCountGivesTheBitsReturnsAndMessagesOfSolveOfEachBayInTurn) {
  BuildShip();
  const SerialRun serial = SolveEachInTurn();
  std::vector<int> expectedReturns(kBays, 1);
  for (const int b : kLongLashedBays) expectedReturns[b] = 0;
  expectedReturns[kEmptyBay] = 0;
  ASSERT_EQ(serial.returns, expectedReturns);
  ASSERT_EQ(serial.messages.size(), 2u);
  ASSERT_EQ(serial.messages[0].bay, 5);
  ASSERT_EQ(serial.messages[1].bay, 8);

  for (const int threads : {1, 2, 5, 0, 64}) {
    SCOPED_TRACE("threads " + std::to_string(threads));
    BuildShip();
    std::vector<Delivered> messages;
    TavoSetMessageHandler(&Record, &messages);
    EXPECT_EQ(SolveShip(threads), 0);
    TavoSetMessageHandler(nullptr, nullptr);
    const std::vector<std::string> results = ShipResultBytes();
    ASSERT_EQ(results.size(), serial.results.size());
    for (int b = 0; b < kBays; ++b) EXPECT_TRUE(results[b] == serial.results[b]) << "bay " << b;
    ASSERT_EQ(messages.size(), serial.messages.size());
    for (std::size_t m = 0; m < messages.size(); ++m) {
      EXPECT_EQ(messages[m].bay, serial.messages[m].bay);
      EXPECT_EQ(messages[m].text, serial.messages[m].text);
      EXPECT_EQ(messages[m].thread, std::this_thread::get_id());  // delivered on the calling thread
    }
  }

  // Without the two bays that return 0 the conjunction is 1; the per-bay
  // returns are Solve's.
  BuildShip();
  std::vector<int> bays;
  std::vector<int> expected;
  for (int b = kBays - 1; b >= 0; --b) {
    if (b == 5 || b == 8 || b == kEmptyBay) continue;
    bays.push_back(b);
    expected.push_back(1);
  }
  std::vector<int> returns;
  EXPECT_EQ(TavoInterface::Ship::SolveBays(bays, 3, returns), 1);
  EXPECT_EQ(returns, expected);
  bays.push_back(kEmptyBay);
  EXPECT_EQ(TavoInterface::Ship::SolveBays(bays, 3, returns), 0);
  EXPECT_EQ(returns.back(), 0);
}

TEST_F(SolveShipTest, TheFirstExceptionInBayOrderIsRaisedAfterEveryOtherBayWasEvaluated) {
  // Bay 2 raises in the middle of its evaluation (a corner of its lowest tier
  // is marked as reached by a lashing from below), bay 4 before it changes
  // anything (GM below 0); the later bay is found first by the threads (its
  // deck bay weighs more).
  const auto build = [] {
    BuildShip();
    SQmPointInfo marked = TavoInterface::Geom::GetCornerPointInfo(2, 1, 0, 0);
    marked.dW = 1.0;
    TavoInterface::Geom::SetCornerPointInfo(2, 1, 0, 0, marked);
    GetBayDataW(4)->dGM = -1.0;
  };
  build();
  const SerialRun serial = SolveEachInTurn();
  ASSERT_EQ(serial.returns[2], -1);
  ASSERT_EQ(serial.returns[4], -1);
  ASSERT_NE(serial.errors[2], serial.errors[4]);

  for (const int threads : {1, 4}) {
    SCOPED_TRACE("threads " + std::to_string(threads));
    build();
    std::vector<Delivered> messages;
    TavoSetMessageHandler(&Record, &messages);
    std::vector<int> bays;
    for (int b = 0; b < kBays; ++b) bays.push_back(b);
    std::vector<int> returns;
    try {
      TavoInterface::Ship::SolveBays(bays, threads, returns);
      ADD_FAILURE() << "SolveBays did not raise";
    } catch (const CInvalidArgException& e) {
      EXPECT_EQ(e.what(), serial.errors[2]);
    }
    TavoSetMessageHandler(nullptr, nullptr);
    // Every other bay was evaluated, the raising ones are as their own Solve
    // left them, and the messages came before the exception.
    EXPECT_EQ(returns, serial.returns);
    const std::vector<std::string> results = ShipResultBytes();
    for (int b = 0; b < kBays; ++b) EXPECT_TRUE(results[b] == serial.results[b]) << "bay " << b;
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].bay, 5);
    EXPECT_EQ(messages[1].bay, 8);
  }

  build();
  std::vector<Delivered> messages;
  TavoSetMessageHandler(&Record, &messages);
  try {
    SolveShip(0);
    ADD_FAILURE() << "SolveShip did not raise";
  } catch (const CInvalidArgException& e) {
    EXPECT_EQ(e.what(), serial.errors[2]);
  }
}

TEST_F(SolveShipTest, BadArgumentsChangeNothing) {
  BuildShip();
  const std::vector<std::string> before = ShipResultBytes();
  struct Case {
    std::vector<int> bays;
    int threads;
    const char* what;
  };
  const Case cases[] = {
      {{0, 1}, -1, "SolveShip: the thread count -1 is negative"},
      {{0, kBays}, 2, "bay index 13 out of range 0..12"},
      {{-1}, 2, "bay index -1 out of range 0..12"},
      {{3, 5, 3}, 2, "SolveShip: bay index 3 is listed twice"},
  };
  for (const Case& c : cases) {
    std::vector<int> returns{7};
    try {
      TavoInterface::Ship::SolveBays(c.bays, c.threads, returns);
      ADD_FAILURE() << c.what << ": did not raise";
    } catch (const CInvalidArgException& e) {
      EXPECT_STREQ(e.what(), c.what);
    }
    EXPECT_EQ(returns, std::vector<int>{7});
    EXPECT_TRUE(ShipResultBytes() == before) << c.what;
  }
  EXPECT_THROW(SolveShip(-2), CInvalidArgException);
  EXPECT_TRUE(ShipResultBytes() == before);

  ResetAll();
  EXPECT_EQ(SolveShip(4), 1);  // no bay: nothing was refused
}

}  // namespace
