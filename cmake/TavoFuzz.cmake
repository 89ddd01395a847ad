# Fuzz targets: every fuzz/*.cpp defines LLVMFuzzerTestOneInput and becomes a
# libFuzzer executable of the same name in <build>/fuzz/.

file(GLOB TAVO_FUZZ_SOURCES CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/fuzz/*.cpp")
foreach(source IN LISTS TAVO_FUZZ_SOURCES)
  get_filename_component(name "${source}" NAME_WE)
  add_executable(${name} "${source}")
  target_link_libraries(${name} PRIVATE tavo_static)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/fuzz")
  tavo_target_warnings(${name})
endforeach()

# The BAPLIE reader of the tools' front end and the placing of a plan on a
# vessel profile, which ends in the description's parser and checks: the
# front end's sources are compiled into the target (the fuzz build has no
# tools); it needs nlohmann/json.
find_package(nlohmann_json 3.2 CONFIG REQUIRED)
file(GLOB TAVO_FUZZ_FRONTEND_SOURCES CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/frontend/*.cpp")
target_sources(baplie_read PRIVATE ${TAVO_FUZZ_FRONTEND_SOURCES})
target_include_directories(baplie_read PRIVATE "${PROJECT_SOURCE_DIR}/frontend")
target_link_libraries(baplie_read PRIVATE nlohmann_json::nlohmann_json)

# Seed corpora, generated at build time into <build>/fuzz/seeds/<target>/ by a
# program that writes streams with the library and with the tests' own stream
# builders (tests/persist).
add_executable(tavo_fuzz_seeds "${PROJECT_SOURCE_DIR}/fuzz/seeds/make_seeds.cpp")
target_link_libraries(tavo_fuzz_seeds PRIVATE tavo_static)
target_include_directories(tavo_fuzz_seeds PRIVATE "${PROJECT_SOURCE_DIR}/tests")
tavo_target_warnings(tavo_fuzz_seeds)
add_custom_command(
  OUTPUT "${PROJECT_BINARY_DIR}/fuzz/seeds.stamp"
  COMMAND "${CMAKE_COMMAND}" -E rm -rf "${PROJECT_BINARY_DIR}/fuzz/seeds"
  COMMAND tavo_fuzz_seeds "${PROJECT_BINARY_DIR}/fuzz/seeds"
  COMMAND "${CMAKE_COMMAND}" -E touch "${PROJECT_BINARY_DIR}/fuzz/seeds.stamp"
  DEPENDS tavo_fuzz_seeds
  COMMENT "Writing the seed corpora of the fuzz targets")
add_custom_target(tavo_fuzz_corpus ALL DEPENDS "${PROJECT_BINARY_DIR}/fuzz/seeds.stamp")
