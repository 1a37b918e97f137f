/*
 * Runs CTextReader over small files written into a temporary folder and compares the pieces, size
 * and failure state it reports. ReadAllPieces drives most tests: it opens the file, reads until a
 * piece of length zero, and only then asks whether reading failed, because zero alone doesn't tell
 * the end of the file from an error. The remaining tests call Open directly to see which paths it
 * takes.
 */
#include "text_reader.h"

#include "test_files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> ReadAllPieces(const std::string& path, std::size_t capacity, bool* failed = nullptr)
{
    CTextReader reader;
    EXPECT_TRUE(reader.Open(path.c_str()));
    std::vector<char> buffer(capacity);
    std::vector<std::string> pieces;
    std::size_t length;
    while ((length = reader.ReadPiece(buffer.data(), capacity)) > 0) {
        // The reader puts a NUL after the piece, so a piece holds at most capacity - 1 characters:
        // with capacity 4, "abcdefg\n" comes as "abc", "def", "g\n".
        EXPECT_EQ('\0', buffer[length]);
        pieces.emplace_back(buffer.data(), length);
    }
    if (failed)
        *failed = reader.Failed();
    return pieces;
}

struct PieceCase
{
    const char* label;
    std::string content;
    std::size_t capacity;
    std::vector<std::string> pieces;
};

TEST(TextReader, CutsPiecesAndTranslatesLineEnds)
{
    const PieceCase cases[] = {
        {"lf lines", "a\nbc\n", 16, {"a\n", "bc\n"}},
        {"crlf lines", "a\r\nbc\r\n", 16, {"a\n", "bc\n"}},
        {"no final line feed", "a\nbc", 16, {"a\n", "bc"}},
        {"lone cr stays", "a\rb\n", 16, {"a\rb\n"}},
        {"cr at end of file", "ab\r", 16, {"ab\r"}},
        {"cr cr lf", "a\r\r\nb", 16, {"a\r\n", "b"}},
        {"long line in pieces", "abcdefg\n", 4, {"abc", "def", "g\n"}},
        {"line feed alone after full piece", "abc\n", 4, {"abc", "\n"}},
        // The translated line end counts as one character of the piece.
        {"crlf fits as one", "ab\r\nc", 4, {"ab\n", "c"}},
        {"nul bytes kept", std::string("a\0b\nc", 5), 16, {std::string("a\0b\n", 4), "c"}},
        {"empty file", "", 16, {}},
        {"empty lines", "\n\r\n\n", 16, {"\n", "\n", "\n"}},
    };
    TempDir dir;
    for (const PieceCase& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.pieces, ReadAllPieces(dir.Write("f", c.content), c.capacity));
    }
}

TEST(TextReader, CarriageReturnAtBlockBoundaryStillPairsWithLineFeed)
{
    // The reader fills a block of 64 KiB at a time; put the pair across the
    // boundary.
    TempDir dir;
    const std::size_t block = 64 * 1024;
    // 65535 letters fill offsets 0 to 65534, so the carriage return is the last byte of the first
    // block and the line feed the first byte of the second.
    std::string content(block - 1, 'x');
    content += "\r\ny\r\n";
    // The first line is 65536 characters after translation, so the buffer must exceed one block
    // for it to arrive as one piece.
    std::vector<std::string> pieces = ReadAllPieces(dir.Write("f", content), block + 16);
    ASSERT_EQ(2u, pieces.size());
    EXPECT_EQ(std::string(block - 1, 'x') + "\n", pieces[0]);
    EXPECT_EQ("y\n", pieces[1]);
}

TEST(TextReader, MeasuresSize)
{
    TempDir dir;
    CTextReader reader;
    ASSERT_TRUE(reader.Open(dir.Write("f", "abc\r\n").c_str()));
    // The size counts the bytes in the file, carriage return included, not the four characters
    // that reading would give.
    EXPECT_EQ(5, reader.Size());
}

TEST(TextReader, RefusesWhatIsNotAReadableRegularFile)
{
    TempDir dir;
    const std::string fifo = dir.PathOf("fifo");
    // Nothing ever writes to this pipe, so an Open that waited for a writer would hang the test
    // here.
    ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
    const std::string dangling = dir.PathOf("dangling");
    ASSERT_EQ(0, symlink(dir.PathOf("nowhere").c_str(), dangling.c_str()));

    const std::string refused[] = {dir.Path(), fifo, dangling, dir.PathOf("missing"), "/dev/null", ""};
    for (const std::string& path : refused) {
        SCOPED_TRACE(path);
        CTextReader reader;
        EXPECT_FALSE(reader.Open(path.c_str()));
    }
    CTextReader reader;
    EXPECT_FALSE(reader.Open(nullptr));
}

TEST(TextReader, FollowsLinksToRegularFiles)
{
    TempDir dir;
    const std::string target = dir.Write("target", "x\n");
    const std::string link = dir.PathOf("link");
    ASSERT_EQ(0, symlink(target.c_str(), link.c_str()));
    EXPECT_EQ(std::vector<std::string>{"x\n"}, ReadAllPieces(link, 16));
}

TEST(TextReader, ReportsAReadError)
{
    // The process's own memory file is a regular file whose first page is
    // never mapped, so reading it fails rather than ending.
    bool failed = false;
    std::vector<std::string> pieces = ReadAllPieces("/proc/self/mem", 64, &failed);
    EXPECT_TRUE(failed);
    EXPECT_TRUE(pieces.empty());
}

} // namespace
