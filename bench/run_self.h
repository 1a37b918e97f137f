#pragma once

#include <string>
#include <vector>

// Runs this very program again with |arguments| and collects what it writes
// to standard output. True when it ran and ended with status 0.
bool RunSelf(const std::vector<std::string>& arguments, std::string* output);
