#pragma once

#include "ui/archives/archivewindow.h"

// "frmCommittenti": the archive of clients.
class ClientsWindow final : public ArchiveWindow {
    Q_OBJECT
public:
    explicit ClientsWindow(QWidget* parent = nullptr);
};
