// What a report says about the run that made it: the program and library
// versions, the input files by name and SHA-256, the rule edition and the
// date. Every report takes one.
#pragma once

#include <string>
#include <vector>

namespace tavo_calc {

struct InputFile {
  std::string path;    // as the user gave it
  std::string sha256;  // of the bytes that were read
};

struct Provenance {
  std::string tool;            // e.g. "tavo-calc"
  std::string toolVersion;     // e.g. "1.0.0"
  std::string libraryVersion;  // of the loaded TavoCalcAPI library
  std::vector<InputFile> inputs;
  int ruleEdition = -1;  // index; -1 until the model is known
  std::string date;      // UTC, ISO 8601, e.g. "2026-12-18T22:40:05Z"

  // The lines a text report prints, e.g. "tavo-calc 1.0.0, TavoCalcAPI
  // 1.0.0, 2026-12-18T22:40:05Z", "input ship.json SHA-256 ab12...",
  // "rule edition Jul.01.2021 (6 load cases)".
  std::vector<std::string> Lines() const;
};

// The library's version as the loaded library reports it.
std::string LibraryVersion();

// The current time, UTC, in ISO 8601; SOURCE_DATE_EPOCH (seconds since
// 1970) stands for the current time when it is set, for reproducible reports.
std::string UtcDate();

// A provenance of a run of tool over the inputs, dated now.
Provenance MakeProvenance(const std::string& tool, const std::string& toolVersion,
                          std::vector<InputFile> inputs);

// The whole content of a file as bytes; an InputError when it cannot be read.
std::string ReadFileBytes(const std::string& path);

}  // namespace tavo_calc
