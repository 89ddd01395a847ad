// Writing the model: the bytes of the current format, the round trip at
// version 14, texts that the line encoding cannot carry, and the writer's
// errors.
#include <TavoCalcAPI/TavoCalcAPI.h>
#include <gtest/gtest.h>

#include "persist/CurrentStreams.h"
#include "persist/ModelCheck.h"

namespace TavoPersistTest {
namespace {

// Puts a layout into the ship model, writes the model and compares the bytes with a stream that
// StreamBuilder and the Put functions of CurrentStreams.h assemble without the library's writer. A
// reader and a writer that are wrong in the same way therefore cannot hide each other's error.
// Tests that also read back call Init first and give version 14 along with the bytes, since the
// stream does not carry its own version. The tests for exceptions compare what had been written up
// to the throw.
class ArchiveWrite : public PersistTest {};

TEST_F(ArchiveWrite, RoundTripReproducesEveryStoredFieldAndNothingElse) {
  const ShipLayout layout = SampleShip();
  BuildModel(layout);
  // Values that are never stored: they come back at their defaults.
  SQmBayInfo bay = TavoInterface::Ship::GetBayInfo(0);
  // PutBayRecord has no item for these three and the layout is left unchanged, so even one byte
  // written for them would break the comparison with ShipStream below.
  bay.dExtra1 = 1.5;
  bay.dExtra2 = 2.5;
  bay.dExtra3 = 3.5;
  TavoInterface::Ship::SetBayInfo(0, bay);
  CTavoEntTier& tier = theShip().Bay(0).Row(1).Tier(1);
  tier.Corner(0).Lash().bLashExtra = true;
  tier.Center().Lash().bLashExtra = true;
  SQmOutputInfo results;
  results.arrAccX[0] = 4.0;
  results.arrLiftingReliefEnd2[24] = 150.0;
  // The flag comes back as true, so false is the value that would show if the results were stored.
  results.bOutFlag1 = false;
  results.nCaseRacking = 7;
  results.dMaxRatioLashed = 1.25;
  TavoInterface::Output::SetOutputInfo(0, 1, 1, results);

  const std::vector<unsigned char> bytes = WriteStream();
  // The writer's stream is the format's table item by item.
  EXPECT_EQ(bytes, ShipStream(14, layout));

  theShip().Init();
  ReadStream(bytes, 14);
  ExpectModel(AsReadAtVersion(layout, 14, 3));
  const SQmOutputInfo& read = TavoInterface::Output::GetOutputInfo(0, 1, 1);
  EXPECT_EQ(read.arrAccX[0], 0.0);
  EXPECT_EQ(read.arrLiftingReliefEnd2[24], 0.0);
  EXPECT_TRUE(read.bOutFlag1);
  EXPECT_EQ(read.nCaseRacking, 0);
  EXPECT_EQ(read.dMaxRatioLashed, 0.0);
}

TEST_F(ArchiveWrite, ShipWithoutBaysIsItsRecordAndACountOfZero) {
  const std::vector<unsigned char> bytes = WriteStream();
  StreamBuilder expected;
  // The two zeros around the rule edition 3 are different items: nBayCount inside the ship record,
  // then the count that PutShip writes ahead of the bay nodes.
  expected.Line(u"").F64(0).F64(0).F64(0).F64(0).F64(0).I32(0).I32(3).I32(0);
  EXPECT_EQ(bytes, expected.Bytes());
  // The empty name is the line feed alone.
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes[0], 0x0A);
  EXPECT_EQ(bytes[1], 0x00);
  EXPECT_EQ(bytes.size(), 2u + 5 * 8 + 4 + 4 + 4);
}

TEST_F(ArchiveWrite, NarrowNamesAreWrittenAsUtf16AndReadBackAsUtf8) {
  SQmShipInfo ship;
  ship.szShipName = "Schiff \xC3\x84 \xF0\x9F\x9A\xA2";  // A umlaut, and a ship outside the BMP
  TavoInterface::Ship::SetInfo(ship);
  const std::vector<unsigned char> bytes = WriteStream();
  StreamBuilder expected;
  // The UTF-8 bytes F0 9F 9A A2 are U+1F6A2. Less 0x10000 this is 0xF6A2, whose upper ten bits
  // 0x3D and lower ten bits 0x2A2 give the surrogates D83D and DEA2.
  expected.Line(u"Schiff \u00C4 \xD83D\xDEA2").F64(0).F64(0).F64(0).F64(0).F64(0).I32(0).I32(3).I32(0);
  EXPECT_EQ(bytes, expected.Bytes());

  theShip().Init();
  ReadStream(bytes, 14);
  EXPECT_EQ(theShip().GetInfo().szShipName, ship.szShipName);
}

TEST_F(ArchiveWrite, LineBreaksInsideTextsAreWrittenAsSpaces) {
  ShipLayout layout = SampleShip();
  // CR and LF are replaced one by one, so the pair becomes two spaces and the text keeps its
  // length. A line feed left in place would end the text early and shift the items after it.
  layout.info.szShipName = "two\r\nlines";
  layout.bays[0].info.strBayText = L"a\rb\nc";
  layout.bays[0].info.arrItemName[1] = L"\n";
  layout.bays[0].rows[0].tiers[1].info.strTierLabel = L"01.\r\n02";
  BuildModel(layout);
  const std::vector<unsigned char> bytes = WriteStream();

  ShipLayout expected = layout;
  expected.info.szShipName = "two  lines";
  expected.bays[0].info.strBayText = L"a b c";
  expected.bays[0].info.arrItemName[1] = L" ";
  expected.bays[0].rows[0].tiers[1].info.strTierLabel = L"01.  02";
  EXPECT_EQ(bytes, ShipStream(14, expected));

  theShip().Init();
  ReadStream(bytes, 14);
  ExpectModel(AsReadAtVersion(expected, 14, 3));
}

TEST_F(ArchiveWrite, BayCountAboveTheBaysRaisesAfterTheShipRecord) {
  ShipLayout layout = SampleShip();
  layout.bays.pop_back();  // nBayCount stays 2
  BuildModel(layout);
  CMemoryArchive ar;
  EXPECT_THROW(TavoInterface::Ship::Write(&ar), CInvalidArgException);
  // Only the record is expected: the exception comes before the count of bays and before the one
  // bay that does exist.
  StreamBuilder record;
  PutShipRecord(record, 14, layout.info);
  EXPECT_EQ(ar.Bytes(), record.Bytes());
}

TEST_F(ArchiveWrite, ItemListShorterThanItsCountRaisesAtTheFirstMissingElement) {
  SQmBayInfo bay;
  bay.nItemCount = 2;
  bay.arrItemName = {L"a", L"b"};
  // One value for a count of 2 puts the gap in the second of the three lists, so arrItemValue2,
  // though complete, is never reached.
  bay.arrItemValue1 = {1.0};
  bay.arrItemValue2 = {2.0, 3.0};
  CMemoryArchive ar;
  EXPECT_THROW(bay.Write(&ar), CInvalidArgException);

  SQmBayInfo complete = bay;
  complete.nItemCount = 0;
  complete.arrItemName.clear();
  complete.arrItemValue1.clear();
  complete.arrItemValue2.clear();
  StreamBuilder expected;
  PutBayRecord(expected, 14, complete);  // up to a count of 0
  std::vector<unsigned char> prefix = expected.Bytes();
  // Cuts off the count of 0, the last four bytes of a record without items, so that the real count
  // and the list elements can follow.
  prefix.resize(prefix.size() - 4);
  StreamBuilder lists;
  lists.Raw(prefix).I32(2).Line(u"a").Line(u"b").F64(1.0);
  EXPECT_EQ(ar.Bytes(), lists.Bytes());
}

TEST_F(ArchiveWrite, NullArchivesAreIgnored) {
  BuildModel(SampleShip());
  TavoInterface::Ship::Write(nullptr);
  TavoInterface::Ship::Read(nullptr);
  TavoInterface::Ship::ReadLowVersionData(1, nullptr);
  SQmTierInfo tier;
  tier.Read(nullptr);
  tier.Write(nullptr);
  theShip().Bay(0).Row(0).Tier(0).Write(nullptr);
  EXPECT_EQ(theShip().BayCount(), 2u);
  // A fresh SQmTierInfo holds this container type; it is not the format version 14.
  EXPECT_EQ(tier.nContainerType, 14);
}

TEST_F(ArchiveWrite, WriterIgnoresTheLoadingVersion) {
  const ShipLayout layout = SampleShip();
  BuildModel(layout);
  // A writer that followed version 9 would, for one, leave out nRuleEdition and give a shorter
  // stream.
  SetVersion(9);
  EXPECT_EQ(WriteStream(), ShipStream(14, layout));
}

TEST_F(ArchiveWrite, ProductInfoHoldsTheVersions) {
  IProductInfo* info = IProductInfo::Instance();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info, IProductInfo::Instance());
  EXPECT_EQ(info->GetCurrentFileVersion(), 14);
  EXPECT_EQ(info->GetLoadingFileVersion(), 14);
  info->SetLoadingFileVersion(11);
  EXPECT_EQ(info->GetLoadingFileVersion(), 11);
  EXPECT_EQ(info->GetCurrentFileVersion(), 14);
  // A further instance is not the registered one; a copy takes the version.
  const IProductInfo copy(*info);
  EXPECT_EQ(copy.GetLoadingFileVersion(), 11);
  EXPECT_EQ(IProductInfo::Instance(), info);
}

}  // namespace
}  // namespace TavoPersistTest
