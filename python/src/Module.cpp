// The extension module tavocalc._tavocalc: the library's records and both of
// its interfaces, the evaluation of ship descriptions, error translation and
// message delivery. The Python package tavocalc builds its API on it.
#include <TavoCalcAPI/Version.h>
#include <pybind11/pybind11.h>

#include "Bindings.h"

PYBIND11_MODULE(_tavocalc, m) {
  m.doc() =
      "Bindings of the TavoCalcAPI library. The library holds one ship model per process: every function "
      "here works on that model, one call at a time.";
  // The package is versioned with the library: the version of the library
  // the module has loaded.
  m.attr("__version__") = TavoGetVersion();
  tavo_python::RegisterErrorsAndMessages(m);
  tavo_python::BindRecords(m);
  tavo_python::BindFlatInterface(m);
  tavo_python::BindGeometry(m);
  tavo_python::BindStructured(m);
  tavo_python::BindOptimisation(m);
  tavo_python::BindArchive(m);
  tavo_python::BindEvaluation(m);
}
