#pragma once

#include "core/register/registerscan.h"
#include "ui/childwindow.h"

#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QModelIndex;
class QPushButton;
class QTableView;
class RegisterFilter;
class RegisterModel;

// "Registro pratiche": every work of the folders the user keeps practices
// in, one row each, with where it stands and its next deadline. The table
// sorts on any column and narrows as one types in the search box; a
// double-click opens the work. The folders are chosen in the window itself
// and remembered in the working folder.
class RegisterWindow final : public ChildWindow {
    Q_OBJECT
public:
    // The rows of the works in the folders.
    using RowsSource = std::function<QList<RegisterRow>(const QStringList& folders)>;
    // Opens a work in place of the current one, asking first about its
    // unsaved changes.
    using WorkOpener = std::function<void(const QString& path)>;

    RegisterWindow(RowsSource rows, WorkOpener openWork, QWidget* parent = nullptr);
    // "Nuova variante" makes a new work from the practice chosen in the table.
    void setVariantMaker(WorkOpener makeVariant) { m_makeVariant = std::move(makeVariant); }

    // Reads the folders again.
    void refresh();
    void exportTable();

    QTableView* table() const { return m_table; }
    RegisterFilter* filter() const { return m_filter; }
    QStringList folders() const { return m_folders; }

    void activated() override;
    QWidget* initialFocus() const override;

private:
    void open(const QModelIndex& index);
    void makeVariant();
    void addFolder();
    void removeFolder();
    void storeFolders(const QStringList& folders);
    void showSummary();

    RowsSource m_rowsSource;
    WorkOpener m_openWork;
    WorkOpener m_makeVariant;
    QStringList m_folders;
    RegisterModel* m_model;
    RegisterFilter* m_filter;
    QLineEdit* m_search;
    QTableView* m_table;
    QLabel* m_summary;
    QGroupBox* m_folderBox;
    QListWidget* m_folderList;
};
