# The Python package tavocalc: Debian's interpreter and pybind11, and the
# option that builds it.
#
# Debian's /usr/bin/python3 has the Python packages the package and its tests
# need (NumPy, pandas, Dask, pytest); another python3 may come first on PATH,
# so that interpreter is chosen unless Python3_EXECUTABLE names another.
if(NOT DEFINED Python3_EXECUTABLE AND EXISTS "/usr/bin/python3")
  set(Python3_EXECUTABLE "/usr/bin/python3" CACHE FILEPATH "Python interpreter of the Python package and the tests")
endif()

set(TAVO_PYTHON_DEFAULT OFF)
if(TAVO_BUILD_TOOLS AND NOT TAVO_SANITIZE AND NOT TAVO_FUZZ)
  find_package(Python3 COMPONENTS Interpreter Development.Module QUIET)
  if(Python3_FOUND)
    find_package(pybind11 2.6 CONFIG QUIET)
    if(pybind11_FOUND)
      set(TAVO_PYTHON_DEFAULT ON)
    endif()
  endif()
endif()
# Off by default in the sanitizer and fuzzing builds: an extension module
# built with AddressSanitizer only loads into an interpreter started with the
# sanitizer runtime preloaded.
option(TAVO_BUILD_PYTHON "Build the Python package tavocalc (needs pybind11 and the tools' front end)"
       ${TAVO_PYTHON_DEFAULT})

if(TAVO_BUILD_PYTHON)
  if(NOT TAVO_BUILD_TOOLS)
    message(FATAL_ERROR "TAVO_BUILD_PYTHON needs TAVO_BUILD_TOOLS (the description front end)")
  endif()
  if(TAVO_SANITIZE OR TAVO_FUZZ)
    message(FATAL_ERROR "TAVO_BUILD_PYTHON is not supported with TAVO_SANITIZE or TAVO_FUZZ")
  endif()
  find_package(Python3 COMPONENTS Interpreter Development.Module REQUIRED)
  find_package(pybind11 2.6 CONFIG REQUIRED)
endif()
