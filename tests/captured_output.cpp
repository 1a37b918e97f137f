/*
 * Redirects a stream at the descriptor level: the constructor saves a duplicate of the descriptor
 * and puts a temporary file in its place, and Finish, which the destructor also calls, restores
 * the descriptor and reads the file back.
 */
#include "captured_output.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <iostream>
#include <stdexcept>

CapturedOutput::CapturedOutput(std::FILE* stream)
    : m_stream(stream), m_failedBefore(testing::Test::HasFailure())
{
    // Whatever is buffered belongs to before the capture.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(m_stream);
    m_file = std::tmpfile();
    m_saved = m_file ? dup(fileno(m_stream)) : -1;
    if (m_saved >= 0 && dup2(fileno(m_file), fileno(m_stream)) >= 0)
        return;
    if (m_saved >= 0)
        close(m_saved);
    if (m_file)
        std::fclose(m_file);
    throw std::runtime_error("cannot capture an output stream");
}

CapturedOutput::~CapturedOutput()
{
    Finish();
}

std::string CapturedOutput::Finish()
{
    // m_saved is -1 once the stream is back, so the destructor does nothing after an explicit
    // Finish.
    if (m_saved < 0)
        return {};
    // Text still buffered must reach the file before the descriptor is switched back.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(m_stream);
    dup2(m_saved, fileno(m_stream));
    close(m_saved);
    m_saved = -1;

    std::string text;
    std::rewind(m_file);
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, m_file)) > 0;)
        text.append(buffer, got);
    std::fclose(m_file);
    m_file = nullptr;
    if (!m_failedBefore && testing::Test::HasFailure())
        std::fwrite(text.data(), 1, text.size(), m_stream);
    return text;
}
