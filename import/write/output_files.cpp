#include "output_files.h"

#include "import_error.h"
#include "interrupt_cleanup.h"
#include "text_pieces.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string FolderOf(const std::string& path)
{
    return std::filesystem::path(path).parent_path().string();
}

std::string NameOf(const std::string& path)
{
    return std::filesystem::path(path).filename().string();
}

// A hidden name beside |path| that no other file has yet, made by mkstemp
// from |pattern|; returns its descriptor.
int HiddenFileBeside(const std::string& path, const char* kind, std::string& name)
{
    // For "out/a.bin" and the kind ".", mkstemp gets "out/.a.bin.XXXXXX" and overwrites the six
    // X's in place. |path| must include its folder, as a bare name would give a path at the root.
    name = FolderOf(path) + "/." + NameOf(path) + kind + "XXXXXX";
    return ::mkstemp(name.data());
}

void (*g_commitStepHook)(int) = nullptr;
void (*g_madeHook)(int) = nullptr;
int g_made = 0;

// Calls the test's hook, if any, once a file or folder has been made.
void Made()
{
    if (g_madeHook)
        g_madeHook(g_made++);
}

// Calls the test's hook, if any, with the number of the step at hand.
void Step(int& step)
{
    if (g_commitStepHook)
        g_commitStepHook(step);
    ++step;
}

// Makes what was renamed in |folder| so far reach the disk, so that after
// a power cut too no later rename stands without an earlier one. A file
// system that cannot sync a folder has nothing to wait for.
void SyncFolder(const std::string& folder)
{
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

} // namespace

void SetCommitStepHook(void (*hook)(int step))
{
    g_commitStepHook = hook;
}

void SetMadeHook(void (*hook)(int made))
{
    g_madeHook = hook;
    g_made = 0;
}

std::string AbsolutePath(const std::string& path)
{
    std::string absolute = std::filesystem::absolute(path).lexically_normal().string();
    // With a slash left at the end, parent_path would return the same folder again; "/" alone
    // keeps its slash. From "/home/u", "out/../x/" becomes "/home/u/x".
    while (absolute.size() > 1 && absolute.back() == '/')
        absolute.pop_back();
    return absolute;
}

COutputFiles::~COutputFiles()
{
    if (!m_committed) {
        for (const auto& pending : m_files) {
            ::unlink(pending->temporary.c_str());
            UnregisterTemporaryFile(pending->slot);
        }
        for (auto folder = m_createdFolders.rbegin(); folder != m_createdFolders.rend(); ++folder)
            ::rmdir((*folder)->path.c_str());
    }
    for (const auto& folder : m_createdFolders)
        UnregisterCreatedFolders(folder->slot);
    if (m_lock >= 0)
        ::close(m_lock);
}

void COutputFiles::Forget(CPending& pending)
{
    UnregisterTemporaryFile(pending.slot);
    pending.slot = -1;
}

void COutputFiles::CheckTarget(const std::string& path) const
{
    struct stat status;
    // lstat does not follow links, so a symbolic link at |path| counts as existing even when it
    // points nowhere.
    if (::lstat(path.c_str(), &status) != 0)
        return;
    if (S_ISDIR(status.st_mode))
        throw CImportError(path, "is a folder; cannot write a file there");
    if (!m_force)
        throw CImportError(path, "already exists; use --force to replace it");
}

void COutputFiles::CreateFolders(const std::string& path)
{
    std::vector<std::string> missing;
    for (std::filesystem::path folder = AbsolutePath(path); folder != folder.root_path();
         folder = folder.parent_path()) {
        struct stat status;
        if (::stat(folder.c_str(), &status) == 0) {
            if (!S_ISDIR(status.st_mode))
                throw CImportError(folder.string(), "is not a folder");
            break;
        }
        missing.push_back(folder.string());
    }
    // Each run of folders made one inside the other is one entry for a
    // signal to remove, however deep.
    const CMakingOutput making;
    int run = 0;
    const auto registerRun = [&] {
        if (run > 0)
            m_createdFolders.back()->slot = RegisterCreatedFolders(m_createdFolders.back()->path.c_str(), run);
        run = 0;
    };
    for (auto folder = missing.rbegin(); folder != missing.rend(); ++folder) {
        if (::mkdir(folder->c_str(), 0777) != 0) {
            const int error = errno;
            registerRun();
            if (error == EEXIST)
                continue;
            throw CImportError(*folder, "cannot create the folder: " + ErrnoText(error));
        }
        Made();
        auto created = std::make_unique<CFolder>();
        created->path = *folder;
        m_createdFolders.push_back(std::move(created));
        ++run;
    }
    registerRun();
}

void COutputFiles::Lock(const std::string& path)
{
    m_lock = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_lock < 0)
        throw CImportError(path, "cannot open the folder: " + ErrnoText(errno));
    if (::flock(m_lock, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        // The folder is the other import's now too: leave it be.
        for (const auto& folder : m_createdFolders)
            UnregisterCreatedFolders(folder->slot);
        m_createdFolders.clear();
        if (error == EWOULDBLOCK)
            throw CImportError(path, "another vordana-import is writing into this folder; try again when it is done");
        throw CImportError(path, "cannot lock the folder: " + ErrnoText(error));
    }
}

std::unique_ptr<CFileWriter> COutputFiles::Begin(const std::string& path)
{
    auto pending = std::make_unique<CPending>();
    pending->target = path;
    int descriptor;
    {
        const CMakingOutput making;
        descriptor = HiddenFileBeside(path, ".", pending->temporary);
        if (descriptor >= 0) {
            Made();
            pending->slot = RegisterTemporaryFile(pending->temporary.c_str());
        }
    }
    if (descriptor < 0)
        throw CImportError(path, "cannot create a temporary file beside it: " + ErrnoText(errno));
    // mkstemp makes the file private; the result should be as readable as
    // any file the user creates.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(descriptor, 0666 & ~mask);
    m_files.push_back(std::move(pending));
    return std::make_unique<CFileWriter>(descriptor, path);
}

void COutputFiles::RemoveOnCommit(const std::string& path)
{
    m_removedOnCommit.push_back(path);
}

void COutputFiles::Commit()
{
    const CSignalsHeld held;
    int step = 0;
    // With --force, each file that will be replaced keeps a second name
    // until all are in place, so that a failure can put it back.
    if (m_force) {
        for (const auto& pending : m_files) {
            std::string backup;
            Step(step);
            const int descriptor = HiddenFileBeside(pending->target, ".old.", backup);
            if (descriptor < 0)
                continue;
            ::close(descriptor);
            ::unlink(backup.c_str());
            if (::link(pending->target.c_str(), backup.c_str()) == 0)
                pending->backup = backup;
        }
    }
    std::size_t placed = 0;
    for (; placed < m_files.size(); ++placed) {
        CPending& pending = *m_files[placed];
        // Without --force the rename itself refuses to replace a file that
        // appeared since CheckTarget.
        Step(step);
        if (::renameat2(AT_FDCWD, pending.temporary.c_str(), AT_FDCWD, pending.target.c_str(),
                        m_force ? 0 : RENAME_NOREPLACE) != 0)
            break;
        Forget(pending);
        Step(step);
        SyncFolder(FolderOf(pending.target));
    }
    if (placed == m_files.size()) {
        m_committed = true;
        for (const auto& pending : m_files) {
            if (!pending->backup.empty()) {
                Step(step);
                ::unlink(pending->backup.c_str());
            }
        }
        for (const std::string& path : m_removedOnCommit) {
            Step(step);
            ::unlink(path.c_str());
        }
        return;
    }
    const int error = errno;
    const std::string failed = m_files[placed]->target;
    // Take back what was placed, the last first, so that a file that names
    // others is put back before they go: put a replaced file back, remove a
    // new one.
    for (std::size_t i = m_files.size(); i-- > 0;) {
        CPending& pending = *m_files[i];
        if (i < placed) {
            if (!pending.backup.empty())
                ::rename(pending.backup.c_str(), pending.target.c_str());
            else
                ::unlink(pending.target.c_str());
        } else if (!pending.backup.empty()) {
            ::unlink(pending.backup.c_str());
        }
    }
    if (error == EEXIST)
        throw CImportError(failed, "appeared while the import ran; use --force to replace it");
    throw CImportError(failed, "cannot move the finished file into place: " + ErrnoText(error));
}
