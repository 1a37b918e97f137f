// A reader that reaches into the writer, which the check must name.
#include "notation/key_notation.h"
#include "write/file_writer.h"
