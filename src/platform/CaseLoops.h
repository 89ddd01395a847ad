// Code generation of the loops that compute the load cases of a stack side by
// side.
#pragma once

// On x86-64 such a function is compiled twice, for the baseline instruction
// set and for AVX2 (four cases per instruction instead of two), and the
// loader picks the version the processor runs. AVX2 brings no fused
// multiply-add, so both versions round every operation alike: the results
// are the same bit for bit. Only functions of internal linkage carry it: GCC
// gives the versions and their selector default visibility, which would put
// them among the library's exported symbols. Each version inlines every
// function it calls (flatten), so that the steps it is made of run in its own
// instruction set. An attribute cannot be given by a function, hence the
// macro. Clang builds (which take neither attribute together) compile the
// baseline version only.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(TAVO_NO_CASE_CLONES)
#define TAVO_CASE_LOOPS __attribute__((target_clones("avx2", "default"), flatten))
#else
#define TAVO_CASE_LOOPS
#endif

#include <cstddef>

namespace TavoCalc {

// The load cases from .. to - 1 of a step computed side by side; one case c
// is the range [c, c + 1).
struct CaseRange {
  std::size_t from;
  std::size_t to;
};

}  // namespace TavoCalc
