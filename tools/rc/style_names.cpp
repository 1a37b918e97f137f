// The names a script may use for the platform's styles and standard ids.
// The values come from the platform headers themselves, so that the program
// and its compiled resources cannot disagree about a bit.

#include "rc_compiler.h"

#include "win_styles.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace vordana_rc {

namespace {

struct NamedConstant
{
    std::string_view name;
    std::int64_t value;
};

// The platform's own lists: a style or id added there is known here too.
#define VORDANA_RC_NAME(constant, value) NamedConstant{#constant, static_cast<std::int64_t>(constant)},
const NamedConstant kConstants[] = {VORDANA_STYLES(VORDANA_RC_NAME) VORDANA_DIALOG_IDS(VORDANA_RC_NAME)};
#undef VORDANA_RC_NAME

} // namespace

bool LookUpPlatformConstant(const std::string& name, std::int64_t& value)
{
    const auto found = std::find_if(std::begin(kConstants), std::end(kConstants),
                                    [&](const NamedConstant& c) { return c.name == name; });
    if (found == std::end(kConstants))
        return false;
    value = found->value;
    return true;
}

} // namespace vordana_rc
