// Bay calls of a host on different bays at the same time, each bay on its own
// thread: evaluations, weight searches, the hold capacity table, lashing,
// wind and result queries. They leave the same bits and show the same
// messages as the same calls one after the other, and the message handler is
// never entered by two threads at once.
#include <TavoCalcAPI/TavoCalcAPI.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/ManyBayShip.h"

namespace {

using TavoTestSupport::BuildManyBayShip;
using TavoTestSupport::ShipResultBytes;

constexpr int kBays = 12;

// What one bay's calls returned, as bytes.
using Outcome = std::string;

template <typename T>
void Put(Outcome& out, const T& value) {
  out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// The calls a host makes on bay b, by the bay's kind (b % 4, see
// ManyBayShip.h); each leaves its returns and the weights of row 0.
Outcome WorkOnBay(int b) {
  Outcome out;
  switch (b % 4) {
    case 0: {
      // The host lays out one rod again, places a stack anew and reads a
      // wind exposure before evaluating.
      TavoTestSupport::LashCorner(b, 2, 1, 0, {0, 0, 1, 0, 0});
      TavoInterface::Bay::SetLashingBridgeData(static_cast<unsigned int>(b));
      AdjustZposOfStack(b, 3, TavoInterface::Bay::GetRowInfo(static_cast<unsigned int>(b), 3).dBaseZ + 0.25);
      WindType::Enum wind = WindType::Enum{};
      TavoInterface::Tier::GetWindType(b, 0, 4, wind);
      Put(out, wind);
      ApplyLashing(b);
      ApplyWindEffect(b);
      Put(out, Solve(b));
      std::wstring name;
      Put(out, TavoInterface::Output::Return_Safety(b, 1, 0, TavoInterface::Output::SAFE_LIFTING, 6, name));
      out += TavoText::WideToUtf8(name);
      Put(out, TavoOptStack::FindOptimumWeightForLashedCondtion(b, 1, 100.0, 28.0, 5.0));
      Put(out, TavoOptStack::IsSucess_LashedCondition(b, 1));
      break;
    }
    case 1: {
      Put(out, TavoOptStack::FindOptimumWeightForInHoldCondtion(b, 0, 24.0, 30.0));
      double table[6][TavoOptStack::kHoldCapacityColumns] = {};
      double avg = 0.0;
      Put(out, TavoOptStack::FindMaxStackArrangementInHold(b, 1, 6, 1, table, avg));
      Put(out, table);
      Put(out, avg);
      break;
    }
    case 2:
      for (int r = 0; r < 4; ++r) {
        Put(out, TavoOptStack::SolveForEachRow(b, r));
        Put(out, TavoOptStack::IsSucess_LashedCondition(b, r));
        Put(out, TavoOptStack::IsSucess_UnLashedCondition(b, r));
      }
      break;
    default:
      Put(out, TavoOptStack::FindOptimumWeightForUnLashedCondtion(b, 0, 80.0, 28.0, 5.0));
      Put(out, Solve(b));
      TavoOptStack::AfxMessageBoxforWeight_PassFail(b, 0, 1);
      break;
  }
  for (int t = 0; t < TavoInterface::Row::GetCntOfTier(b, 0); ++t) Put(out, GetStackDataW(b, 0, t)->dWeight);
  return out;
}

// Receives the messages of every thread; counts the threads inside it.
struct Inbox {
  std::map<std::thread::id, std::vector<std::wstring>> byThread;
  std::atomic<int> inside{0};
  bool overlapped = false;

  static void Receive(const wchar_t* text, unsigned int /*type*/, void* user) {
    auto* self = static_cast<Inbox*>(user);
    if (self->inside.fetch_add(1) != 0) self->overlapped = true;
    std::this_thread::sleep_for(std::chrono::microseconds(200));  // widen the window for an overlap
    self->byThread[std::this_thread::get_id()].push_back(text);
    self->inside.fetch_sub(1);
  }
};

class ConcurrentCallsTest : public testing::Test {
 protected:
  void TearDown() override {
    TavoSetMessageHandler(nullptr, nullptr);
    ResetAll();
  }
};

TEST_F(ConcurrentCallsTest, BayCallsOnDifferentBaysAtOnceLeaveTheBitsOfTheSameCallsInTurn) {
  BuildManyBayShip(kBays, 1);
  std::vector<Outcome> serial;
  std::vector<std::vector<std::wstring>> serialMessages;
  {
    Inbox inbox;
    TavoSetMessageHandler(&Inbox::Receive, &inbox);
    for (int b = 0; b < kBays; ++b) {
      serial.push_back(WorkOnBay(b));
      serialMessages.push_back(std::move(inbox.byThread[std::this_thread::get_id()]));
      inbox.byThread.clear();
    }
    TavoSetMessageHandler(nullptr, nullptr);
  }
  const std::vector<std::string> serialResults = ShipResultBytes();
  int shown = 0;
  for (const auto& messages : serialMessages) shown += static_cast<int>(messages.size());
  ASSERT_GE(shown, kBays / 2);  // the searches report

  BuildManyBayShip(kBays, 1);
  Inbox inbox;
  TavoSetMessageHandler(&Inbox::Receive, &inbox);
  std::vector<Outcome> outcomes(kBays);
  std::vector<std::thread::id> ids(kBays);
  std::mutex mutex;
  std::condition_variable go;
  bool started = false;
  std::vector<std::thread> threads;
  for (int b = 0; b < kBays; ++b) {
    threads.emplace_back([&, b] {
      {
        std::unique_lock<std::mutex> lock(mutex);
        go.wait(lock, [&] { return started; });
      }
      ids[b] = std::this_thread::get_id();
      outcomes[b] = WorkOnBay(b);
    });
  }
  {
    const std::lock_guard<std::mutex> lock(mutex);
    started = true;
  }
  go.notify_all();
  for (std::thread& thread : threads) thread.join();
  TavoSetMessageHandler(nullptr, nullptr);

  EXPECT_FALSE(inbox.overlapped);
  const std::vector<std::string> results = ShipResultBytes();
  for (int b = 0; b < kBays; ++b) {
    SCOPED_TRACE("bay " + std::to_string(b));
    EXPECT_TRUE(outcomes[b] == serial[b]);
    EXPECT_TRUE(results[b] == serialResults[b]);
    // Each call's messages on its own thread, in the order it showed them.
    EXPECT_EQ(inbox.byThread[ids[b]], serialMessages[b]);
  }
}

// Calls that only read a bay may overlap one another, the accessors that
// hand out pointers into its tier records among them.
TEST_F(ConcurrentCallsTest, ReadersOfOneBayTakeTierPointersAtOnce) {
  BuildManyBayShip(1, 1);
  const int tiers = TavoInterface::Row::GetCntOfTier(0, 0);
  std::vector<double> sums(4, 0.0);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < sums.size(); ++i) {
    threads.emplace_back([&, i] {
      for (int t = 0; t < tiers; ++t) {
        SQmTierInfo* record = nullptr;
        GetStackData(0, 0, t, &record);
        sums[i] += record->dWeight + GetStackDataW(0, 0, t)->dWeight;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  double expected = 0.0;
  for (int t = 0; t < tiers; ++t) expected += 2.0 * TavoInterface::Row::GetTierInfo(0, 0, t).dWeight;
  for (const double sum : sums) EXPECT_EQ(sum, expected);
}

}  // namespace
