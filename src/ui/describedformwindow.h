#pragma once

#include "core/archives/drawingtitles.h"
#include "core/practice/commondata.h"
#include "ui/formwindow.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// A form window drawn from a description: its frames, labels and data
// controls at their places in twips, in the order Tab visits them, with their
// help texts, the Enter chain, and the "Stampa" and "Esci" buttons. Forms
// whose window has no rules of its own need nothing else; those that have
// some derive from the window and connect them to the controls it built.
struct FormControl {
    enum class Kind { Frame, Label, Text, TypingList, ChoiceList, Option, Check, Button };
    // Labels: an ordinary caption, a caption boxed on light yellow that names
    // what a group of controls is about, or a red line of warnings shown only
    // when it has something to say.
    enum class Look { Plain, Boxed, Warning };
    Kind kind = Kind::Text;
    // objectName of a data control, button or warning line; for a frame, the
    // name controls give as `inFrame` when the frame has no caption.
    QString name;
    QString caption; // caption of a frame, label, option, check box or button
    QRect place;     // twips, within the frame the control stands in
    // The frame it stands in, by its caption (or name); empty: the window itself.
    QString inFrame;
    int maxLength = 0; // text boxes
    QString help;      // for the status line
    // Labels: alignment, and whether the text wraps. Options: whether the
    // caption wraps onto further lines when the option is too narrow for it.
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool wrap = false;
    Look look = Look::Plain;
    QStringList entries; // choice lists
    // Buttons: what a click does to the window's values, given the common data.
    using Action = std::function<FormValues(FormValues, const CommonData&)>;
    Action action;

    // The rows of a description, one kind of control each.
    static FormControl frame(const QString& caption, const QRect& place) {
        return make(Kind::Frame, {}, caption, place, {});
    }
    // A frame without a caption inside another one, known to its controls by `name`.
    static FormControl innerFrame(const QString& name, const QRect& place, const QString& frame) {
        return make(Kind::Frame, name, {}, place, frame);
    }
    static FormControl label(const QString& caption, const QRect& place, const QString& frame,
                             Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter,
                             bool wrap = false) {
        FormControl control = make(Kind::Label, {}, caption, place, frame);
        control.alignment = alignment;
        control.wrap = wrap;
        return control;
    }
    static FormControl boxedLabel(const QString& caption, const QRect& place,
                                  const QString& frame) {
        FormControl control = label(caption, place, frame, Qt::AlignLeft | Qt::AlignVCenter, true);
        control.look = Look::Boxed;
        return control;
    }
    static FormControl warningLine(const QString& name, const QRect& place) {
        FormControl control = label({}, place, {}, Qt::AlignLeft | Qt::AlignTop, /*wrap=*/true);
        control.name = name;
        control.look = Look::Warning;
        return control;
    }
    static FormControl text(const QString& name, const QRect& place, const QString& frame,
                            int maxLength, const QString& help = {}) {
        FormControl control = make(Kind::Text, name, {}, place, frame, help);
        control.maxLength = maxLength;
        return control;
    }
    static FormControl typingList(const QString& name, const QRect& place, const QString& frame,
                                  const QString& help = {}) {
        return make(Kind::TypingList, name, {}, place, frame, help);
    }
    // A drop-down list of fixed entries, without typing.
    static FormControl choiceList(const QString& name, const QRect& place, const QString& frame,
                                  QStringList entries) {
        FormControl control = make(Kind::ChoiceList, name, {}, place, frame);
        control.entries = std::move(entries);
        return control;
    }
    static FormControl option(const QString& name, const QString& caption, const QRect& place,
                              const QString& frame, const QString& help = {}) {
        return make(Kind::Option, name, caption, place, frame, help);
    }
    static FormControl check(const QString& name, const QString& caption, const QRect& place,
                             const QString& frame, const QString& help = {}) {
        return make(Kind::Check, name, caption, place, frame, help);
    }
    static FormControl button(const QString& name, const QString& caption, const QRect& place,
                              const QString& frame, Action action) {
        FormControl control = make(Kind::Button, name, caption, place, frame);
        control.action = std::move(action);
        return control;
    }

    // The same option with a caption that wraps.
    FormControl wrapping() const {
        FormControl control = *this;
        control.wrap = true;
        return control;
    }

private:
    static FormControl make(Kind kind, const QString& name, const QString& caption,
                            const QRect& place, const QString& frame, const QString& help = {}) {
        FormControl control;
        control.kind = kind;
        control.name = name;
        control.caption = caption;
        control.place = place;
        control.inFrame = frame;
        control.help = help;
        return control;
    }
};

// The face of a window's controls.
enum class FormFace {
    Regular,
    // Narrowed, with the frames' captions on their top border: for windows
    // whose many captions need the room.
    Compact,
};

struct FormWindowDescription {
    QList<FormControl> controls;
    FormFace face = FormFace::Regular;
    // Option buttons that exclude one another although they share their
    // frame with others, by name; the options of a frame exclude one another
    // otherwise.
    QList<QStringList> exclusiveGroups;
    // The controls Enter and Down run through, in order; from the last one
    // they go to "Stampa".
    QStringList chain;
    // Up from a control to another one outside the chain's order.
    QList<std::pair<QString, QString>> previous;
    QString initialFocus;
    // The typing lists that offer the titles of a drawing-title list.
    std::optional<DrawingTitleList> drawingTitles;
    QRect print; // twips
    QRect exit;  // twips
    // Whether Enter on a focused "Stampa" or "Esci" presses it; a window
    // may leave Enter to its fields alone.
    bool buttonsTakeEnter = true;
};

class DescribedFormWindow : public FormWindow {
    Q_OBJECT
public:
    // Builds the window and shows `atLoad`, the values it opens with.
    DescribedFormWindow(const QString& windowName, QList<FormField> fields,
                        const FormWindowDescription& description, const FormValues& atLoad,
                        CommonDataSource commonData, QWidget* parent = nullptr);
    ~DescribedFormWindow() override;

    QWidget* initialFocus() const override { return m_initialFocus; }

private:
    void build(const FormWindowDescription& description);
    void setUpKeyboardAndHelp(const FormWindowDescription& description);

    CommonDataSource m_commonData;
    QWidget* m_initialFocus = nullptr;
};
