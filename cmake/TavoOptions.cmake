# Build options of TavoCalcAPI.

option(TAVO_BUILD_TESTS "Build the GoogleTest suite and register it with CTest" ON)
option(TAVO_BUILD_EXAMPLES "Build the example host programs under examples/" ON)
option(TAVO_BUILD_TOOLS "Build the programs under tools/ (when present)" ON)
option(TAVO_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(TAVO_TSAN "Build everything with ThreadSanitizer (clang); only the threading tests are built" OFF)
option(TAVO_FUZZ "Build the libFuzzer targets under fuzz/ (clang only)" OFF)
option(TAVO_WARNINGS_AS_ERRORS "Treat compiler warnings of the project's own code as errors" OFF)
option(TAVO_CASE_CLONES
  "On x86-64 with GCC, compile the load-case loops also for AVX2, chosen when the library loads" ON)

# Benchmarks are built by default only where Google Benchmark is installed.
find_package(benchmark CONFIG QUIET)
option(TAVO_BUILD_BENCH "Build the benchmarks under bench/ (needs Google Benchmark)" ${benchmark_FOUND})

if(TAVO_FUZZ AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "TAVO_FUZZ needs clang (libFuzzer); configure with -DCMAKE_CXX_COMPILER=clang++")
endif()

if(TAVO_TSAN AND (TAVO_SANITIZE OR TAVO_FUZZ))
  message(FATAL_ERROR "TAVO_TSAN cannot be combined with TAVO_SANITIZE or TAVO_FUZZ")
endif()
if(TAVO_TSAN AND TAVO_CASE_CLONES)
  # The resolver that picks a clone runs while the program is loaded, before
  # the ThreadSanitizer runtime has started, and would crash in its hooks.
  message(STATUS "TAVO_TSAN: the load-case loops are built in their baseline versions only")
  set(TAVO_CASE_CLONES OFF CACHE BOOL "" FORCE)
endif()
