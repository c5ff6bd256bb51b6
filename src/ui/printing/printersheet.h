#pragma once

#include "core/printing/paintersheet.h"

class QPrinter;

// Prints on a printer the caller keeps (the one chosen for the run, or the
// printer the print preview hands over).
class PrinterSheet final : public PainterSheet {
public:
    explicit PrinterSheet(QPrinter& printer);
    ~PrinterSheet() override;

protected:
    void abortDevice() override;

private:
    QPrinter& m_printer;
};
