/*
 * Lists the known source formats in a null-ended table and runs the reader of the one a plan
 * names. Import errors, usage errors and lack of memory leave ReadSource unchanged; other standard
 * exceptions become an import error that carries the plan's path.
 */
#include "source_format.h"

#include "dictd_reader.h"
#include "ding_reader.h"
#include "import_error.h"
#include "stardict_reader.h"
#include "tsv_reader.h"

#include <new>

const CSourceFormat* const* SourceFormats()
{
    static const CSourceFormat* const kFormats[] = {&kDictdFormat, &kStarDictFormat, &kDingFormat, &kTabSeparatedFormat,
                                                    nullptr};
    return kFormats;
}

CSourceInfo ReadSource(const CSourcePlan& plan, CReadContext& context)
{
    try {
        return plan.format->read(plan, context);
    } catch (const CImportError&) {
        throw;
    } catch (const CUsageError&) {
        throw;
    } catch (const std::bad_alloc&) {
        // bad_alloc derives from std::exception, so this handler has to come before the one that
        // rewords.
        throw;
    } catch (const std::exception&) {
        throw CImportError(plan.path, "cannot be read: vordana-import failed on something in it that it does not "
                                      "handle, a fault of the program; please report it with this " +
                                          std::string(plan.format->name) + " source");
    }
}
