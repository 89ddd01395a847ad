// A buffer of a size fixed at construction, its elements value-initialised:
// up to N elements live in the object itself, more on the heap. The small
// systems and stacks of the analysis then need no allocation.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace TavoCalc {

template <typename T, std::size_t N>
class SmallBuffer {
 public:
  explicit SmallBuffer(std::size_t size) : m_size(size) {
    if (size > N) m_heap.assign(size, T{});
  }

  std::size_t size() const { return m_size; }
  T* data() { return m_size > N ? m_heap.data() : m_inline.data(); }
  const T* data() const { return m_size > N ? m_heap.data() : m_inline.data(); }
  T& operator[](std::size_t i) { return data()[i]; }
  const T& operator[](std::size_t i) const { return data()[i]; }

 private:
  std::size_t m_size;
  std::array<T, N> m_inline{};
  std::vector<T> m_heap;
};

}  // namespace TavoCalc
