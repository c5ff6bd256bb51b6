// Arbitrary archive bytes on their way into a work: the records of the three
// archives, read as the store reads them, are copied into the practice memory
// as choosing a person does, the common data take them as opening a work
// does, and the work the program would then save must open again unchanged.
// Other programs write these archives: whatever they left in a field, a work
// file holding it is a work file the program opens.

#include "core/archives/records.h"
#include "core/practice/commondata.h"
#include "core/practice/practicememory.h"
#include "core/practice/rolelists.h"
#include "core/program/formfields.h"
#include "core/work/workfile.h"
#include "fuzzcheck.h"

#include <QDate>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    WorkFile work;
    // The bytes are laid over the slots of every archive in turn, one record
    // each, so that one input reaches every field of every layout.
    qsizetype at = 0;
    for (const ArchiveKind kind : AllArchiveKinds) {
        const int length = recordLayout(kind).length;
        for (int slot = 1; slot <= PracticeMemory::slotCount(kind) && at < bytes.size(); ++slot) {
            const QByteArrayView record =
                bytes.sliced(at, qMin<qsizetype>(length, bytes.size() - at));
            at += record.size();
            const ArchiveRecord read = ArchiveRecord::fromBytes(kind, record);
            for (const QString& value : read.values())
                FUZZ_CHECK(isTypedText(value) && !value.contains(u'\t') && !value.contains(u'\n'));
            work.memory.storeRecordInSlot(kind, slot, read);
        }
    }
    const CommonData common = commonDataAtLoad(QDate(2024, 3, 15), work.memory);
    work.windows.insert(QStringLiteral("frmAutComuni"), commonDataFields().toValues(common));

    const WorkFileResult reopened = parseWorkFile(workFileBytes(work));
    FUZZ_CHECK(reopened.work);
    FUZZ_CHECK(reopened.work->memory == work.memory);
    FUZZ_CHECK(reopened.work->windows == work.windows);
    return 0;
}
