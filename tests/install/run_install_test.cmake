# Installation test, run as `cmake -P` by CTest:
#   1. cmake --install of the build tree into a fresh temporary prefix,
#   2. configure and build tests/install/host outside the build tree with
#      find_package(TavoCalcAPI CONFIG REQUIRED) against that prefix, run it,
#   3. build the same host with the flags of the installed TavoCalcAPI.pc
#      (when pkg-config is present), run it.
# Both the CMake package and the pkg-config file must report
# TAVO_EXPECTED_VERSION (the project version), and so must the installed
# version header and the library (the host checks those).
# Inputs: TAVO_BUILD_DIR, TAVO_HOST_SOURCE_DIR, TAVO_GENERATOR,
# TAVO_CXX_COMPILER, TAVO_CXX_FLAGS (sanitizer flags of the build), TAVO_CONFIG,
# TAVO_EXPECTED_VERSION.

cmake_minimum_required(VERSION 3.20)

foreach(var TAVO_BUILD_DIR TAVO_HOST_SOURCE_DIR TAVO_GENERATOR TAVO_CXX_COMPILER TAVO_EXPECTED_VERSION)
  if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

function(run_step what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}): ${ARGN}\n(files kept in ${work})")
  endif()
endfunction()

if(DEFINED ENV{TMPDIR} AND IS_DIRECTORY "$ENV{TMPDIR}")
  set(tmp_root "$ENV{TMPDIR}")
else()
  set(tmp_root "/tmp")
endif()
# One folder per build tree and run.
string(MD5 build_hash "${TAVO_BUILD_DIR}")
string(SUBSTRING "${build_hash}" 0 8 build_hash)
string(RANDOM LENGTH 8 ALPHABET "abcdefghijklmnopqrstuvwxyz0123456789" suffix)
set(work "${tmp_root}/tavo-install-test-${build_hash}-${suffix}")
set(prefix "${work}/prefix")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")
message(STATUS "installing into ${prefix}")

set(config_args "")
if(TAVO_CONFIG)
  set(config_args --config "${TAVO_CONFIG}")
endif()
run_step("cmake --install" "${CMAKE_COMMAND}" --install "${TAVO_BUILD_DIR}" --prefix "${prefix}" ${config_args})

# 2. find_package
set(host_build "${work}/host-build")
set(build_type "${TAVO_CONFIG}")
if(NOT build_type)
  set(build_type Release)
endif()
run_step("configure of the host" "${CMAKE_COMMAND}" -S "${TAVO_HOST_SOURCE_DIR}" -B "${host_build}"
  -G "${TAVO_GENERATOR}"
  "-DCMAKE_BUILD_TYPE=${build_type}"
  "-DCMAKE_CXX_COMPILER=${TAVO_CXX_COMPILER}"
  "-DCMAKE_CXX_FLAGS=${TAVO_CXX_FLAGS}"
  "-DCMAKE_EXE_LINKER_FLAGS=${TAVO_CXX_FLAGS}"
  "-DCMAKE_PREFIX_PATH=${prefix}"
  "-DTAVO_EXPECTED_VERSION=${TAVO_EXPECTED_VERSION}"
  -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF)
run_step("build of the host" "${CMAKE_COMMAND}" --build "${host_build}")
run_step("host built with find_package" "${host_build}/install_host")

# 3. pkg-config
find_program(PKG_CONFIG_EXECUTABLE pkg-config)
if(PKG_CONFIG_EXECUTABLE)
  file(GLOB_RECURSE pc_file "${prefix}/*/TavoCalcAPI.pc")
  if(NOT pc_file)
    message(FATAL_ERROR "TavoCalcAPI.pc was not installed under ${prefix}")
  endif()
  get_filename_component(pc_dir "${pc_file}" DIRECTORY)
  set(ENV{PKG_CONFIG_PATH} "${pc_dir}")
  set(ENV{PKG_CONFIG_LIBDIR} "${pc_dir}")
  execute_process(COMMAND "${PKG_CONFIG_EXECUTABLE}" --cflags TavoCalcAPI
    OUTPUT_VARIABLE pc_cflags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
  execute_process(COMMAND "${PKG_CONFIG_EXECUTABLE}" --libs TavoCalcAPI
    OUTPUT_VARIABLE pc_libs OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc2)
  execute_process(COMMAND "${PKG_CONFIG_EXECUTABLE}" --variable=libdir TavoCalcAPI
    OUTPUT_VARIABLE pc_libdir OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc3)
  execute_process(COMMAND "${PKG_CONFIG_EXECUTABLE}" --modversion TavoCalcAPI
    OUTPUT_VARIABLE pc_version OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc4)
  if(NOT rc EQUAL 0 OR NOT rc2 EQUAL 0 OR NOT rc3 EQUAL 0 OR NOT rc4 EQUAL 0)
    message(FATAL_ERROR "pkg-config does not accept the installed TavoCalcAPI.pc")
  endif()
  if(NOT pc_version STREQUAL TAVO_EXPECTED_VERSION)
    message(FATAL_ERROR "TavoCalcAPI.pc has version '${pc_version}', the project ${TAVO_EXPECTED_VERSION}")
  endif()
  execute_process(COMMAND "${PKG_CONFIG_EXECUTABLE}" --exists "TavoCalcAPI >= ${TAVO_EXPECTED_VERSION}"
    RESULT_VARIABLE rc5)
  if(NOT rc5 EQUAL 0)
    message(FATAL_ERROR "pkg-config does not find TavoCalcAPI >= ${TAVO_EXPECTED_VERSION}")
  endif()
  if(NOT EXISTS "${pc_libdir}/libTavoCalcAPI.so")
    message(FATAL_ERROR "libdir of TavoCalcAPI.pc (${pc_libdir}) holds no libTavoCalcAPI.so")
  endif()
  separate_arguments(pc_cflags UNIX_COMMAND "${pc_cflags}")
  separate_arguments(pc_libs UNIX_COMMAND "${pc_libs}")
  separate_arguments(extra_flags UNIX_COMMAND "${TAVO_CXX_FLAGS}")
  set(pc_host "${work}/install_host_pkgconfig")
  run_step("build of the host with pkg-config" "${TAVO_CXX_COMPILER}" -std=c++17 ${extra_flags} ${pc_cflags}
    "-DTAVO_EXPECTED_VERSION=\"${TAVO_EXPECTED_VERSION}\""
    "${TAVO_HOST_SOURCE_DIR}/main.cpp" -o "${pc_host}" ${pc_libs} "-Wl,-rpath,${pc_libdir}")
  run_step("host built with pkg-config" "${pc_host}")
else()
  message(STATUS "pkg-config not found: TavoCalcAPI.pc not checked")
endif()

file(REMOVE_RECURSE "${work}")
