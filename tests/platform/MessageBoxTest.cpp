/*
 * Checks where message box texts go, to a registered handler or to standard error, and what the
 * invalid argument exception carries. The handler is shared state that outlives a test, so the
 * fixture resets it each time.
 */
#include <TavoCalcAPI/Platform.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Shown {
  std::wstring text;
  unsigned int type;
};

void Record(const wchar_t* text, unsigned int type, void* user) {
  // The text is copied into a wstring, so it can be compared after the call. The user pointer must
  // be the vector given at registration.
  static_cast<std::vector<Shown>*>(user)->push_back({text, type});
}

class MessageBoxTest : public testing::Test {
 protected:
  // Otherwise the handler would keep a pointer to a vector that died with its test.
  void TearDown() override { TavoSetMessageHandler(nullptr, nullptr); }
};

TEST_F(MessageBoxTest, RegisteredHandlerReceivesTextTypeAndUser) {
  std::vector<Shown> shown;
  TavoSetMessageHandler(&Record, &shown);
  EXPECT_EQ(AfxMessageBox(L"Stack weight \u00E9 exceeded", 0, 0), 1);
  EXPECT_EQ(AfxMessageBox(L"second", 48, 7), 1);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].text, L"Stack weight \u00E9 exceeded");
  EXPECT_EQ(shown[0].type, 0u);
  EXPECT_EQ(shown[1].text, L"second");
  EXPECT_EQ(shown[1].type, 48u);
}

TEST_F(MessageBoxTest, NullHandlerRestoresStandardError) {
  std::vector<Shown> shown;
  TavoSetMessageHandler(&Record, &shown);
  // A null handler alone switches back, even with a user pointer given.
  TavoSetMessageHandler(nullptr, &shown);
  testing::internal::CaptureStderr();
  EXPECT_EQ(AfxMessageBox(L"Lashing \u00D8 \U0001F6A2"), 1);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(err, "Lashing \xC3\x98 \xF0\x9F\x9A\xA2\n");
}

TEST(ErrorsTest, InvalidArgumentCarriesItsExplanation) {
  try {
    AfxThrowInvalidArgException("bay index 3 out of range 0..2");
    FAIL() << "did not throw";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(dynamic_cast<const CInvalidArgException*>(&e), nullptr);
    EXPECT_STREQ(e.what(), "bay index 3 out of range 0..2");
  }
}

}  // namespace
