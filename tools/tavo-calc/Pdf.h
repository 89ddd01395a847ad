// Printing the HTML report to PDF through a headless Chromium.
#pragma once

#include <string>

namespace tavo_calc {

// The Chromium to print with: TAVO_CHROMIUM when set, else the first of
// chromium and chromium-browser on PATH; empty when there is none.
std::string FindChromium();

// Prints the page html (a whole HTML document) to the PDF file path (its
// print style sheet decides the paper: A4 landscape). An OutputError says
// why when there is no Chromium or printing fails; nothing is written then.
void PrintToPdf(const std::string& html, const std::string& path);

}  // namespace tavo_calc
