// Index checks shared by every operation that addresses a node by position.
#pragma once

#include <cstddef>
#include <cstdint>

namespace TavoCalc {

// Raises CInvalidArgException ("row index 3 out of range 0..2", or "row index
// 0 out of range: there is none" for an empty array).
[[noreturn]] void ThrowIndexOutOfRange(std::int64_t index, std::size_t size, const char* what);

// Raises as ThrowIndexOutOfRange unless 0 <= index < size. Every access to a
// node by position passes here, so the check itself is inline.
inline void CheckIndex(std::int64_t index, std::size_t size, const char* what) {
  if (index < 0 || static_cast<std::uint64_t>(index) >= size) ThrowIndexOutOfRange(index, size, what);
}

// Raise as the node accessors of the ship do ("bay index 5 out of range
// 0..2", then the row, then the tier) unless the ship holds the node.
void CheckBayIndex(std::int64_t bay);
void CheckRowIndex(std::int64_t bay, std::int64_t row);
void CheckTierIndex(std::int64_t bay, std::int64_t row, std::int64_t tier);

// Raises CInvalidArgException ("<what> must not be null") for a null pointer.
void CheckNotNull(const void* pointer, const char* what);

}  // namespace TavoCalc
