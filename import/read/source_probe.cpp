/*
 * Opens a source argument at most once, reads up to 64 KiB of it, and keeps either the opened text
 * or the reason it was refused. Text() does the work on its first call, and later calls return the
 * same object or null. Refusal() runs Text() first, so it has a message even when nothing asked
 * for the text before.
 */
#include "source_probe.h"

#include "text_pieces.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Enough lines of any text dictionary to tell its kind.
const std::size_t kHeadSize = 1 << 16;

} // namespace

CSourceProbe::CSourceProbe(const std::string& argument, const std::string& dictdFolder)
    : m_argument(argument), m_dictdFolder(dictdFolder)
{
}

bool CSourceProbe::IsRegularFile(const std::string& path)
{
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::shared_ptr<COpenedText> CSourceProbe::Text()
{
    if (m_opened)
        return m_text;
    // Set before the first check, so that a failed attempt is final too and the argument is not
    // opened a second time.
    m_opened = true;
    struct stat status;
    if (::stat(m_argument.c_str(), &status) != 0) {
        if (errno != ENOENT)
            m_failure = ErrnoText(errno);
        else if (m_argument.find('/') == std::string::npos)
            m_failure = "no such file, and no dictd database of that name in " + m_dictdFolder;
        else
            m_failure = "no such file";
        return nullptr;
    }
    if (S_ISDIR(status.st_mode)) {
        m_failure = "is a folder, not a dictionary of any known kind";
        return nullptr;
    }
    // One open for recognising and reading: a pipe or a terminal gives its
    // bytes only once.
    auto text = std::make_shared<COpenedText>();
    text->path = m_argument;
    text->descriptor = ::open(m_argument.c_str(), O_RDONLY | O_CLOEXEC);
    if (text->descriptor < 0) {
        m_failure = ErrnoText(errno);
        return nullptr;
    }
    text->head.resize(kHeadSize);
    std::size_t got = 0;
    // One read may return less than asked for, as pipes do, so this goes on until the head is full
    // or the input ends. Here ended is set only when the input stops before 64 KiB.
    while (got < kHeadSize) {
        const ssize_t n = ::read(text->descriptor, text->head.data() + got, kHeadSize - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            m_failure = "read error: " + ErrnoText(errno);
            return nullptr;
        }
        if (n == 0) {
            text->ended = true;
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    text->head.resize(got);
    if (got == 0) {
        m_failure = "empty file: not a dictionary of any known kind";
        return nullptr;
    }
    // Text dictionaries hold no zero bytes; binary files often hold tabs.
    if (text->head.find('\0') != std::string::npos) {
        m_failure = "binary data, not a dictionary of any known kind";
        return nullptr;
    }
    // Set although the text opened well: Refusal() reports it when no format claims the argument.
    m_failure = "not a dictionary of any known kind (dictd, StarDict, tab-separated or Ding)";
    m_text = std::move(text);
    return m_text;
}

std::string CSourceProbe::Refusal()
{
    Text();
    return m_failure;
}
