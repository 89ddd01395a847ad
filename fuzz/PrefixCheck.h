// What both fuzz targets check about the completeness of a read: a read of
// the input that did not end early has used some number k of its bytes;
// every strict prefix of those k bytes must then read as cut (never as
// complete), and the first k bytes alone must read as the whole input did.
//
// Why no strict prefix can be complete: the readers take the items of a
// stream in order and decide what to read next only from what they have read
// so far, so a read of a prefix of p < k bytes asks for exactly the same
// bytes as the read of the whole input until it asks for byte p, which is not
// there; that read comes back short, and a read with a short item is never
// complete. Bytes after the k-th are never asked for, so cutting there changes
// nothing.
#pragma once

#include <TavoCalcAPI/TavoCalcAPI.h>

#include <cstdlib>
#include <utility>
#include <vector>

namespace TavoFuzz {

// An archive over bytes that counts the bytes it has delivered.
class CountingArchive : public CArchive {
 public:
  explicit CountingArchive(std::vector<unsigned char> bytes) : m_bytes(std::move(bytes)) {}
  unsigned int Read(void* buffer, unsigned int count) override {
    const std::size_t left = m_bytes.size() - m_used;
    const auto delivered = static_cast<unsigned int>(count < left ? count : left);
    for (unsigned int i = 0; i < delivered; ++i) static_cast<unsigned char*>(buffer)[i] = m_bytes[m_used + i];
    m_used += delivered;
    return delivered;
  }
  void Write(const void*, unsigned int) override {}
  std::size_t Used() const { return m_used; }

 private:
  std::vector<unsigned char> m_bytes;
  std::size_t m_used = 0;
};

// read(archive) reads the whole model from the archive into an empty ship.
// Checks the prefixes of stream as described above (every one for a short
// stream, about 16 spread over a long one) and aborts on a failure. Leaves
// the ship empty.
template <typename ReadFn>
void ExpectPrefixesIncomplete(const std::vector<unsigned char>& stream, ReadFn read) {
  theShip().Init();
  CountingArchive whole(stream);
  read(whole);
  const TavoInterface::Ship::ReadPosition full = TavoInterface::Ship::LastReadPosition();
  const std::size_t used = whole.Used();
  if (full.truncated) {
    theShip().Init();
    return;
  }
  if (full.complete && used == 0) std::abort();  // every reader takes at least one item
  std::vector<std::size_t> sizes;
  if (used <= 128) {
    for (std::size_t size = 0; size < used; ++size) sizes.push_back(size);
  } else {
    for (std::size_t i = 0; i < 16; ++i) sizes.push_back(i * used / 16);
    sizes.push_back(used - 1);
  }
  for (const std::size_t size : sizes) {
    theShip().Init();
    CountingArchive prefix(
        std::vector<unsigned char>(stream.begin(), stream.begin() + static_cast<long>(size)));
    read(prefix);
    const TavoInterface::Ship::ReadPosition cut = TavoInterface::Ship::LastReadPosition();
    if (TavoInterface::Ship::LastReadComplete() || cut.complete || !cut.truncated) std::abort();
  }
  theShip().Init();
  CountingArchive exact(std::vector<unsigned char>(stream.begin(), stream.begin() + static_cast<long>(used)));
  read(exact);
  const TavoInterface::Ship::ReadPosition again = TavoInterface::Ship::LastReadPosition();
  if (again.complete != full.complete || again.truncated || again.where != full.where) std::abort();
  theShip().Init();
}

}  // namespace TavoFuzz
