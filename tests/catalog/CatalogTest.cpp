// The reference catalogues and their checked readers.
#include <TavoCalcAPI/Catalog.h>
#include <TavoCalcAPI/Platform.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

// Checks the constant tables of container types, lashing equipment and names against literal
// values, and the index checks in front of them. The tests only read and share no state, so they
// can run in any order. An entry is addressed by its number, so a reordered table fails here even
// if its contents are unchanged.
TEST(Catalog, ContainerTypesWithUnusualRackingConstants) {
  int height2743 = 0;
  for (int i = 0; i < 25; ++i) {
    const SQmContainerType& type = TavoCatalog::ContainerType(i);
    if (type.height == 2743) {
      ++height2743;
      // The height 2743 belongs to type 16 alone; the count after the loop catches both a missing
      // and a second one.
      EXPECT_EQ(i, 16);
    }
    if (type.height == 2896) {
      // Types 22 and 23 carry 3.3 and 14.3, like type 16, while the other types of height 2896
      // have 3.2 and 13.3.
      const bool wide = (i == 22 || i == 23);
      EXPECT_EQ(type.rackingStiffness1, wide ? 3.3 : 3.2) << i;
      EXPECT_EQ(type.rackingStiffness2, wide ? 14.3 : 13.3) << i;
    }
  }
  EXPECT_EQ(height2743, 1);
  EXPECT_EQ(TavoCatalog::ContainerType(16).rackingStiffness1, 3.3);
  EXPECT_EQ(TavoCatalog::ContainerType(16).rackingStiffness2, 14.3);
}

TEST(Catalog, NamesKeepTheirBlanks) {
  // The wstring makes this a comparison of characters, where pointers would say nothing about the
  // text. Leading blanks and runs of blanks count.
  EXPECT_EQ(std::wstring(TavoCatalog::ContainerType(14).shortName), L"40'x8'x8'");
  EXPECT_EQ(std::wstring(TavoCatalog::ContainerType(14).longName), L" 40ft x 8ft x 8ft     ISO");
  EXPECT_EQ(std::wstring(TavoCatalog::ContainerType(11).longName), L" 40ft x 2500mm x 2500mm  Bell");
  EXPECT_EQ(std::wstring(TavoCatalog::ServiceRouteName(1)), L"Pacific  service");
  EXPECT_EQ(std::wstring(TavoCatalog::ServiceRouteName(13)), L"User-Defined");
  EXPECT_EQ(std::wstring(TavoCatalog::RuleEditionName(3)), L"Jul.01.2021");
  EXPECT_EQ(std::wstring(TavoCatalog::WindRatioName(2)), L"80%");
  EXPECT_EQ(std::wstring(TavoCatalog::EntityTypeName(5)), L"Lash");
  EXPECT_EQ(std::wstring(TotalCaseName), L"TOTAL (Total Maximum through All Cases)");
  EXPECT_EQ(std::wstring(TavoCatalog::LashEquipType(1).name), L"Short steel rod(knob type)");
}

TEST(Catalog, SixCaseNamesAreTheBeamAndObliqueCasesOfTheTwentyFour) {
  // Position i holds the matching index among the 24 cases, so six-case name 2 has to equal name
  // 16.
  const int inTwentyFour[6] = {8, 9, 16, 17, 20, 21};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(std::wstring(TavoCatalog::LoadCaseShortName6(i)),
              std::wstring(TavoCatalog::LoadCaseShortName(inTwentyFour[i])));
    EXPECT_EQ(std::wstring(TavoCatalog::LoadCaseLongName6(i)),
              std::wstring(TavoCatalog::LoadCaseLongName(inTwentyFour[i])));
  }
}

TEST(Catalog, CaseCountFollowsTheRuleEdition) {
  EXPECT_EQ(TavoCatalog::CaseCount(0), 24);
  EXPECT_EQ(TavoCatalog::CaseCount(1), 24);
  EXPECT_EQ(TavoCatalog::CaseCount(2), 6);
  EXPECT_EQ(TavoCatalog::CaseCount(3), 6);
  // Edition 7 lies past the four named editions and still gives 6, while a negative edition
  // throws.
  EXPECT_EQ(TavoCatalog::CaseCount(7), 6);
  EXPECT_THROW(TavoCatalog::CaseCount(-1), CInvalidArgException);
}

TEST(Catalog, ReadersRejectIndicesOutsideTheirTables) {
  struct Reader {
    const char* name;
    int size;
    // Lambdas without captures convert to this plain function pointer, which lets readers of
    // different tables share one list.
    void (*read)(int);
  };
  const Reader readers[] = {
      {"container", 25, [](int i) { TavoCatalog::ContainerType(i); }},
      {"equipment", 7, [](int i) { TavoCatalog::LashEquipType(i); }},
      {"short", 24, [](int i) { TavoCatalog::LoadCaseShortName(i); }},
      {"long", 24, [](int i) { TavoCatalog::LoadCaseLongName(i); }},
      {"short6", 6, [](int i) { TavoCatalog::LoadCaseShortName6(i); }},
      {"long6", 6, [](int i) { TavoCatalog::LoadCaseLongName6(i); }},
      {"route", 14, [](int i) { TavoCatalog::ServiceRouteName(i); }},
      {"wind", 4, [](int i) { TavoCatalog::WindRatioName(i); }},
      {"edition", 4, [](int i) { TavoCatalog::RuleEditionName(i); }},
      {"entity", 6, [](int i) { TavoCatalog::EntityTypeName(i); }},
  };
  for (const Reader& reader : readers) {
    // Testing both ends and the first index beyond each catches a limit that is off by one in
    // either direction.
    EXPECT_NO_THROW(reader.read(0)) << reader.name;
    EXPECT_NO_THROW(reader.read(reader.size - 1)) << reader.name;
    EXPECT_THROW(reader.read(reader.size), CInvalidArgException) << reader.name;
    EXPECT_THROW(reader.read(-1), CInvalidArgException) << reader.name;
  }
  try {
    TavoCatalog::ContainerType(25);
    FAIL();
  } catch (const CInvalidArgException& e) {
    // The message gives the last valid index, 24, and not the table size of 25.
    EXPECT_STREQ(e.what(), "container type index 25 out of range 0..24");
  }
}

TEST(Catalog, SteelRodArea) {
  // Circle area of the nominal diameter 24 mm: 24 * 24 * pi / 4.
  const double d = TavoCatalog::LashEquipType(2).diameter;
  // 24 * 24 / 4 is 144, and 144 pi is about 452.389; the tolerance leaves room for rounding only.
  EXPECT_NEAR(d * d * 3.141592653589793 * 0.25, 452.3893421169302, 1e-12);
}
