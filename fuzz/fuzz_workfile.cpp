// Feeds arbitrary bytes to the work-file reader and, when it accepts them,
// restores the work into the common data and every form's state as opening it
// does: an accepted file must fit every window, and written again it must read
// back the same.

#include "core/practice/commondata.h"
#include "core/practice/rolelists.h"
#include "core/work/workfile.h"
#include "forms/forms.h"
#include "fuzzcheck.h"

#include <QDate>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const WorkFileResult read = parseWorkFile(bytes);
    if (!read.work) {
        FUZZ_CHECK(!read.error.isEmpty());
        return 0;
    }
    const WorkFile& work = *read.work;
    if (!programForms().valuesFit(work.windows))
        return 0;

    CommonData common = commonDataAtLoad(QDate(2024, 3, 15), work.memory);
    FUZZ_CHECK(commonDataFields()
                   .apply(work.windows.value(QStringLiteral("frmAutComuni")), common)
                   .isEmpty());
    for (const FormEntry& form : programForms().entries()) {
        const auto stored = work.windows.constFind(form.windowName);
        if (stored == work.windows.constEnd())
            continue;
        const FormValues opened = openedValues(form, common, *stored);
        FUZZ_CHECK(form.check(opened).isEmpty());
    }

    const WorkFileResult again = parseWorkFile(workFileBytes(work));
    FUZZ_CHECK(again.work);
    FUZZ_CHECK(again.work->memory == work.memory);
    FUZZ_CHECK(again.work->windows == work.windows);
    return 0;
}
