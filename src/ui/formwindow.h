#pragma once

#include "core/forms/formentry.h"
#include "core/practice/commondata.h"
#include "core/program/formfields.h"
#include "ui/childwindow.h"

#include <QList>
#include <QRect>

#include <functional>

class MissingDataLine;
class QAbstractButton;
class QPushButton;

// Base of the form windows: the window's values are read from and shown on
// its controls through the form's field table, by control name, so that no
// window lists its controls again to store or restore them.
//
// Text boxes and lists hold texts (a list's value is the text it shows), check
// boxes and option buttons booleans. The option buttons of a group exclude
// one another when the user clicks, but a stored state with none chosen comes
// back with none chosen.
class FormWindow : public ChildWindow {
    Q_OBJECT
public:
    FormWindow(const QString& windowName, QList<FormField> fields, QWidget* parent = nullptr);
    ~FormWindow() override;

    // The values of every control now.
    FormValues values() const;
    // Shows the values given (a key absent keeps its control as it is)
    // without running the window's rules, then lets the window derive what
    // follows from them (valuesShown).
    void setValues(const FormValues& values);

    // What the work lacks for the form to print in full, as the window's red
    // line says it; "" when nothing is missing or the window has no such line.
    QString missing() const;
    void activated() override;

protected:
    // True while setValues() is at work: the window's rules stay quiet.
    bool showingValues() const { return m_showingValues; }
    // After setValues(): enabled states and the like.
    virtual void valuesShown() {}

    // "Stampa" (prints the form in the current print mode) and "Esci"
    // (closes the window), named Command1 and Command2 as in every form.
    void addPrintAndExit(const QRect& print, const QRect& exit);
    QPushButton* printButton() const { return m_print; }
    QPushButton* exitButton() const { return m_exit; }

    // The red line ("lblmancanti", `place` in twips) that says by the form's
    // rule what the work lacks for it to print in full. It follows every box
    // of the window, the values shown and the window coming to the front.
    void addMissingDataLine(FormRule rule, CommonDataSource commonData, const QRect& place);
    void refreshMissing();

private:
    QWidget* control(const QString& name) const;
    void showOptionGroup(const QList<QAbstractButton*>& buttons, const QList<bool>& chosen);

    QList<FormField> m_fields;
    bool m_showingValues = false;
    QPushButton* m_print = nullptr;
    QPushButton* m_exit = nullptr;
    FormRule m_missingRule;
    CommonDataSource m_missingCommonData;
    MissingDataLine* m_missingLine = nullptr;
    QList<QMetaObject::Connection> m_missingFollows;
};
