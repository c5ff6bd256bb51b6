// Feeds arbitrary bytes to the work-file reader and, when it accepts them,
// restores the work into the common data and every form's state as opening it
// does: an accepted file must fit every window, written again it must read
// back the same, and what the program would save once it is open must open
// again.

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
    // What the program saves once the work is open: the memory and every
    // window's values as the windows took them.
    WorkFile opened;
    opened.memory = work.memory;
    opened.windows.insert(QStringLiteral("frmAutComuni"), commonDataFields().toValues(common));
    for (const FormEntry& form : programForms().entries()) {
        const auto stored = work.windows.constFind(form.windowName);
        if (stored == work.windows.constEnd())
            continue;
        const FormValues values = openedValues(form, common, *stored);
        FUZZ_CHECK(form.check(values).isEmpty());
        opened.windows.insert(form.windowName, values);
    }

    const WorkFileResult again = parseWorkFile(workFileBytes(work));
    FUZZ_CHECK(again.work);
    FUZZ_CHECK(again.work->memory == work.memory);
    FUZZ_CHECK(again.work->windows == work.windows);
    FUZZ_CHECK(again.work->practice == work.practice);

    // Whatever the program saves, it opens again, unchanged.
    const WorkFileResult reopened = parseWorkFile(workFileBytes(opened));
    FUZZ_CHECK(reopened.work);
    FUZZ_CHECK(reopened.work->memory == opened.memory);
    FUZZ_CHECK(reopened.work->windows == opened.windows);
    return 0;
}
