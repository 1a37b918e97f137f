#pragma once

// Receives progress while a dictionary file is read: the percentage of the
// file consumed so far (a rising multiple of 5, possibly above 100). The
// window's list fill uses the same callback to count thousands of words.
// A report of exactly 100 means the work is done.
typedef void (*ProgressCallback)(int value);
