#pragma once

#include "ui/archives/archivewindow.h"

// "frmTecnici": the archive of technicians.
class TechniciansWindow final : public ArchiveWindow {
    Q_OBJECT
public:
    explicit TechniciansWindow(QWidget* parent = nullptr);
};
