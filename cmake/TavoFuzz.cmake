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
