/*
 * Checks the conversions between wide text, UTF-8 and UTF-16, and the wide formatter. Valid text
 * must come back unchanged, while ill-formed input turns into U+FFFD instead of raising an error.
 * The tests take a wchar_t to hold a whole code point, so they need one of 32 bits.
 */
#include <TavoCalcAPI/Platform.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// The replacement character, kept as a constant so that it can stand in the brace lists of
// expected texts.
const wchar_t kFffd = 0xFFFD;

struct Utf8Case {
  const char* name;
  std::string utf8;
  std::wstring wide;
};

void PrintTo(const Utf8Case& c, std::ostream* os) { *os << c.name; }

class Utf8ToWideTest : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8ToWideTest, Decodes) { EXPECT_EQ(TavoText::Utf8ToWide(GetParam().utf8), GetParam().wide); }

// Ill-formed input: one U+FFFD for each maximal subpart of a sequence.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8ToWideTest,
    testing::Values(Utf8Case{"Ascii", "abc", L"abc"}, Utf8Case{"TwoBytes", "\xC3\xA9", L"\u00E9"},
                    Utf8Case{"ThreeBytes", "\xE4\xB8\xAD", L"\u4E2D"},
                    Utf8Case{"FourBytes", "\xF0\x9F\x98\x80", L"\U0001F600"},
                    Utf8Case{"InvalidByte",
                             "a\xFF"
                             "b",
                             std::wstring{L'a', kFffd, L'b'}},
                    Utf8Case{"LoneContinuation",
                             "a\x80"
                             "b",
                             std::wstring{L'a', kFffd, L'b'}},
                    Utf8Case{"Truncated",
                             "\xE4\xB8"
                             "a",
                             std::wstring{kFffd, L'a'}},
                    Utf8Case{"TruncatedAtEnd", "\xF0\x9F\x98", std::wstring{kFffd}},
                    Utf8Case{"OverlongTwo", "\xC0\xAF", std::wstring{kFffd, kFffd}},
                    Utf8Case{"OverlongThree", "\xE0\x80\xAF", std::wstring{kFffd, kFffd, kFffd}},
                    Utf8Case{"EncodedSurrogate", "\xED\xA0\x80", std::wstring{kFffd, kFffd, kFffd}},
                    Utf8Case{"AboveMax", "\xF4\x90\x80\x80", std::wstring{kFffd, kFffd, kFffd, kFffd}}),
    [](const testing::TestParamInfo<Utf8Case>& info) { return std::string(info.param.name); });

TEST(WideToUtf8Test, EncodesAndReplacesInvalidCodePoints) {
  EXPECT_EQ(TavoText::WideToUtf8(L"a\u00E9\u4E2D\U0001F600"), "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80");
  // The first and last surrogate, the first value above U+10FFFF and a value with all bits set.
  // Each gives one replacement character, EF BF BD in UTF-8.
  const std::wstring invalid{static_cast<wchar_t>(0xD800), static_cast<wchar_t>(0xDFFF),
                             static_cast<wchar_t>(0x110000), static_cast<wchar_t>(-1)};
  EXPECT_EQ(TavoText::WideToUtf8(invalid), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(Utf16Test, AstralCharactersBecomeSurrogatePairs) {
  // For U+1F600, subtracting 0x10000 leaves 0xF600. Its upper ten bits, 0x3D, give D83D and its
  // lower ten, 0x200, give DE00. U+10FFFF gives the last possible pair.
  EXPECT_EQ(TavoText::WideToUtf16(L"a\U0001F600\U0010FFFF"),
            (std::u16string{u'a', 0xD83D, 0xDE00, 0xDBFF, 0xDFFF}));
  EXPECT_EQ(TavoText::WideToUtf16(std::wstring{static_cast<wchar_t>(0xDC00), static_cast<wchar_t>(0x110000)}),
            (std::u16string{0xFFFD, 0xFFFD}));
}

TEST(Utf16Test, LoneSurrogatesBecomeReplacement) {
  struct Case {
    std::u16string units;
    std::wstring wide;
  };
  // A high surrogate without its partner uses up only itself. In the last case the first D83D is
  // replaced, and the second must still pair with DE00.
  const Case cases[] = {
      {{0xD83D, 0xDE00}, L"\U0001F600"},
      {{0xD83D}, {kFffd}},
      {{0xDE00, u'a'}, {kFffd, L'a'}},
      {{0xD83D, u'a'}, {kFffd, L'a'}},
      {{0xD83D, 0xD83D, 0xDE00}, {kFffd, static_cast<wchar_t>(0x1F600)}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TavoText::Utf16ToWide(c.units), c.wide);
  }
}

TEST(RoundTripTest, EveryCodePointSurvivesBothEncodings) {
  std::wstring all;
  // With a 16-bit wchar_t this loop would never end, as c could not pass 0x10FFFF.
  for (wchar_t c = 0; c <= 0x10FFFF; ++c) {
    // Surrogates are left out because they come back as U+FFFD. Code point 0 stays in, so the
    // conversions must go by length and not stop at a zero.
    if (c < 0xD800 || c > 0xDFFF) {
      all.push_back(c);
    }
  }
  EXPECT_EQ(TavoText::Utf8ToWide(TavoText::WideToUtf8(all)), all);
  EXPECT_EQ(TavoText::Utf16ToWide(TavoText::WideToUtf16(all)), all);
}

TEST(FormatTest, FormatsNumbersAndWideStrings) {
  EXPECT_EQ(TavoText::Format(L"%d|%f|%.2f|%ls", -3, 2.5, 1.005e3, L"\u00E9"), L"-3|2.500000|1005.00|\u00E9");
}

TEST(FormatTest, GrowsItsBufferForLongTexts) {
  const std::wstring part(5000, L'x');
  // The result has 2 + 2 * 5000 = 10002 characters, and the comparison below would show a cut at
  // any place.
  const std::wstring text = TavoText::Format(L"<%ls%ls>", part.c_str(), part.c_str());
  EXPECT_EQ(text, L"<" + part + part + L">");
}

TEST(FormatTest, NullFormatIsAnInvalidArgument) {
  // A null format must raise an exception before it is read.
  EXPECT_THROW(TavoText::Format(nullptr), CInvalidArgException);
}

}  // namespace
