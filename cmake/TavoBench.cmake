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
