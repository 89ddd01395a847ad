// The items of the archive byte stream: little-endian int32, double, one-byte
// bool, presence byte, count, and the UTF-16LE line of a text.
//
// The reader never fails at the end of the stream. A number is read into a
// temporary and assigned only when all its bytes were delivered, so a number
// beyond the end keeps its prior value; a line there is empty; a count there
// is 0. The reader notes the first read that comes back short, so that the
// node readers create no node after the end of the stream, together with the
// place in the tree (set by the node readers) where that read came.
#pragma once

#include <TavoCalcAPI/Persist.h>
#include <TavoCalcAPI/Platform.h>

#include <optional>
#include <string>

namespace TavoCalc {

class ArchiveReader {
 public:
  // version is the loading file version that gates the items of the stream.
  ArchiveReader(CArchive& ar, int version);
  ArchiveReader(const ArchiveReader&) = delete;
  ArchiveReader& operator=(const ArchiveReader&) = delete;

  int Version() const { return m_version; }

  // True once a read has delivered fewer bytes than it asked for.
  bool Exhausted() const { return m_tracker.Exhausted(); }

  // The node being read, kept up to date by the node readers: each Enter
  // names the node and its index among the count declared, and clears the
  // places of the levels below it.
  using Place = TavoInterface::Ship::ReadPosition;
  void EnterShip();
  void EnterBay(int index, int count);
  void EnterRow(int index, int count);
  void EnterTier(int index, int count);
  // A node within the tier: "corner" (with its index), "centre", "lashing" or
  // "results".
  void EnterTierPart(const char* node, int corner = -1);
  // The place of the first short read; empty while the stream has not ended.
  const std::optional<Place>& EndPlace() const { return m_endPlace; }
  // Entries marked absent so far.
  void NoteAbsentBay() { ++m_absentBays; }
  void NoteAbsentRow() { ++m_absentRows; }
  int AbsentBays() const { return m_absentBays; }
  int AbsentRows() const { return m_absentRows; }

  // Both return true when the whole number was read.
  bool Int32(int& field);
  bool Double(double& field);
  // One byte; true when it is not 0.
  void Bool(bool& field);
  // One unsigned byte into an int field, which takes its value 0 to 255.
  void ByteAsInt(int& field);
  // A count of entries: 0 beyond the end of the stream and for a negative value.
  int Count();
  // A presence byte: true when it was read and is not 0.
  bool Presence();
  // One line; empty beyond the end of the stream.
  void Line(std::wstring& field);
  // One line converted to UTF-8.
  void NarrowLine(std::string& field);
  // Consumes bytes that the model does not keep.
  void Skip(unsigned int bytes);

 private:
  // Forwards to the host's archive and notes a short read, also the reads
  // that the line reading of the archive makes.
  class Tracker : public CArchive {
   public:
    Tracker(CArchive& inner, const Place& place, std::optional<Place>& endPlace)
        : m_inner(inner), m_place(place), m_endPlace(endPlace) {}
    unsigned int Read(void* buffer, unsigned int count) override;
    void Write(const void* buffer, unsigned int count) override;
    bool Exhausted() const { return m_exhausted; }

   private:
    CArchive& m_inner;
    const Place& m_place;
    std::optional<Place>& m_endPlace;
    bool m_exhausted = false;
  };

  // Reads count bytes; true when all were delivered.
  bool ReadBytes(unsigned char* buffer, unsigned int count);

  Place m_place;
  std::optional<Place> m_endPlace;
  Tracker m_tracker;
  int m_version;
  int m_absentBays = 0;
  int m_absentRows = 0;
};

class ArchiveWriter {
 public:
  explicit ArchiveWriter(CArchive& ar) : m_ar(ar) {}

  void Int32(int value);
  void Double(double value);
  void Bool(bool value);
  void Count(int value) { Int32(value); }
  void Presence() { Bool(true); }
  // The text's code units and a line feed. A carriage return or line feed in
  // the text, which would end the line early for the reader, is written as a
  // space.
  void Line(const std::wstring& text);
  // A UTF-8 text as a line.
  void NarrowLine(const std::string& text);

 private:
  CArchive& m_ar;
};

// The loading file version that every reader consults.
int LoadingFileVersion();

// The archive operations of the records and nodes: read item by item with the
// loading file version, or write; nothing with a null archive.
template <typename Item>
void ReadFromArchive(CArchive* ar, Item& item, void (*read)(ArchiveReader&, Item&)) {
  if (ar == nullptr) {
    return;
  }
  ArchiveReader in(*ar, LoadingFileVersion());
  read(in, item);
}

template <typename Item>
void WriteToArchive(CArchive* ar, const Item& item, void (*write)(ArchiveWriter&, const Item&)) {
  if (ar == nullptr) {
    return;
  }
  ArchiveWriter out(*ar);
  write(out, item);
}

}  // namespace TavoCalc
