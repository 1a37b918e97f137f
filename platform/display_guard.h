#pragma once

// Starting Qt where there may be no display. Qt ends the process with an
// abort when no platform plugin can start (no DISPLAY, a display that does
// not answer, no Wayland compositor); a program started from a terminal
// without one should say so in one line and end normally instead.

#include <memory>

class QApplication;

// Creates the QApplication. When Qt cannot open a display, writes
// "<program>: cannot open a display (<reason>)" to standard error and ends
// the process with status 1. Standard error is held back meanwhile, as that
// line says it all: what Qt's platform plugins and the libraries under them
// print is dropped then, and written out once Qt has started. SIGPIPE is
// ignored from then on, so that losing the display later ends the process
// the same way whichever side notices first.
std::unique_ptr<QApplication> StartQtOrExit(int& argc, char** argv, const char* program);
