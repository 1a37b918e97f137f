#pragma once

#include <cstdio>
#include <string>
#include <vector>

// The files of one import, written so that a failed or interrupted import
// leaves nothing behind and an existing file is replaced only when asked:
// each file goes to a hidden temporary file in its final folder first, and
// only Commit renames them all into place. Without Commit, the destructor
// removes the temporary files and every folder this object created.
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

    // A temporary file that becomes |path| on Commit, open for writing.
    std::FILE* Begin(const std::string& path);

    // Closes a file from Begin; throws when anything failed to be written.
    void Finish(std::FILE* file);

    // Moves every finished file into place.
    void Commit();

private:
    struct CPending
    {
        std::string temporary;
        std::string target;
        std::FILE* file;
    };

    bool m_force;
    bool m_committed = false;
    std::vector<CPending> m_files;
    std::vector<std::string> m_createdFolders;
};

// |path| made absolute against the working directory and free of "." and
// ".." steps; the folders on it need not exist.
std::string AbsolutePath(const std::string& path);
