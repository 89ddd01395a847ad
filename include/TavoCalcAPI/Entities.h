// The entity tree of the ship model: the ship owns its bays, a bay its rows
// (stacks), a row its tiers (container positions), and a tier its four corner
// points, its centre point and its results. Every node embeds its record.
//
// Nodes are addressed by 0-based position. The checked accessors below raise
// CInvalidArgException ("row index 3 out of range 0..2") for an index that is
// negative or not below the size of its array.
#pragma once

#include <TavoCalcAPI/Export.h>
#include <TavoCalcAPI/Records.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class CArchive;

namespace TavoCalc {
struct PlacementMemo;
}

namespace TavoEntityType {
enum Enum { None = 0, Ship = 1, Bay = 2, Row = 3, Tier = 4, Lash = 5 };
}

// Abstract base of the nodes.
class TAVO_API CTavoEntityBase {
 public:
  virtual ~CTavoEntityBase();
  virtual void Init();
  virtual TavoEntityType::Enum GetType() const = 0;
  virtual void Read(CArchive* ar);
  virtual void Write(CArchive* ar) const;

 protected:
  CTavoEntityBase() = default;
  CTavoEntityBase(const CTavoEntityBase&) = default;
  CTavoEntityBase& operator=(const CTavoEntityBase&) = default;
};

// One point of a tier (a corner of the container's end frame or its centre),
// with the lashing that starts there and 3-D vector algebra on x, y, z.
class TAVO_API CTavoEntCorner {
 public:
  CTavoEntCorner();
  CTavoEntCorner(double x, double y, double z, double w = 0.0);
  // Copies the coordinates and w; the lashing record is left at its defaults.
  CTavoEntCorner(const CTavoEntCorner& other);
  // Copies the point record and the lashing record (bLashExtra keeps its value).
  CTavoEntCorner& operator=(const CTavoEntCorner& other);
  virtual ~CTavoEntCorner();

  void Init();

  const SQmPointInfo& GetPointInfo() const { return m_point; }
  void GetPointInfo(SQmPointInfo& out) const { out = m_point; }
  void SetPointInfo(const SQmPointInfo& in) { m_point = in; }
  const SQmLashInfo& GetLashInfo() const { return m_lash; }
  void GetLashInfo(SQmLashInfo& out) const { out = m_lash; }
  void SetLashInfo(const SQmLashInfo& in) { m_lash = in; }

  // Direct access for the library's computations.
  SQmPointInfo& Point() { return m_point; }
  SQmLashInfo& Lash() { return m_lash; }

  void Read(CArchive* ar);
  void Write(CArchive* ar) const;

  CTavoEntCorner Plus(const CTavoEntCorner& b) const;
  CTavoEntCorner operator+(const CTavoEntCorner& b) const;
  CTavoEntCorner Minus(const CTavoEntCorner& b) const;
  CTavoEntCorner operator-(const CTavoEntCorner& b) const;
  CTavoEntCorner Cross(const CTavoEntCorner& b) const;
  CTavoEntCorner operator^(const CTavoEntCorner& b) const;
  CTavoEntCorner Scale(double s) const;
  CTavoEntCorner operator*(double s) const;
  // A copy of this point when s is 0, else Scale(1 / s).
  CTavoEntCorner operator/(double s) const;
  // Mean weighted by w; a copy of this point when both weights sum to 0.
  CTavoEntCorner Average(const CTavoEntCorner& b) const;
  // Unit vector; the zero point when the magnitude is 0.
  CTavoEntCorner ReturnNormalize() const;
  double Magnitude() const;
  double Distance(const CTavoEntCorner& b) const;
  bool IsSame(const CTavoEntCorner& b, double tol) const;
  // Tolerance 0.1 in single precision, widened.
  bool IsSame(const CTavoEntCorner& b) const;

 private:
  SQmPointInfo m_point;
  SQmLashInfo m_lash;
};

// A lashing node: constructed and destroyed with its tier, read from
// archives of version 8 on, and used by no computation.
class TAVO_API CTavoEntLash : public CTavoEntityBase {
 public:
  CTavoEntLash();
  ~CTavoEntLash() override;
  void Init() override;
  TavoEntityType::Enum GetType() const override;
  void Read(CArchive* ar) override;

  SQmLashInfo& Info() { return m_info; }
  const SQmLashInfo& GetInfo() const { return m_info; }

 private:
  SQmLashInfo m_info;
  CTavoEntCorner m_corner[2];
};

// One container position: its record, its results, its four corners
// (0 bottom -y, 1 bottom +y, 2 top +y, 3 top -y), its centre point.
class TAVO_API CTavoEntTier : public CTavoEntityBase {
 public:
  // Corner index that denotes the centre point where an interface takes a
  // point index 0..4.
  static constexpr int kCenterPoint = 4;

  CTavoEntTier();
  ~CTavoEntTier() override;
  TavoEntityType::Enum GetType() const override;
  void Read(CArchive* ar) override;
  using CTavoEntityBase::Write;
  // Stores the tier.
  virtual void Write(CArchive* ar);

  SQmTierInfo& Info() { return m_info; }
  const SQmTierInfo& GetInfo() const { return m_info; }
  SQmOutputInfo& Output() { return m_output; }
  const SQmOutputInfo& GetOutput() const { return m_output; }

  // Corner 0..3; raises CInvalidArgException outside that range.
  CTavoEntCorner& Corner(std::int64_t index);
  const CTavoEntCorner& Corner(std::int64_t index) const;
  CTavoEntCorner& Center() { return m_center; }
  const CTavoEntCorner& Center() const { return m_center; }
  // Point 0..4, 4 being the centre; raises CInvalidArgException outside.
  CTavoEntCorner& Point(std::int64_t index);
  const CTavoEntCorner& Point(std::int64_t index) const;
  CTavoEntLash& LashNode() { return m_lash; }

  // Copies the records, results and the five points (coordinates and
  // lashing records) of other; the lashing node is not copied.
  void CopyFrom(const CTavoEntTier& other);

 private:
  SQmTierInfo m_info;
  SQmOutputInfo m_output;
  CTavoEntCorner m_corner[4];
  CTavoEntCorner m_center;
  CTavoEntLash m_lash;
};

// One stack of containers.
class TAVO_API CTavoEntRow : public CTavoEntityBase {
 public:
  CTavoEntRow();
  ~CTavoEntRow() override;
  CTavoEntRow(const CTavoEntRow&) = delete;
  CTavoEntRow& operator=(const CTavoEntRow&) = delete;

  // Resets the row record and destroys all tiers.
  void Init() override;
  TavoEntityType::Enum GetType() const override;
  void Read(CArchive* ar) override;
  void Write(CArchive* ar) const override;

  SQmRowInfo& Info() { return m_info; }
  const SQmRowInfo& GetInfo() const { return m_info; }

  std::size_t TierCount() const { return m_tiers.size(); }
  CTavoEntTier& Tier(std::int64_t index);
  const CTavoEntTier& Tier(std::int64_t index) const;
  CTavoEntTier& AppendTier();
  void RemoveTierAll();

  // A new row with this row's record assigned (so dRowExtra stays 0) and a
  // copy of every tier.
  std::unique_ptr<CTavoEntRow> Clone() const;

 private:
  std::vector<std::unique_ptr<CTavoEntTier>> m_tiers;
  SQmRowInfo m_info;
};

// One bay.
class TAVO_API CTavoEntBay : public CTavoEntityBase {
 public:
  CTavoEntBay();
  ~CTavoEntBay() override;
  CTavoEntBay(const CTavoEntBay&) = delete;
  CTavoEntBay& operator=(const CTavoEntBay&) = delete;

  // Resets the bay record; the rows stay.
  void Init() override;
  TavoEntityType::Enum GetType() const override;
  void Read(CArchive* ar) override;
  void Write(CArchive* ar) const override;

  SQmBayInfo& Info() { return m_info; }
  const SQmBayInfo& GetInfo() const { return m_info; }

  std::size_t RowCount() const { return m_rows.size(); }
  CTavoEntRow& Row(std::int64_t index);
  const CTavoEntRow& Row(std::int64_t index) const;
  CTavoEntRow& AppendRow();
  void RemoveRowAll();

  // Deep copy: the bay record by assignment, every row by CTavoEntRow::Clone.
  std::unique_ptr<CTavoEntBay> Clone() const;

  // The library's memo of the bay's last placement (created on first use).
  // Init, AppendRow, RemoveRowAll and Clone leave the bay without a valid
  // one.
  TavoCalc::PlacementMemo& Placement();
  // Forgets the last placement: the next one places the whole bay.
  void ForgetPlacement();
  // A mutable pointer into a tier record has been handed out: every
  // placement places the whole bay until RemoveRowAll. Readers of the same
  // bay may call it at the same time.
  void LendTierRecords() { m_tierRecordsLent.store(true, std::memory_order_relaxed); }
  bool TierRecordsLent() const { return m_tierRecordsLent.load(std::memory_order_relaxed); }

 private:
  std::vector<std::unique_ptr<CTavoEntRow>> m_rows;
  SQmBayInfo m_info;
  std::unique_ptr<TavoCalc::PlacementMemo> m_placement;
  std::atomic<bool> m_tierRecordsLent{false};
};

// The ship: the one model of the library, reached through theShip().
class TAVO_API CTavoEntShip : public CTavoEntityBase {
 public:
  ~CTavoEntShip() override;
  CTavoEntShip(const CTavoEntShip&) = delete;
  // Copies other's record and replaces the bays by deep copies of other's.
  CTavoEntShip& operator=(const CTavoEntShip& other);

  // Resets the ship record and destroys every bay.
  void Init() override;
  TavoEntityType::Enum GetType() const override;
  void Read(CArchive* ar) override;
  void Write(CArchive* ar) const override;
  // Does nothing.
  virtual void Reset();

  const SQmShipInfo& GetInfo() const { return m_info; }
  void GetInfo(SQmShipInfo& out) const { out = m_info; }
  SQmShipInfo& Info() { return m_info; }

  std::size_t BayCount() const { return m_bays.size(); }
  CTavoEntBay& Bay(std::int64_t index);
  const CTavoEntBay& Bay(std::int64_t index) const;
  // Appends bay (or a new bay at its defaults) and returns it.
  CTavoEntBay& AppendBay(std::unique_ptr<CTavoEntBay> bay = nullptr);
  // Removes and destroys the bay at index (checked); later bays move down.
  void RemoveBayAt(std::int64_t index);
  // Destroys every bay; the ship record, nBayCount included, is untouched.
  void RemoveBayAll();

 protected:
  CTavoEntShip();

 private:
  friend TAVO_API CTavoEntShip& theShip();
  std::vector<std::unique_ptr<CTavoEntBay>> m_bays;
  SQmShipInfo m_info;
};

// The one ship of the library, created on the first call.
TAVO_API CTavoEntShip& theShip();
