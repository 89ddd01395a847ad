/*
 * These tests pin down how text lines and raw bytes pass through the memory and file archives.
 * Reading is checked against hand-built UTF-16LE bytes and writing against literal byte lists, so
 * that matching mistakes in reader and writer cannot cancel out. Successive reads share the
 * archive's position: each test relies on one call starting where the last one stopped. The file
 * tests must close the storing archive before they open the same path for loading.
 */
#include <TavoCalcAPI/Platform.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// The UTF-16LE bytes of a sequence of code units.
Bytes Le(const std::u16string& units) {
  // Splitting each unit by value, low byte first, keeps the test data the same on a host of either
  // byte order.
  Bytes bytes;
  for (const char16_t unit : units) {
    bytes.push_back(static_cast<unsigned char>(unit & 0xFF));
    bytes.push_back(static_cast<unsigned char>(unit >> 8));
  }
  return bytes;
}

struct ReadLine {
  // False means that no text was left to read. A last line without a line feed still gives true,
  // and only the call after it gives false.
  bool result;
  std::wstring line;
};

struct ReadStringCase {
  const char* name;
  Bytes input;
  std::vector<ReadLine> expected;  // successive calls, the last one at the end of the stream
};

// Names the case in test listings.
void PrintTo(const ReadStringCase& c, std::ostream* os) { *os << c.name; }

// Appends half a code unit: "ab" becomes five bytes, and the reader is expected to drop the fifth.
Bytes WithOddByte(Bytes bytes) {
  bytes.push_back(0x41);
  return bytes;
}

class ReadStringTest : public testing::TestWithParam<ReadStringCase> {};

TEST_P(ReadStringTest, ReadsSuccessiveLines) {
  CMemoryArchive archive(GetParam().input);
  for (std::size_t i = 0; i < GetParam().expected.size(); ++i) {
    // The old text shows that a failing call also clears the line, since the expected line is then
    // empty.
    std::wstring line = L"stale";
    const bool result = archive.ReadString(line);
    EXPECT_EQ(result, GetParam().expected[i].result) << "call " << i;
    EXPECT_EQ(line, GetParam().expected[i].line) << "call " << i;
  }
}

// The case names become part of the test names, so each must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReadStringTest,
    testing::Values(ReadStringCase{"Lf", Le(u"ab\n"), {{true, L"ab"}, {false, L""}}},
                    ReadStringCase{"CrLf", Le(u"ab\r\ncd"), {{true, L"ab"}, {true, L"cd"}, {false, L""}}},
                    // The unit after a CR is dropped as the LF of a pair, whatever it is.
                    ReadStringCase{"CrAlone", Le(u"ab\rcd\n"), {{true, L"ab"}, {true, L"d"}, {false, L""}}},
                    ReadStringCase{"CrAtEnd", Le(u"a\r"), {{true, L"a"}, {false, L""}}},
                    ReadStringCase{
                        "EmptyLines", Le(u"\n\nx"), {{true, L""}, {true, L""}, {true, L"x"}, {false, L""}}},
                    ReadStringCase{"EmptyStream", Bytes{}, {{false, L""}}},
                    ReadStringCase{"TextAtEnd", Le(u"xyz"), {{true, L"xyz"}, {false, L""}}},
                    ReadStringCase{"OddTrailingByte", WithOddByte(Le(u"ab")), {{true, L"ab"}, {false, L""}}},
                    ReadStringCase{"OnlyOddByte", Bytes{0x41}, {{false, L""}}},
                    // Units with a high byte, and a surrogate pair that becomes one character.
                    ReadStringCase{"NonAscii",
                                   Bytes{0xE9, 0x00, 0x2D, 0x4E, 0x3D, 0xD8, 0x00, 0xDE, 0x0A, 0x00},
                                   {{true, L"\u00E9\u4E2D\U0001F600"}, {false, L""}}},
                    ReadStringCase{"LoneSurrogate", Le(u"a\xD800\n"), {{true, L"a\uFFFD"}, {false, L""}}}),
    [](const testing::TestParamInfo<ReadStringCase>& info) { return std::string(info.param.name); });

TEST(WriteStringTest, WritesUtf16LeWithoutTerminator) {
  CMemoryArchive archive;
  archive.WriteString(L"A\u00E9\U0001F600");
  archive.WriteString(L"");
  // U+1F600 is stored as the pair D83D DE00, hence 3D D8 00 DE. The empty string adds nothing, not
  // even a zero unit.
  EXPECT_EQ(archive.Bytes(), (Bytes{0x41, 0x00, 0xE9, 0x00, 0x3D, 0xD8, 0x00, 0xDE}));
}

TEST(WriteStringTest, LineWrittenWithLfReadsBack) {
  CMemoryArchive out;
  out.WriteString(L"Bay \u00D8 \U0001F6A2");
  // WriteString ends no line by itself, so the caller has to write the line feed that ReadString
  // looks for.
  out.WriteString(L"\n");
  CMemoryArchive in(out.Bytes());
  std::wstring line;
  ASSERT_TRUE(in.ReadString(line));
  EXPECT_EQ(line, L"Bay \u00D8 \U0001F6A2");
  EXPECT_FALSE(in.ReadString(line));
}

TEST(MemoryArchiveTest, ShortReadLeavesRestOfBufferUntouched) {
  CMemoryArchive archive(Bytes{1, 2, 3});
  unsigned char buffer[5] = {9, 9, 9, 9, 9};
  EXPECT_EQ(archive.Read(buffer, 2), 2u);
  // Three bytes are asked for and one is left. The count tells how much was filled, and the nines
  // behind it must survive.
  EXPECT_EQ(archive.Read(buffer + 2, 3), 1u);
  EXPECT_EQ(archive.Read(buffer + 3, 2), 0u);
  EXPECT_EQ(Bytes(buffer, buffer + 5), (Bytes{1, 2, 3, 9, 9}));
}

TEST(MemoryArchiveTest, BytesHoldsGivenBytesThenWritten) {
  CMemoryArchive archive(Bytes{1, 2});
  const unsigned char more[] = {3, 4};
  // Writing appends behind the bytes given to the constructor and does not overwrite them from the
  // start.
  archive.Write(more, 2);
  EXPECT_EQ(archive.Bytes(), (Bytes{1, 2, 3, 4}));
}

class FileArchiveTest : public testing::Test {
 protected:
  // Runs after a failed assertion too, so no file is left for the next run.
  void TearDown() override { std::remove(path_.c_str()); }
  // The test's name in the path keeps tests that run in parallel from sharing a file.
  const std::string path_ = testing::TempDir() + "tavo_file_archive_test_" +
                            testing::UnitTest::GetInstance()->current_test_info()->name() + ".bin";
};

TEST_F(FileArchiveTest, StoresAndLoads) {
  {
    CFileArchive out(path_, CFileArchive::Mode::Store);
    out.WriteString(L"first\n\u00E9\n");
    const unsigned char tail[] = {0x07};
    out.Write(tail, 1);
    out.Flush();
  }
  CFileArchive in(path_, CFileArchive::Mode::Load);
  std::wstring line;
  ASSERT_TRUE(in.ReadString(line));
  EXPECT_EQ(line, L"first");
  ASSERT_TRUE(in.ReadString(line));
  EXPECT_EQ(line, L"\u00E9");
  unsigned char buffer[4] = {0, 0, 0, 0};
  // Reading the lines must leave the position right behind the second line feed, or this read
  // would not find the single byte 0x07.
  EXPECT_EQ(in.Read(buffer, 4), 1u);
  EXPECT_EQ(buffer[0], 0x07);
  EXPECT_EQ(buffer[1], 0x00);
}

TEST_F(FileArchiveTest, WriteToLoadingArchiveFails) {
  { CFileArchive out(path_, CFileArchive::Mode::Store); }
  // The file was created just above because loading a missing file throws a runtime_error as well,
  // which would hide the one expected from Write.
  CFileArchive in(path_, CFileArchive::Mode::Load);
  const unsigned char byte = 1;
  EXPECT_THROW(in.Write(&byte, 1), std::runtime_error);
}

TEST(FileArchiveOpenTest, FailureNamesThePath) {
  // The directory is missing, not just the file, so that storing fails too and cannot simply
  // create it.
  const std::string missing = testing::TempDir() + "tavo-no-such-dir/archive.bin";
  for (const auto mode : {CFileArchive::Mode::Load, CFileArchive::Mode::Store}) {
    try {
      CFileArchive archive(missing, mode);
      // Records the failure without leaving the loop, so the other mode is still tried.
      ADD_FAILURE() << "opened " << missing;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(missing), std::string::npos) << e.what();
    }
  }
}

}  // namespace
