#pragma once

// Tests that limit the address space or count the heap skip themselves under
// AddressSanitizer, whose allocator does neither as they expect.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif

#include <string>

// The whole content of |path|, byte for byte; empty when it cannot be read.
std::string ReadFile(const std::string& path);

// A fresh folder under the system's temporary folder, removed with all its
// contents when the object goes.
class TempDir
{
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return m_path; }

    // Writes |content| byte for byte to |name| inside the folder and returns
    // the file's full path.
    std::string Write(const std::string& name, const std::string& content) const;

    // The full path of |name| inside the folder, whether it exists or not.
    std::string PathOf(const std::string& name) const;

private:
    std::string m_path;
};

// A fresh folder that is the working directory while the object lives; the
// previous one is restored afterwards.
class WorkingFolder : public TempDir
{
public:
    WorkingFolder();
    ~WorkingFolder();

private:
    std::string m_previous;
};
