#pragma once

#include <cstddef>
#include <cstdio>

// Reads a file as text, one piece at a time, the way a line-reading call
// with a fixed buffer does: a piece ends after the first line feed or when
// the buffer is full, and a longer physical line arrives as several pieces.
// Line ends are translated before a piece is cut: a carriage return directly
// followed by a line feed becomes a single line feed; a lone carriage return
// stays an ordinary byte. So piece lengths and progress counts do not depend
// on the file's line-end convention.
class CTextReader
{
public:
    CTextReader();
    ~CTextReader();
    CTextReader(const CTextReader&) = delete;
    CTextReader& operator=(const CTextReader&) = delete;

    // Opens |path| for reading. Fails for anything that is not a regular file
    // once links are followed (a directory, FIFO or device would either
    // "open" and yield nothing or block), and for files that cannot be opened.
    bool Open(const char* path);

    // The file's length in bytes, measured by seeking when it was opened;
    // -1 when it could not be measured.
    long long Size() const { return m_size; }

    // Stores the next piece in |buffer| of |capacity| bytes (at least 2),
    // terminator included, and returns the number of characters stored. The
    // piece may hold NUL bytes. Returns 0 at the end of the file or after a
    // read error; Failed() tells the two apart.
    std::size_t ReadPiece(char* buffer, std::size_t capacity);

    // True once reading has failed for a reason other than the end of file.
    bool Failed() const { return m_failed; }

    // For a reader that scans the bytes where they lie instead of taking
    // pieces: reads on until at least |wanted| unread bytes (at most the
    // block's size), or all that are left, follow Window(), and returns how
    // many do; 0 at the end of the file. After a read error, what was read
    // before it is handed out and then 0, as by ReadPiece. The bytes
    // are as in the file, line ends untranslated, and a NUL follows them.
    std::size_t Fill(std::size_t wanted);
    char* Window() { return m_block + m_begin; }
    // Marks |count| bytes of the window as read. REQUIRES: |count| is at
    // most what Fill returned.
    void Consume(std::size_t count) { m_begin += count; }
    // The number of the window's bytes before its first NUL (all of them
    // when it holds none), found with one scan of the block for all the
    // calls until the next NUL or refill.
    std::size_t BytesBeforeNul();

private:
    // Keeps the unread bytes, moves them to the front of the block and reads
    // more after them. True when at least one new byte arrived.
    bool Refill();

    std::FILE* m_file;
    char* m_block;
    std::size_t m_begin;
    std::size_t m_end;
    long long m_size;
    bool m_failed;
    bool m_atEnd;
    // The block offset of the first NUL at or after m_begin, or m_end; valid
    // while m_nulKnown.
    std::size_t m_nul;
    bool m_nulKnown;
};
