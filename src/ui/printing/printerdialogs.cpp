#include "ui/printing/printerdialogs.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTabWidget>

bool WidgetPrinterDialogs::setup(QPrinter& printer) {
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("Imposta stampante"));
    // Only the printer and its paper: a form is always printed whole, once.
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    // Qt's dialog has no option to leave out its page range and copies tab.
    if (auto* copiesTab = dialog.findChild<QWidget*>(QStringLiteral("copiesTab"))) {
        for (auto* tabs : dialog.findChildren<QTabWidget*>()) {
            const int index = tabs->indexOf(copiesTab);
            if (index >= 0)
                tabs->removeTab(index);
        }
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    printer.setPrintRange(QPrinter::AllPages);
    printer.setCopyCount(1);
    return true;
}

void WidgetPrinterDialogs::preview(QPrinter& printer, const std::function<void(QPrinter&)>& paint) {
    QPrintPreviewDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("Anteprima di stampa"));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter* target) { paint(*target); });
    dialog.exec();
}
