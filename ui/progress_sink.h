#pragma once

// Where every progress report goes: loading a dictionary file reports the
// percentage read, filling the word list the thousands of words listed. The
// first report opens the progress window, each one moves its bar, and a
// report of exactly 100 closes it. At most one progress window exists.
void ProgressSink(int value);

// Whether the progress window is open now, for tests.
bool ProgressWindowOpen();

// Lets a test see every report as well; null to stop. The program never
// sets one.
void ObserveProgressReports(void (*observer)(int value));
