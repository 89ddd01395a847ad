# Benchmarks: every bench/*.cpp is its own executable against the static
# library (bench/frontend_*.cpp against the tools' front end). They are
# built, never run by the tests.

find_package(benchmark CONFIG REQUIRED)
file(GLOB TAVO_BENCH_SOURCES CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/bench/*.cpp")
foreach(source IN LISTS TAVO_BENCH_SOURCES)
  get_filename_component(name "${source}" NAME_WE)
  # bench/frontend_*.cpp time the tools' front end, which is built with the
  # tools and uses the shared library.
  if(name MATCHES "^frontend_" AND NOT TAVO_BUILD_TOOLS)
    continue()
  endif()
  add_executable(bench_${name} "${source}")
  if(name MATCHES "^frontend_")
    target_link_libraries(bench_${name} PRIVATE tavo_frontend benchmark::benchmark_main)
  else()
    target_link_libraries(bench_${name} PRIVATE tavo_static benchmark::benchmark_main)
  endif()
  set_target_properties(bench_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bench")
  tavo_target_warnings(bench_${name})
endforeach()

# Developer check of unchanged results: writes every field of every record of
# many evaluated bays (see bench/dump/record_dump.cpp). Built, never run by the
# tests.
add_executable(tavo_record_dump "${PROJECT_SOURCE_DIR}/bench/dump/record_dump.cpp")
target_link_libraries(tavo_record_dump PRIVATE tavo_static)
set_target_properties(tavo_record_dump PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bench")
tavo_target_warnings(tavo_record_dump)
# The bays it builds must be the same bits in every build, whatever -march.
target_compile_options(tavo_record_dump PRIVATE $<$<CXX_COMPILER_ID:GNU,Clang>:-ffp-contract=off>)
