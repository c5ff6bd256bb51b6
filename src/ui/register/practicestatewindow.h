#pragma once

#include "core/register/deadlines.h"
#include "core/register/practicerecord.h"
#include "ui/childwindow.h"

#include <functional>

class QComboBox;
class QDateEdit;
class QFormLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTreeWidget;

// "Stato della pratica": where the current work's practice stands with the
// office, what happened to it, its next deadline, and a form to record a new
// event. The record belongs to the work: the window reads it and hands every
// change back, so that it is saved, or dropped, with the work.
class PracticeStateWindow final : public ChildWindow {
    Q_OBJECT
public:
    using RecordSource = std::function<PracticeRecord()>;
    using RecordSink = std::function<void(const PracticeRecord&)>;

    PracticeStateWindow(RecordSource read, RecordSink write, QWidget* parent = nullptr);

    // Shows the record as the work holds it now.
    void refresh();

    // The event the form describes, as "Aggiungi" would add it.
    PracticeEvent eventInForm() const;

    void activated() override;
    QWidget* initialFocus() const override;

private:
    void kindChanged();
    void termChoiceChanged();
    void addEvent();
    void undoLastEvent();
    void toggleArchived();
    void showRefusal(const QString& text);
    void clearForm();

    RecordSource m_read;
    RecordSink m_write;
    DeadlineSettings m_settings;

    QLabel* m_state;
    QLabel* m_deadline;
    QTreeWidget* m_events;
    QFormLayout* m_form;
    QComboBox* m_kind;
    QDateEdit* m_date;
    QLineEdit* m_protocol;
    QLineEdit* m_office;
    QLineEdit* m_number;
    QLayout* m_termRow = nullptr;
    QRadioButton* m_byTerm;
    QRadioButton* m_byDueDate;
    QSpinBox* m_term;
    QDateEdit* m_dueDate;
    QLineEdit* m_note;
    QLabel* m_refusal;
    QPushButton* m_add;
    QPushButton* m_undo;
    QPushButton* m_archive;
};
