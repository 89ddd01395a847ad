// Save and load of the whole model in the library's archive format, as bytes
// (the Python layer reads and writes the files).
#include <TavoCalcAPI/TavoCalcAPI.h>
#include <pybind11/stl.h>

#include <string>
#include <vector>

#include "Bindings.h"

namespace tavo_python {

namespace {

// The conversion to std::string copies the whole length of the Python object, so zero bytes inside
// an archive survive. It reads a Python object and therefore has to run before Run releases the
// GIL, as both callers do.
std::vector<unsigned char> Bytes(const py::bytes& data) {
  const std::string text = data;
  return std::vector<unsigned char>(text.begin(), text.end());
}

// Both bounds are inclusive. The callers check before they enter Run, so a refused version changes
// neither the model nor the loading file version. For example, version 7 given to loads fails 7 <
// 8 and raises "archive version 7 out of range 8..14 of loads (...)".
void CheckVersion(int version, int low, int high, const char* reader) {
  if (version < low || version > high) {
    AfxThrowInvalidArgException("archive version " + std::to_string(version) + " out of range " +
                                std::to_string(low) + ".." + std::to_string(high) + " of " + reader);
  }
}

}  // namespace

void BindArchive(py::module_& m) {
  m.def(
      "current_file_version",
      [] { return Run([] { return IProductInfo::Instance()->GetCurrentFileVersion(); }); },
      "The archive version the library writes (14).");
  m.def(
      "get_loading_file_version",
      [] { return Run([] { return IProductInfo::Instance()->GetLoadingFileVersion(); }); },
      "The archive version the readers follow.");
  m.def(
      "set_loading_file_version",
      [](int version) { Run([=] { IProductInfo::Instance()->SetLoadingFileVersion(version); }); },
      py::arg("version"), "Declares the version of the next archive to be read.");
  m.def(
      "dumps",
      [] {
        // The archive is built and copied out as plain C++ data, because no Python object may be
        // created while Run has released the GIL.
        const std::vector<unsigned char> bytes = Run([] {
          CMemoryArchive archive;
          TavoInterface::Ship::Write(&archive);
          return archive.Bytes();
        });
        // The size is passed along with the pointer, since archive data may contain zero bytes
        // that would end a C string early.
        return py::bytes(reinterpret_cast<const char*>(bytes.data()), bytes.size());
      },
      "The whole model in the current archive format (Ship::Write), as bytes. Results are not stored.");
  m.def(
      "loads",
      [](const py::bytes& data, int version) {
        CheckVersion(version, 8, 14, "loads (use read_low_version_data for older archives)");
        std::vector<unsigned char> bytes = Bytes(data);
        Run([&] {
          CMemoryArchive archive(std::move(bytes));
          // The readers follow this version, so it must be set before Read. Both calls share one
          // Run, which keeps the model locked between them, so another locked call cannot change
          // the version in between. It stays set after the call.
          IProductInfo::Instance()->SetLoadingFileVersion(version);
          TavoInterface::Ship::Read(&archive);
        });
      },
      py::arg("data"), py::arg("version") = 14,
      "Reads an archive of version 8..14 into the model, replacing its bays (Ship::Read); the loading file "
      "version is set to version. Results are not stored: run apply_lashing and solve again. A stream that "
      "ends early raises no error; the nodes read until its end are kept.");
  m.def(
      "read_low_version_data",
      [](const py::bytes& data, int bays, int version) {
        CheckVersion(version, 0, 7, "read_low_version_data");
        std::vector<unsigned char> bytes = Bytes(data);
        Run([&] {
          CMemoryArchive archive(std::move(bytes));
          IProductInfo::Instance()->SetLoadingFileVersion(version);
          // Nothing empties the model first: the bays are added behind those already present.
          TavoInterface::Ship::ReadLowVersionData(bays, &archive);
        });
      },
      py::arg("data"), py::arg("bays"), py::arg("version"),
      "Reads the given number of bays of an archive of version 0..7 and appends them to the model, with the "
      "results the archive carries (Ship::ReadLowVersionData).");
}

}  // namespace tavo_python
