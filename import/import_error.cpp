/*
 * Turns a file name, an optional position and a fault into the single line that what() returns,
 * while CImportError keeps the three apart for its accessors.
 */
#include "import_error.h"

namespace {

std::string Joined(const std::string& file, CFilePosition position, const std::string& fault)
{
    switch (position.kind) {
    case CFilePosition::Kind::Line:
        return file + ":" + std::to_string(position.value) + ": " + fault;
    case CFilePosition::Kind::Byte:
        return file + ": byte " + std::to_string(position.value) + ": " + fault;
    case CFilePosition::Kind::None:
        break;
    }
    return file + ": " + fault;
}

} // namespace

// The empty braces make a position of Kind::None, so the message has no number.
CImportError::CImportError(const std::string& file, const std::string& fault) : CImportError(file, {}, fault)
{
}

CImportError::CImportError(const std::string& file, CFilePosition position, const std::string& fault)
    : std::runtime_error(Joined(file, position, fault)), m_file(file), m_position(position), m_fault(fault)
{
}
