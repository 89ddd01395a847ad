// The example ship compiled into the program for `tavo-calc demo`.
#pragma once

namespace tavo_calc {

// The description file's text and the name of the example it was taken from.
const char* DemoShipText();
const char* DemoShipSource();

}  // namespace tavo_calc
