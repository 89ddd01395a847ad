# Benchmarks: every bench/*.cpp is its own executable against the static
# library. They are built, never run by the tests.

find_package(benchmark CONFIG REQUIRED)
file(GLOB TAVO_BENCH_SOURCES CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/bench/*.cpp")
foreach(source IN LISTS TAVO_BENCH_SOURCES)
  get_filename_component(name "${source}" NAME_WE)
  add_executable(bench_${name} "${source}")
  target_link_libraries(bench_${name} PRIVATE tavo_static benchmark::benchmark_main)
  set_target_properties(bench_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bench")
  tavo_target_warnings(bench_${name})
endforeach()
