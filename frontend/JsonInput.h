// Parsing the JSON text of a description file strictly: a number too large
// for a double and a key given twice in one object are errors, named by
// line and column or by their place in the file.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace tavo_calc {

// The JSON value of text; an InputError (without the file's name) for text
// that is not valid JSON, a number out of the range of a double, or a key
// given twice in one object.
nlohmann::json ParseJson(const std::string& text);

}  // namespace tavo_calc
