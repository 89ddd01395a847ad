// The flat data interface, used the way a host uses it.
#include <TavoCalcAPI/FlatApi.h>
#include <TavoCalcAPI/Interface.h>
#include <TavoCalcAPI/Platform.h>
#include <gtest/gtest.h>

#include "support/ShipFixture.h"

namespace {

// Exercises the flat get and set calls on the single ship model that they all share. Because that
// model outlives a test, SetUp builds a new ship and TearDown resets everything. Setters copy only
// the input fields from the caller's struct, and the tests fill the other fields with odd values
// to show that they are ignored. The getters ending in W return pointers into the model, while
// GetShipData and GetBayData hand out copies that the caller must release.
class FlatApi : public ::testing::Test {
 protected:
  void SetUp() override { TavoTestSupport::NewShip({3, 200.0, 32.0, 20.0, 12.0, 0.65}); }
  void TearDown() override { ResetAll(); }

  // Returns the zero-based index of the new bay, which is why the count test adds 1 to it.
  static int AddBay(double gm = 2.0) { return TavoTestSupport::AddBay(TavoTestSupport::BayInput({gm})); }
};

}  // namespace

TEST_F(FlatApi, FirstUseFindsAnEmptyShipWithTheLatestEdition) {
  // SetUp has already built a ship, so the reset is needed to get back to the state of a first
  // use.
  ResetAll();
  EXPECT_EQ(GetShipDataW()->nRuleEdition, 3);
  EXPECT_EQ(TavoInterface::Ship::GetCntOfBay(), 0u);
}

TEST_F(FlatApi, AddBayDataTakesOnlyTheInputFields) {
  SQmBayInfo in;
  in.szBayName = "Bay 14";
  in.dGM = 1.8;
  in.dExtra3 = 3;
  in.bOnDeck = 0;
  // From here on the fields are not taken over. Their values differ from the defaults, so a copied
  // one would show up below.
  in.nBayNo = 7;
  in.nAllowLashForce = 1;
  in.nAllowCornerLoad = 2;
  in.nAllowCornerLoadHigh = 3;
  in.nAllowShearForce = 4;
  in.strBayText = L"text";
  in.arrItemName = {L"item"};
  int count = 0;
  EXPECT_EQ(AddBayData(&in, &count), 1);
  EXPECT_EQ(count, 1);
  const SQmBayInfo* bay = GetBayDataW(0);
  EXPECT_EQ(bay->szBayName, "Bay 14");
  EXPECT_EQ(bay->dGM, 1.8);
  EXPECT_EQ(bay->dExtra3, 3.0);
  EXPECT_EQ(bay->bOnDeck, 0);
  EXPECT_EQ(bay->nBayNo, 0);
  // The four limits keep their defaults instead of the 1 to 4 passed in.
  EXPECT_EQ(bay->nAllowLashForce, 250);
  EXPECT_EQ(bay->nAllowCornerLoad, 848);
  EXPECT_EQ(bay->nAllowCornerLoadHigh, 1100);
  EXPECT_EQ(bay->nAllowShearForce, 150);
  EXPECT_TRUE(bay->strBayText.empty());
  EXPECT_TRUE(bay->arrItemName.empty());
}

TEST_F(FlatApi, BayCountFollowsAddBayDataButNotSetShipData) {
  for (int expected = 1; expected <= 3; ++expected) EXPECT_EQ(AddBay() + 1, expected);
  EXPECT_EQ(GetShipDataW()->nBayCount, 3);
  SQmShipInfo ship;
  // The count belongs to the model: the 9 is dropped while the length from the same struct is
  // accepted.
  ship.nBayCount = 9;
  ship.dLength = 250;
  SetShipData(&ship);
  EXPECT_EQ(GetShipDataW()->nBayCount, 3);
  EXPECT_EQ(GetShipDataW()->dLength, 250.0);
  SQmShipInfo* copy = nullptr;
  GetShipData(&copy);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->nBayCount, 3);
  ReleaseShipData(copy);
}

TEST_F(FlatApi, CopiesAreIndependentWhilePointersReachTheModel) {
  AddBay(2.0);
  SQmBayInfo* copy = nullptr;
  GetBayData(0, &copy);
  // The change comes after the copy was taken, so the copy must still show 2.0 while the model
  // shows 3.0.
  GetBayDataW(0)->dGM = 3.0;
  EXPECT_EQ(copy->dGM, 2.0);
  EXPECT_EQ(TavoInterface::Ship::GetBayInfo(0).dGM, 3.0);
  ReleaseBayData(copy);
  // Releasing null is allowed and does nothing.
  ReleaseBayData(nullptr);
  ReleaseShipData(nullptr);
}

TEST_F(FlatApi, NullPointersAreRejectedBeforeAnyChange) {
  AddBay();
  EXPECT_THROW(SetShipData(nullptr), CInvalidArgException);
  EXPECT_THROW(GetShipData(nullptr), CInvalidArgException);
  int count = 0;
  SQmBayInfo bay;
  EXPECT_THROW(AddBayData(nullptr, &count), CInvalidArgException);
  EXPECT_THROW(AddBayData(&bay, nullptr), CInvalidArgException);
  // Neither failed call may have appended a bay, not even the one with a valid bay and a null
  // count.
  EXPECT_EQ(TavoInterface::Ship::GetCntOfBay(), 1u);
  EXPECT_EQ(GetShipDataW()->nBayCount, 1);
  EXPECT_THROW(GetBayData(0, nullptr), CInvalidArgException);
}

TEST_F(FlatApi, BadIndicesRaiseBeforeAnyChange) {
  const int bay = AddBay();
  const int zero = bay;
  ASSERT_EQ(CreateStack(2, 3, &zero), 1);
  SQmTierInfo tier;
  SQmLashInfo lash;
  // A non-zero rod value makes a stray write visible: the loop at the end expects 0 at all five
  // corner indices.
  lash.dRodE = 1;
  EXPECT_THROW(GetBayDataW(1), CInvalidArgException);
  EXPECT_THROW(GetBayDataW(-1), CInvalidArgException);
  // The stack has 2 rows of 3 tiers, so row 2 and tier 3 are the first indices past the end.
  EXPECT_THROW(SetStackData(0, 2, 0, &tier), CInvalidArgException);
  EXPECT_THROW(SetStackData(0, 0, 3, &tier), CInvalidArgException);
  EXPECT_THROW(GetStackDataW(0, 0, -1), CInvalidArgException);
  EXPECT_THROW(SetLashData(0, 0, 0, 5, &lash), CInvalidArgException);
  EXPECT_THROW(SetLashData(0, 0, 0, -1, &lash), CInvalidArgException);
  EXPECT_THROW(GetOutputW(1, 0, 0), CInvalidArgException);
  EXPECT_THROW(SetStackData(0, 0, 0, nullptr), CInvalidArgException);
  EXPECT_THROW(SetLashData(0, 0, 0, 0, nullptr), CInvalidArgException);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(GetLashDataW(0, 0, 0, k)->dRodE, 0.0);
}

TEST_F(FlatApi, SetStackDataTakesTheCatalogueDimensions) {
  const int bay = AddBay();
  ASSERT_EQ(CreateStack(1, 2, &bay), 1);
  SQmTierInfo in;
  // The container type decides the name, dimensions and racking stiffness. The name, height and id
  // set below are ignored, while the weight and wind ratio are taken.
  in.nContainerType = 1;  // 20'x8'x8'6
  in.dWeight = 18.5;
  in.nWindRatio = 2;
  in.strContainerName = L"bogus";
  in.dConHeight = 9;
  in.nTierId = 42;
  EXPECT_EQ(SetStackData(0, 0, 1, &in), 1);
  const SQmTierInfo* tier = GetStackDataW(0, 0, 1);
  EXPECT_EQ(tier->strContainerName, L"20'x8'x8'6");
  EXPECT_DOUBLE_EQ(tier->dConHeight, 2.591);
  EXPECT_DOUBLE_EQ(tier->dConLength, 6.058);
  EXPECT_EQ(tier->dRackStiffness1, 3.5);
  EXPECT_EQ(tier->dWeight, 18.5);
  EXPECT_EQ(tier->nWindRatio, 2);
  EXPECT_NE(tier->nTierId, 42);
  SQmTierInfo* viaOut = nullptr;
  GetStackData(0, 0, 1, &viaOut);
  // Unlike GetBayData, this call returns the model's own tier, so there is nothing to release.
  EXPECT_EQ(viaOut, tier);
}

TEST_F(FlatApi, SetStackDataRejectsAContainerTypeOutsideTheCatalogue) {
  const int bay = AddBay();
  ASSERT_EQ(CreateStack(1, 1, &bay), 1);
  SQmTierInfo in;
  in.dWeight = 20;
  for (int type : {-1, 25}) {
    in.nContainerType = type;
    EXPECT_THROW(SetStackData(0, 0, 0, &in), CInvalidArgException) << type;
    // The weight still being 0 shows that the type is checked before any field is written; 14 is
    // the type a new tier starts with.
    EXPECT_EQ(GetStackDataW(0, 0, 0)->dWeight, 0.0);
    EXPECT_EQ(GetStackDataW(0, 0, 0)->nContainerType, 14);
  }
}

TEST_F(FlatApi, SetLashDataKeepsIdentityStiffnessAndForces) {
  const int bay = AddBay();
  ASSERT_EQ(CreateStack(1, 1, &bay), 1);
  // This pointer reaches the live corner, so the checks after SetLashData read the model through
  // it without fetching it again.
  SQmLashInfo* model = GetLashDataW(0, 0, 0, 1);
  const int cornerId = model->nCornerId;
  // The stiffness, force and flag set here are not input to SetLashData and must survive it,
  // although the struct passed in carries 99 for the first two.
  model->dKhUpper = 5;
  model->dUpperForceEnd1 = 6;
  model->bLashExtra = true;
  SQmLashInfo in;
  in.nLashKind = 2;
  in.bLashC = 1;
  in.dRodE = 140;
  in.dUpperAngle = 45;
  in.dLashValue6 = 6;
  in.nCornerId = 99;
  in.dKhUpper = 99;
  in.dUpperForceEnd1 = 99;
  EXPECT_EQ(SetLashData(0, 0, 0, 1, &in), 1);
  EXPECT_EQ(model->nLashKind, 2);
  EXPECT_EQ(model->bLashC, 1);
  EXPECT_EQ(model->dRodE, 140.0);
  EXPECT_EQ(model->dUpperAngle, 45.0);
  EXPECT_EQ(model->dLashValue6, 6.0);
  EXPECT_EQ(model->nCornerId, cornerId);
  EXPECT_EQ(model->dKhUpper, 5.0);
  EXPECT_EQ(model->dUpperForceEnd1, 6.0);
  EXPECT_TRUE(model->bLashExtra);

  // Index 4 addresses the centre entity of the tier, not a corner, so the result is also read back
  // through GetCenterEntity.
  EXPECT_EQ(SetLashData(0, 0, 0, 4, &in), 1);
  EXPECT_EQ(TavoInterface::Geom::GetCenterEntity(0, 0, 0).GetLashInfo().dRodE, 140.0);
  SQmLashInfo* viaOut = nullptr;
  GetLashData(0, 0, 0, 4, &viaOut);
  EXPECT_EQ(viaOut->dRodE, 140.0);
}

TEST_F(FlatApi, OutputPointersReachTheTierResults) {
  const int bay = AddBay();
  ASSERT_EQ(CreateStack(1, 1, &bay), 1);
  SQmOutputInfo* out = nullptr;
  GetOutput(0, 0, 0, &out);
  EXPECT_EQ(out, GetOutputW(0, 0, 0));
  // A tier that has just been created already has this flag set.
  EXPECT_TRUE(out->bOutFlag1);
}

TEST_F(FlatApi, ResetAllReturnsToTheInitialState) {
  AddBay();
  AddBay();
  ResetAll();
  EXPECT_EQ(TavoInterface::Ship::GetCntOfBay(), 0u);
  EXPECT_EQ(GetShipDataW()->nBayCount, 0);
  EXPECT_EQ(GetShipDataW()->dLength, 0.0);
  // The edition returns to its default of 3, not to zero like the count and the length.
  EXPECT_EQ(GetShipDataW()->nRuleEdition, 3);
}
