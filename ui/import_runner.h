#pragma once

// Importing the dictionaries found on the system, as vordana-import does, in
// a process of its own that reports through a pipe. So the window goes on
// taking input meanwhile and the person can stop the import; the memory an
// import takes is the system's again once it ends; and however it ends (the
// person stops it, the window program gets SIGINT, SIGTERM or SIGHUP, or
// is killed), the importing process removes the files it was writing, as
// vordana-import does, and nothing is left but the pairs already complete.

#include "system_dictionaries.h"

#include <sys/types.h>

#include <cstddef>
#include <exception>
#include <string>
#include <vector>

struct CImportOutcome
{
    // The configuration of each pair written, in the order of the imports.
    std::vector<std::string> configs;
    // One line for each import that failed, naming the dictionary and what
    // went wrong in words.
    std::vector<std::string> failures;
    // What the person may want to do for a pair imported: the font to
    // install for its script, naming the dictionary.
    std::vector<std::string> notes;
    // The person stopped the import before its end.
    bool stopped = false;
};

class CImportRunner
{
public:
    CImportRunner() = default;
    // Stops a run still going.
    ~CImportRunner();
    CImportRunner(const CImportRunner&) = delete;
    CImportRunner& operator=(const CImportRunner&) = delete;

    // Starts importing |dictionaries| into |dataHome|/vordana/, one after
    // the other. False when no process could be started; Outcome() then
    // says so.
    bool Start(const std::vector<CSystemDictionary>& dictionaries, const std::string& dataHome);

    // The pipe's end the process reports on: readable when it has said
    // more or has ended; -1 when nothing runs.
    int Descriptor() const { return m_pipe; }

    // Takes in what the process has said, without waiting. False once it
    // has ended (and been waited for): Outcome() is then final.
    bool TakeReports();

    // The dictionary being imported (an index into those given to Start),
    // and the share of the whole run done, in percent (0 to 99).
    std::size_t Current() const { return m_current; }
    int Percent() const { return m_percent; }

    // Stops the import: the process is ended by SIGTERM, removes what it
    // was writing, and is waited for. The pairs it had finished stay in
    // Outcome(), which says it was stopped.
    void Stop();

    bool Running() const { return m_process > 0; }
    const CImportOutcome& Outcome() const { return m_outcome; }

private:
    void TakeLine(const std::string& line);
    // Waits for the process and tells what it ended of, when that was not
    // the run's end.
    void Reap(bool stopped);

    std::vector<std::string> m_names;
    pid_t m_process = -1;
    int m_pipe = -1;
    std::string m_pending; // a line not yet whole
    std::size_t m_current = 0;
    bool m_currentDone = false;
    int m_percent = 0;
    CImportOutcome m_outcome;
};

// The words a failure of |name|'s import is told in, from what the import
// threw: the importer's own errors name the file and the fault; anything
// else is a fault of the importer itself and is told as such, never in
// the words of a library's exception (basic_string_view::substr ...).
std::string DescribeImportFailure(const std::string& name, const std::exception& error);
