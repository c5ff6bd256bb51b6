#include "cli/exportpdfcommand.h"

#include "cli/output.h"

#include <QDir>

int exportPdfCommand(const FormCatalog& forms, const QString& workPath, const QString& pdfPath,
                     const PrintOptions& options) {
    const PdfExportResult result = exportWorkToPdf(forms, workPath, pdfPath, options);
    if (!result.ok) {
        printLine(stderr, QStringLiteral("pratelia: %1").arg(result.error));
        return 1;
    }
    // One arg() for both values: a '%' in the file name must stay as typed.
    printLine(stdout,
              QStringLiteral("PDF scritto in %1 (%2 pagine)")
                  .arg(QDir::current().absoluteFilePath(pdfPath), QString::number(result.pages)));
    return 0;
}
