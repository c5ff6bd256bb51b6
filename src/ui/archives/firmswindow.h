#pragma once

#include "ui/archives/archivewindow.h"

// "frmImprese": the archive of construction firms.
class FirmsWindow final : public ArchiveWindow {
    Q_OBJECT
public:
    explicit FirmsWindow(QWidget* parent = nullptr);
};
