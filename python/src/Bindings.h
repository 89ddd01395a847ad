// The parts of the extension module tavocalc._tavocalc, each binding one
// area of the library.
#pragma once

#include <pybind11/pybind11.h>

#include "LibraryCall.h"

namespace tavo_python {

namespace py = pybind11;

// Runs a library call with the model locked and the GIL released.
template <typename F>
auto Run(F&& f) -> decltype(f()) {
  return LibraryCall::Run(std::forward<F>(f));
}

// An index or count that the library takes unsigned: a negative value raises
// tavocalc.InvalidArgument naming what it is.
unsigned int Unsigned(long long value, const char* what);

void BindRecords(py::module_& m);
void BindFlatInterface(py::module_& m);  // records in and out, the calculation commands
void BindGeometry(py::module_& m);       // placement, lashing geometry, wind, rule functions
void BindStructured(py::module_& m);     // accessors by level, result queries
void BindOptimisation(py::module_& m);   // per-row solve, pass/fail tests, weight searches
void BindArchive(py::module_& m);        // save and load of the model
void BindEvaluation(py::module_& m);     // the description front end

}  // namespace tavo_python
