#pragma once

#include <signal.h>

// What an import has made on disk and takes back when it fails: its
// temporary files and the folders it created. The output files register
// them here while they exist; a program that calls RemoveOutputOnSignals
// has a SIGINT, SIGTERM or SIGHUP remove them too, before the process ends
// by that signal, so that an interrupted import leaves nothing behind.
//
// Paths are registered by pointer and must stay valid until they are
// unregistered. A handful of slots is enough for one import's files; the
// handler uses only what is safe in a signal handler.

// Installs the handlers. Call once at start.
void RemoveOutputOnSignals();

// Registers a temporary file, or folders created one inside the other:
// |deepest| and its parents, |levels| of them in all, however many.
// Returns the slot, or -1 when all are taken (the paths are then not
// removed on a signal).
int RegisterTemporaryFile(const char* path);
int RegisterCreatedFolders(const char* deepest, int levels);

// Forgets what |slot| held.
void UnregisterTemporaryFile(int slot);
void UnregisterCreatedFolders(int slot);

// Holds the signals off while it lives, so that a commit in progress is
// finished or undone by the program itself rather than cut short.
class CSignalsHeld
{
public:
    CSignalsHeld();
    ~CSignalsHeld();
    CSignalsHeld(const CSignalsHeld&) = delete;
    CSignalsHeld& operator=(const CSignalsHeld&) = delete;

private:
    sigset_t m_previous;
};

// Marks a file or folder being made and registered: while one is, a
// signal's handler (on another thread) waits for it to be registered, and
// once the handler has begun, no thread makes another; so that nothing made
// on another thread at the moment of a signal is left behind. The signals
// are held on the making thread meanwhile.
class CMakingOutput
{
public:
    CMakingOutput();
    ~CMakingOutput();
    CMakingOutput(const CMakingOutput&) = delete;
    CMakingOutput& operator=(const CMakingOutput&) = delete;

private:
    CSignalsHeld m_held;
};
