#pragma once

#include "file_writer.h"

#include <memory>
#include <string>
#include <vector>

// The files of one import, written so that a failed or interrupted import
// leaves nothing behind and an existing file is replaced only when asked:
// each file goes to a hidden temporary file in its final folder first, and
// only Commit renames them all into place, in the order they were begun,
// each rename on the disk before the next. Without Commit, the destructor
// removes the temporary files and every folder this object created; with
// RemoveOutputOnSignals (interrupt_cleanup.h) a signal does the same. A
// kill that no handler sees (SIGKILL, a power cut) can stop a commit
// between any two renames: the caller begins the files that the others
// name last (direction_names.h says how a pair stays whole so).
class COutputFiles
{
public:
    explicit COutputFiles(bool force) : m_force(force) {}
    ~COutputFiles();
    COutputFiles(const COutputFiles&) = delete;
    COutputFiles& operator=(const COutputFiles&) = delete;

    // Throws CImportError when |path| exists and replacing was not asked
    // for, or is a folder. Call for every file before writing any.
    void CheckTarget(const std::string& path) const;

    // Creates the folder |path| and any missing parents.
    void CreateFolders(const std::string& path);

    // Takes the folder |path| for this import alone until this object goes:
    // another import writing there at the same time fails here, rather
    // than both leaving a pair mixed from the two.
    void Lock(const std::string& path);

    // A temporary file that becomes |path| on Commit, open for writing. The
    // caller closes it (CFileWriter::Close) before Commit.
    std::unique_ptr<CFileWriter> Begin(const std::string& path);

    // Removes |path| once every file is in place: a file the new ones
    // replace under another name.
    void RemoveOnCommit(const std::string& path);

    // Moves every file into place, all or none: when one cannot be, those
    // already moved are taken back, the last first (a replaced file is put
    // back), and CImportError is thrown. Then removes the files given to
    // RemoveOnCommit.
    void Commit();

private:
    struct CPending
    {
        std::string temporary;
        std::string target;
        int slot = -1;
        // A link to the file the target replaces, while committing.
        std::string backup;
    };
    struct CFolder
    {
        std::string path;
        // The deepest of a run of folders made one inside the other holds
        // the run's slot for signals; the others hold none.
        int slot = -1;
    };

    void Forget(CPending& pending);

    bool m_force;
    bool m_committed = false;
    int m_lock = -1;
    std::vector<std::string> m_removedOnCommit;
    // Owned one by one, so that the paths registered for signals stay put.
    std::vector<std::unique_ptr<CPending>> m_files;
    std::vector<std::unique_ptr<CFolder>> m_createdFolders;
};

// |path| made absolute against the working directory and free of "." and
// ".." steps and of a slash at the end; the folders on it need not exist.
std::string AbsolutePath(const std::string& path);

// For tests only: |hook| is called before each step of a commit (a link,
// a rename, a sync, a removal) with its number, from 0, so that a test can
// end the process at any of them. Null, as in every normal run, for none.
void SetCommitStepHook(void (*hook)(int step));

// For tests only: |hook| is called each time a temporary file or a folder
// has been made, before it is registered for removal on a signal, with its
// number, from 0. Null, as in every normal run, for none.
void SetMadeHook(void (*hook)(int made));
