// The entity tree: ownership, checked addressing and deep copies of bays,
// rows and tiers, and the one ship of the library.
#include <TavoCalcAPI/Entities.h>

#include <string>
#include <utility>

#include "model/IndexCheck.h"
#include "model/PlacementMemo.h"

using TavoCalc::CheckIndex;

// --- base -------------------------------------------------------------------

CTavoEntityBase::~CTavoEntityBase() = default;
// These base versions are empty, so an entity type that does not override them keeps its state on
// Init and neither reads nor writes anything.
void CTavoEntityBase::Init() {}
void CTavoEntityBase::Read(CArchive*) {}
void CTavoEntityBase::Write(CArchive*) const {}

// --- lashing node -----------------------------------------------------------

CTavoEntLash::CTavoEntLash() = default;
CTavoEntLash::~CTavoEntLash() = default;
void CTavoEntLash::Init() { m_info.Init(); }
TavoEntityType::Enum CTavoEntLash::GetType() const { return TavoEntityType::Lash; }

// --- tier -------------------------------------------------------------------

CTavoEntTier::CTavoEntTier() = default;
CTavoEntTier::~CTavoEntTier() = default;
TavoEntityType::Enum CTavoEntTier::GetType() const { return TavoEntityType::Tier; }

// Reaches the four corners only; the centre point is available through Point.
CTavoEntCorner& CTavoEntTier::Corner(std::int64_t index) {
  CheckIndex(index, 4, "corner");
  return m_corner[index];
}

const CTavoEntCorner& CTavoEntTier::Corner(std::int64_t index) const {
  CheckIndex(index, 4, "corner");
  return m_corner[index];
}

// Accepts one index more than Corner: kCenterPoint selects m_center, which is stored apart from
// the corner array, and the others go to m_corner.
CTavoEntCorner& CTavoEntTier::Point(std::int64_t index) {
  CheckIndex(index, 5, "corner");
  return index == kCenterPoint ? m_center : m_corner[index];
}

const CTavoEntCorner& CTavoEntTier::Point(std::int64_t index) const {
  CheckIndex(index, 5, "corner");
  return index == kCenterPoint ? m_center : m_corner[index];
}

// Replaces the tier's info, results, four corners and centre point in place, so references to this
// tier stay valid. Row cloning relies on it to fill freshly appended tiers; a new tier member has
// to be added here or clones will lack it.
void CTavoEntTier::CopyFrom(const CTavoEntTier& other) {
  if (this == &other) return;
  m_info = other.m_info;
  m_output = other.m_output;
  for (int k = 0; k < 4; ++k) {
    m_corner[k].SetPointInfo(other.m_corner[k].GetPointInfo());
    m_corner[k].SetLashInfo(other.m_corner[k].GetLashInfo());
  }
  m_center.SetPointInfo(other.m_center.GetPointInfo());
  m_center.SetLashInfo(other.m_center.GetLashInfo());
}

// --- row --------------------------------------------------------------------

namespace {

// Destroys the tiers, the texts of all of them first. A tier's two texts are
// small blocks of the allocator and the tier a large one; freed in turn, every
// large block made the allocator sort the small blocks freed before it into
// its lists, a fourteenth of the time of building and dropping a large bay.
void DestroyTiers(std::vector<std::unique_ptr<CTavoEntTier>>& tiers) {
  for (const auto& tier : tiers) {
    SQmTierInfo& info = tier->Info();
    std::wstring().swap(info.strContainerName);
    std::wstring().swap(info.strTierLabel);
  }
  tiers.clear();
}

}  // namespace

CTavoEntRow::CTavoEntRow() = default;
CTavoEntRow::~CTavoEntRow() { DestroyTiers(m_tiers); }

// Destroys the tiers, so references to them become invalid. The row's id, label and
// dMaxRatioUnlashed survive, because SQmRowInfo::Init keeps them.
void CTavoEntRow::Init() {
  m_info.Init();
  RemoveTierAll();
}

TavoEntityType::Enum CTavoEntRow::GetType() const { return TavoEntityType::Row; }

CTavoEntTier& CTavoEntRow::Tier(std::int64_t index) {
  CheckIndex(index, m_tiers.size(), "tier");
  return *m_tiers[static_cast<std::size_t>(index)];
}

const CTavoEntTier& CTavoEntRow::Tier(std::int64_t index) const {
  CheckIndex(index, m_tiers.size(), "tier");
  return *m_tiers[static_cast<std::size_t>(index)];
}

// Each tier is its own heap object, so references to earlier tiers stay valid when the vector
// grows.
CTavoEntTier& CTavoEntRow::AppendTier() {
  m_tiers.push_back(std::make_unique<CTavoEntTier>());
  return *m_tiers.back();
}

void CTavoEntRow::RemoveTierAll() { DestroyTiers(m_tiers); }

// Builds a deep copy that the caller owns; the tiers are duplicated in order, so indices match the
// source.
std::unique_ptr<CTavoEntRow> CTavoEntRow::Clone() const {
  auto copy = std::make_unique<CTavoEntRow>();
  copy->m_info = m_info;  // assignment: dRowExtra stays at its default
  for (const auto& tier : m_tiers) copy->AppendTier().CopyFrom(*tier);
  return copy;
}

// --- bay --------------------------------------------------------------------

CTavoEntBay::CTavoEntBay() { m_info.Init(); }
CTavoEntBay::~CTavoEntBay() = default;

void CTavoEntBay::Init() {
  m_info.Init();
  ForgetPlacement();
}
TavoEntityType::Enum CTavoEntBay::GetType() const { return TavoEntityType::Bay; }

CTavoEntRow& CTavoEntBay::Row(std::int64_t index) {
  CheckIndex(index, m_rows.size(), "row");
  return *m_rows[static_cast<std::size_t>(index)];
}

const CTavoEntRow& CTavoEntBay::Row(std::int64_t index) const {
  CheckIndex(index, m_rows.size(), "row");
  return *m_rows[static_cast<std::size_t>(index)];
}

CTavoEntRow& CTavoEntBay::AppendRow() {
  ForgetPlacement();
  m_rows.push_back(std::make_unique<CTavoEntRow>());
  return *m_rows.back();
}

void CTavoEntBay::RemoveRowAll() {
  m_rows.clear();
  if (m_placement) *m_placement = TavoCalc::PlacementMemo();
  // Pointers into the old tiers cannot be written through any more.
  m_tierRecordsLent.store(false, std::memory_order_relaxed);
}

TavoCalc::PlacementMemo& CTavoEntBay::Placement() {
  if (!m_placement) m_placement = std::make_unique<TavoCalc::PlacementMemo>();
  return *m_placement;
}

void CTavoEntBay::ForgetPlacement() {
  if (m_placement) m_placement->valid = false;
}

// Rows are copied through CTavoEntRow::Clone, so the copy shares no row or tier with this bay.
std::unique_ptr<CTavoEntBay> CTavoEntBay::Clone() const {
  auto copy = std::make_unique<CTavoEntBay>();
  copy->m_info = m_info;
  for (const auto& row : m_rows) copy->m_rows.push_back(row->Clone());
  return copy;
}

// --- ship -------------------------------------------------------------------

CTavoEntShip::CTavoEntShip() = default;
CTavoEntShip::~CTavoEntShip() = default;

// The ship owns its bays through unique_ptr, which cannot be copied, so every bay is cloned.
CTavoEntShip& CTavoEntShip::operator=(const CTavoEntShip& other) {
  if (this == &other) return *this;
  // Copy first, then replace: a failing copy leaves this ship as it was.
  std::vector<std::unique_ptr<CTavoEntBay>> bays;
  bays.reserve(other.m_bays.size());
  for (const auto& bay : other.m_bays) bays.push_back(bay->Clone());
  m_info = other.m_info;
  // The previous bays are destroyed by this move, and references obtained from Bay() before the
  // assignment must not be used afterwards.
  m_bays = std::move(bays);
  return *this;
}

void CTavoEntShip::Init() {
  m_info.Init();
  RemoveBayAll();
}

TavoEntityType::Enum CTavoEntShip::GetType() const { return TavoEntityType::Ship; }
void CTavoEntShip::Reset() {}

CTavoEntBay& CTavoEntShip::Bay(std::int64_t index) {
  CheckIndex(index, m_bays.size(), "bay");
  return *m_bays[static_cast<std::size_t>(index)];
}

const CTavoEntBay& CTavoEntShip::Bay(std::int64_t index) const {
  CheckIndex(index, m_bays.size(), "bay");
  return *m_bays[static_cast<std::size_t>(index)];
}

// Takes ownership of the bay; a null pointer appends a default bay instead. The reference returned
// is to the stored bay, whose index is BayCount() - 1 at that moment.
CTavoEntBay& CTavoEntShip::AppendBay(std::unique_ptr<CTavoEntBay> bay) {
  if (!bay) bay = std::make_unique<CTavoEntBay>();
  m_bays.push_back(std::move(bay));
  return *m_bays.back();
}

// Later bays move down by one: after removing index 1 of three, the former bay 2 is addressed as
// 1. References to the remaining bays stay valid, since only the owning pointers move.
void CTavoEntShip::RemoveBayAt(std::int64_t index) {
  CheckIndex(index, m_bays.size(), "bay");
  m_bays.erase(m_bays.begin() + index);
}

void CTavoEntShip::RemoveBayAll() { m_bays.clear(); }

// Every caller works on this same object. The language guarantees that it is constructed once even
// if threads arrive together, but that covers only the construction, not later access to the bays.
CTavoEntShip& theShip() {
  // Created on first use, destroyed with its bays when the library unloads.
  static CTavoEntShip ship;
  return ship;
}
