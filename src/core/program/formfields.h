#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringView>

#include <array>
#include <functional>
#include <memory>

// What kind of control keeps a value: a text box or list (its text), a check
// box, an option button (one of a group that exclude one another), or an
// indexed row of text boxes or lists ("cmbElab(0)" ... "cmbElab(29)").
enum class FieldKind { Text, Check, Option, Texts };

// One control of a form as the window, the work file and the tests see it:
// the control's name is the work file's key.
struct FormField {
    QString key;
    FieldKind kind = FieldKind::Text;
    // Option buttons: the group they belong to (1, 2, ...), one of which is
    // chosen at a time. Indexed controls: how many there are.
    int group = 0;
    int count = 1;

    // Name of the control that shows item `index` of an indexed field.
    QString controlName(int index) const {
        return kind == FieldKind::Texts ? key + QStringLiteral("(%1)").arg(index) : key;
    }
};

// The most characters a text box of the program holds (Qt's limit for any
// line edit): a longer value was never typed, and printing one would take
// the export minutes.
inline constexpr qsizetype MaxTypedTextLength = 32767;

// Whether a stored text can be what a user typed: no longer than a box holds,
// no control characters but tab, line feed and carriage return. A NUL or an
// escape in a work file is damage, not data.
inline bool isTypedText(QStringView text) {
    if (text.size() > MaxTypedTextLength)
        return false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || u == 0x7F)
            return false;
    }
    return true;
}

// The values of a window as a work file keeps them: texts as strings, check
// boxes and option buttons as booleans, indexed controls as arrays.
using FormValues = QJsonObject;

// The table of a form's controls: each member of the form's state struct is
// named once here, with its control name and kind, and the table carries it
// to and from the work file, the window and the round-trip tests.
template<class State> class FormFields {
public:
    FormFields& text(const char* key, QString State::*member) {
        return add(
            {QString::fromLatin1(key), FieldKind::Text},
            [member](const State& s) { return QJsonValue(s.*member); },
            [member](State& s, const QJsonValue& v) {
                if (!v.isString() || !isTypedText(v.toString()))
                    return false;
                s.*member = v.toString();
                return true;
            });
    }

    FormFields& check(const char* key, bool State::*member) {
        return flag({QString::fromLatin1(key), FieldKind::Check}, member);
    }

    FormFields& option(const char* key, bool State::*member, int group) {
        return flag({QString::fromLatin1(key), FieldKind::Option, group}, member);
    }

    template<std::size_t N>
    FormFields& texts(const char* key, std::array<QString, N> State::*member) {
        return add(
            {QString::fromLatin1(key), FieldKind::Texts, 0, int(N)},
            [member](const State& s) {
                QJsonArray values;
                for (const QString& item : s.*member)
                    values.append(item);
                return QJsonValue(values);
            },
            [member](State& s, const QJsonValue& v) {
                if (!v.isArray() || v.toArray().size() != qsizetype(N))
                    return false;
                const QJsonArray values = v.toArray();
                for (const QJsonValue& item : values)
                    if (!item.isString() || !isTypedText(item.toString()))
                        return false;
                for (std::size_t i = 0; i < N; ++i)
                    (s.*member)[i] = values.at(qsizetype(i)).toString();
                return true;
            });
    }

    const QList<FormField>& controls() const { return m_controls; }

    FormValues toValues(const State& state) const {
        FormValues object;
        for (qsizetype i = 0; i < m_controls.size(); ++i)
            object.insert(m_controls.at(i).key, m_write.at(i)(state));
        return object;
    }

    // Applies the keys present in `values` onto `state`; keys it does not
    // know are ignored, keys it lacks keep the state's value. Returns the
    // first key whose value has the wrong type or holds control characters,
    // or the first option of a group left with more than one option chosen
    // (the state is then partly changed: callers work on a copy), or an empty
    // string.
    QString apply(const FormValues& values, State& state) const {
        for (qsizetype i = 0; i < m_controls.size(); ++i) {
            const auto value = values.constFind(m_controls.at(i).key);
            if (value != values.constEnd() && !m_read.at(i)(state, *value))
                return m_controls.at(i).key;
        }
        return contradictingOption(state);
    }

    // The first option of a group in which `state` chooses more than one
    // option, or an empty string: options of a group exclude one another, and
    // two chosen would print two contradicting crosses.
    QString contradictingOption(const State& state) const {
        QHash<int, int> chosen;
        for (qsizetype i = 0; i < m_controls.size(); ++i) {
            const FormField& field = m_controls.at(i);
            if (field.kind == FieldKind::Option && m_write.at(i)(state).toBool() &&
                ++chosen[field.group] > 1)
                return field.key;
        }
        return {};
    }

    State fromValues(const FormValues& values, State base = State()) const {
        apply(values, base);
        return base;
    }

private:
    using Write = std::function<QJsonValue(const State&)>;
    using Read = std::function<bool(State&, const QJsonValue&)>;

    FormFields& add(FormField field, Write write, Read read) {
        m_controls.append(std::move(field));
        m_write.append(std::move(write));
        m_read.append(std::move(read));
        return *this;
    }

    FormFields& flag(FormField field, bool State::*member) {
        return add(
            std::move(field), [member](const State& s) { return QJsonValue(s.*member); },
            [member](State& s, const QJsonValue& v) {
                if (!v.isBool())
                    return false;
                s.*member = v.toBool();
                return true;
            });
    }

    QList<FormField> m_controls;
    QList<Write> m_write;
    QList<Read> m_read;
};
