/*
 * Writes each file under a temporary name and renames it at the end. CheckTarget and CreateFolders
 * prepare the place, Begin opens and records a file, Finish flushes and closes it, and Commit
 * renames them all. The destructor undoes the work from the lists of files and folders unless
 * Commit has set m_committed.
 */
#include "output_folder.h"

#include "import_error.h"
#include "text_pieces.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// "a/b" gives "a", "/b" gives "/", and a bare "b" gives ".", so the result can always be followed
// by a slash and a name.
std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

// Works on the text of the path alone; symbolic links are not resolved.
std::string AbsolutePath(const std::string& path)
{
    return std::filesystem::absolute(path).lexically_normal().string();
}

COutputFiles::~COutputFiles()
{
    if (m_committed)
        return;
    // The files go before the folders because rmdir removes only empty folders. The folders go in
    // reverse order, so that a child is removed before its parent.
    for (const CPending& pending : m_files) {
        if (pending.file)
            std::fclose(pending.file);
        ::unlink(pending.temporary.c_str());
    }
    for (auto folder = m_createdFolders.rbegin(); folder != m_createdFolders.rend(); ++folder)
        ::rmdir(folder->c_str());
}

void COutputFiles::CheckTarget(const std::string& path) const
{
    struct stat status;
    // lstat does not follow links, so a symbolic link counts as an existing file even if it points
    // nowhere.
    if (::lstat(path.c_str(), &status) != 0)
        return;
    if (S_ISDIR(status.st_mode))
        throw CImportError(path, "is a folder; cannot write a file there");
    if (!m_force)
        throw CImportError(path, "already exists; use --force to replace it");
}

void COutputFiles::CreateFolders(const std::string& path)
{
    std::string absolute = AbsolutePath(path);
    // A trailing slash would make FolderOf return the same folder again, and it would be listed
    // twice.
    while (absolute.size() > 1 && absolute.back() == '/')
        absolute.pop_back();
    // Walks up to the nearest existing folder, then creates downwards. For "/a/b/c" where only
    // "/a" exists, the list is "/a/b/c", "/a/b", and "/a/b" is made first.
    std::vector<std::string> missing;
    for (std::string folder = absolute; folder.size() > 1; folder = FolderOf(folder)) {
        struct stat status;
        // stat follows links, so a link to a folder serves as a folder.
        if (::stat(folder.c_str(), &status) == 0) {
            if (!S_ISDIR(status.st_mode))
                throw CImportError(folder, "is not a folder");
            break;
        }
        missing.push_back(folder);
    }
    for (auto folder = missing.rbegin(); folder != missing.rend(); ++folder) {
        if (::mkdir(folder->c_str(), 0777) != 0 && errno != EEXIST)
            throw CImportError(*folder, "cannot create the folder: " + ErrnoText());
        m_createdFolders.push_back(*folder);
    }
}

std::FILE* COutputFiles::Begin(const std::string& path)
{
    // The temporary file lies beside its target so that the rename stays within one file system.
    // "out/x" becomes "out/.x." and six characters that mkstemp fills in.
    std::string pattern = FolderOf(path) + "/." + NameOf(path) + ".XXXXXX";
    const int descriptor = ::mkstemp(pattern.data());
    if (descriptor < 0)
        throw CImportError(path, "cannot create a temporary file beside it: " + ErrnoText());
    // mkstemp makes the file private; the result should be as readable as
    // any file the user creates.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(descriptor, 0666 & ~mask);
    std::FILE* file = ::fdopen(descriptor, "wb");
    if (!file) {
        ::close(descriptor);
        ::unlink(pattern.c_str());
        throw CImportError(path, "cannot write: " + ErrnoText());
    }
    // From here on the destructor closes and removes the file if the import fails.
    m_files.push_back(CPending{pattern, path, file});
    return file;
}

void COutputFiles::Finish(std::FILE* file)
{
    for (CPending& pending : m_files) {
        if (pending.file != file)
            continue;
        // An earlier failed write shows only in the stream's error flag, so it is checked besides
        // the flush. The fsync gets the data to disk before Commit gives the file its final name.
        const bool failed = std::ferror(file) != 0;
        const bool flushed = std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
        // Kept now because fclose may change errno.
        const int error = errno;
        const bool closed = std::fclose(file) == 0;
        // Cleared before the throw, since the stream is gone after fclose even on failure and the
        // destructor must not close it again.
        pending.file = nullptr;
        if (failed || !flushed || !closed)
            throw CImportError(pending.target, std::string("cannot write: ") + std::strerror(error ? error : EIO));
        return;
    }
}

// Every file must have gone through Finish first: nothing is closed here, and after a commit the
// destructor does nothing.
void COutputFiles::Commit()
{
    for (const CPending& pending : m_files) {
        // Without --force the rename itself refuses to replace a file that
        // appeared since CheckTarget.
        if (::renameat2(AT_FDCWD, pending.temporary.c_str(), AT_FDCWD, pending.target.c_str(),
                        m_force ? 0 : RENAME_NOREPLACE) != 0) {
            if (errno == EEXIST)
                throw CImportError(pending.target, "already exists; use --force to replace it");
            throw CImportError(pending.target, "cannot move the finished file into place: " + ErrnoText());
        }
    }
    m_committed = true;
}
