#pragma once

// What the code under test prints on standard output or standard error,
// kept from the test's log and readable by the test. The data layer traces
// every configuration pair and names unreadable files there, so most tests
// that load anything go through this.

#include <cstdio>
#include <string>

// Sends everything written to |stream| (stdout or stderr), by any means,
// to a temporary file while the object lives. The stream is given back
// when the object goes even if an assertion returned early. If the test
// failed meanwhile, what was captured is also written to the stream when
// it is given back: GoogleTest prints its failure messages on standard
// output, and they would be lost otherwise.
class CapturedOutput
{
public:
    explicit CapturedOutput(std::FILE* stream = stdout);
    ~CapturedOutput();
    CapturedOutput(const CapturedOutput&) = delete;
    CapturedOutput& operator=(const CapturedOutput&) = delete;

    // Gives the stream back and returns what was written to it meanwhile.
    // Later calls return an empty text.
    std::string Finish();

private:
    std::FILE* m_stream;
    std::FILE* m_file = nullptr;
    int m_saved = -1;
    bool m_failedBefore;
};
