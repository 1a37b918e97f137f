#pragma once

// One row of a table-driven test: what goes in, what must come out, and a
// label that names the row in a failure (pass it to SCOPED_TRACE).
template <typename Input, typename Expected>
struct TableCase
{
    const char* label;
    Input input;
    Expected expected;
};
