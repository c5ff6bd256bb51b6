#pragma once

#include "core/archives/archivestore.h"
#include "ui/childwindow.h"

#include <QCollator>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// What one archive window shows and says. The windows of technicians, firms
// and clients behave alike; each one is this description and nothing more.
struct ArchiveWindowDescription {
    // A box that shows and edits one field of the record.
    struct Control {
        QString name;             // objectName, e.g. "txtcognome"
        QString field;            // the record field, e.g. "cognome"
        int maxLength;            // most characters accepted while typing; 0 for no limit
        QStringList choices = {}; // when given, an editable drop-down list
    };
    // A labelled box in a line of a frame.
    struct Item {
        QString label;
        QString control;
    };
    // One line of a frame: a heading on the left (the first item's label when
    // there is none) and its boxes, with the further ones labelled in line.
    struct Line {
        QString heading;
        QList<Item> items;
    };
    // Where a frame sits in the grid below the list.
    struct Cell {
        int row;
        int column;
        int rowSpan = 1;
        int columnSpan = 1;
    };
    // A frame of boxes.
    struct Frame {
        QString caption;
        Cell cell;
        QList<Line> lines;
    };
    // A box that must hold something (as typed) and the refusal when it does not.
    struct Required {
        QString control;
        QString message;
    };
    // A button that copies the record on screen into a memory slot.
    struct MemoryButton {
        QString name;
        QString caption;
        int slot;
        QString emptyKeyMessage; // shown when the key box is empty; the copy goes on
    };

    QString windowName;
    ArchiveKind kind;
    QString listTitle;
    QString placeholder;
    // Every field of the record, in record order.
    QList<Control> controls;
    QList<Frame> frames;
    // Keyboard order of the boxes; the last one leads to the insert button.
    QStringList chain;
    // False when only Enter, not the Down arrow, leaves the last box.
    bool downLeavesLastBox = true;

    QString newCaption;
    QString deleteCaption;
    QString insertCaption;
    QString deleteAllCaption; // empty: the window has no "delete the whole archive"
    QString memoryFrameCaption;
    QList<MemoryButton> memoryButtons;
    int memoryColumns = 1;

    QList<Required> insertRequired;
    // The boxes that name the record to delete, and the refusal when one is empty.
    QStringList deleteKeys;
    QString deleteKeysMessage;
    QString emptyArchiveMessage;
    QString deleteQuestion;
    QString notStoredMessage;
    // The certified and the ordinary e-mail address exclude each other.
    bool exclusiveEmails = false;
};

inline const QString DeletionQuestionTitle = QStringLiteral("Conferma di cancellazione");
inline const QString DeleteAllQuestion =
    QStringLiteral("Sei sicuro di voler cancellare l'intero elenco?");

// An archive window: the sorted list of the stored records, the boxes of one
// record, and the commands to clear the boxes, store the record, delete one
// record (or, where offered, all of them) and copy the record into the
// practice memory without storing it.
class ArchiveWindow : public ChildWindow {
    Q_OBJECT
public:
    explicit ArchiveWindow(ArchiveWindowDescription description, QWidget* parent = nullptr);
    ~ArchiveWindow() override;

    const ArchiveWindowDescription& description() const { return m_description; }
    // The store the window works through (tests make its steps fail).
    ArchiveStore& store() { return m_store; }

    QWidget* initialFocus() const override;

    // The text of a box by its objectName, as typed.
    QString boxText(const QString& name) const;
    void setBoxText(const QString& name, const QString& text);

    // The record the boxes hold, each text trimmed of blanks.
    ArchiveRecord recordOnScreen() const;
    // Puts a record into the boxes, in field order, as choosing its line does.
    void showRecord(const ArchiveRecord& record);
    // Puts a record of the practice into the boxes with the box of `field`
    // in focus, for the user to mend it, store it and put it back in its
    // role with the memory buttons.
    void showForCorrection(const ArchiveRecord& record, const QString& field);

    // The lines of the list, top to bottom.
    QStringList listLines() const;
    // The lines the search box leaves in sight.
    QStringList shownLines() const;
    bool showsPlaceholder() const { return m_placeholderShown; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Box {
        QString name;
        QLineEdit* edit = nullptr;  // a text box, or the editing part of a drop-down list
        QComboBox* combo = nullptr; // set for a drop-down list
        QWidget* widget() const;
    };

    void buildBoxes();
    QWidget* buildTop();
    QWidget* buildFrames();
    QGroupBox* buildFrame(const ArchiveWindowDescription::Frame& frame);
    QWidget* buildBottom();
    void buildChain();

    const Box* box(const QString& name) const;
    QWidget* boxWidget(const QString& name) const;

    void fillList();
    void setListLines(const QStringList& lines);
    void showPlaceholder();
    void insertListLine(const QString& line);
    // Hides the lines that lack a word of the search box.
    void applySearch();
    // The lines that stand for records (none while the placeholder is shown).
    int storedLineCount() const;

    void chooseLine(int row);
    void clearBoxes();
    // The text of the box of a record field, as typed.
    QString fieldText(QStringView field) const;
    // The box of the field that names the record (surname, firm name).
    QWidget* keyBox() const;
    void insertRecord();
    void deleteRecord();
    void deleteAll();
    void copyToMemory(const ArchiveWindowDescription::MemoryButton& button);
    void keepEmailsExclusive(const QString& changed, const QString& other);

    ArchiveWindowDescription m_description;
    ArchiveStore m_store;
    QCollator m_collator;

    // One box per record field, in record order.
    std::vector<Box> m_boxes;
    QListWidget* m_list = nullptr;
    QLineEdit* m_search = nullptr;
    QPushButton* m_insertButton = nullptr;
    bool m_placeholderShown = false;
    // Set while the window itself changes the list, so that no line is chosen.
    bool m_fillingList = false;
    // A press on the list changed its current line (the click then shows
    // nothing more); a click on the line already current shows it again.
    bool m_pressChangedLine = false;
};
