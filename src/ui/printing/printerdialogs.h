#pragma once

#include <functional>

class QPrinter;

// The printer's own dialogs, kept behind an interface so that tests script
// them instead of blocking on a modal window.
class PrinterDialogs {
public:
    virtual ~PrinterDialogs() = default;

    // The printer-setup dialog: printer, paper and orientation. True on OK,
    // the choice then being in force on the printer for the later prints.
    virtual bool setup(QPrinter& printer) = 0;
    // The print preview of a document that paint draws on the printer it is
    // handed (the preview's own, set up like printer).
    virtual void preview(QPrinter& printer, const std::function<void(QPrinter&)>& paint) = 0;
};

// The real dialogs: Qt's print dialog restricted to the choice of printer and
// paper, and Qt's print preview window.
class WidgetPrinterDialogs final : public PrinterDialogs {
public:
    bool setup(QPrinter& printer) override;
    void preview(QPrinter& printer, const std::function<void(QPrinter&)>& paint) override;
};
