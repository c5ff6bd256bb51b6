#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <array>
#include <functional>
#include <vector>

// Maps the members of a window's state struct to the keys of its object in a
// work file: text boxes and lists as strings, check boxes and option buttons as
// booleans, indexed controls as arrays. One table per state struct, written
// once, serves both directions.
template<class State> class StateFields {
public:
    StateFields& text(const char* key, QString State::*member) {
        m_fields.push_back({QString::fromLatin1(key),
                            [member](const State& s) { return QJsonValue(s.*member); },
                            [member](State& s, const QJsonValue& v) {
                                if (!v.isString())
                                    return false;
                                s.*member = v.toString();
                                return true;
                            }});
        return *this;
    }

    StateFields& flag(const char* key, bool State::*member) {
        m_fields.push_back({QString::fromLatin1(key),
                            [member](const State& s) { return QJsonValue(s.*member); },
                            [member](State& s, const QJsonValue& v) {
                                if (!v.isBool())
                                    return false;
                                s.*member = v.toBool();
                                return true;
                            }});
        return *this;
    }

    template<std::size_t N>
    StateFields& texts(const char* key, std::array<QString, N> State::*member) {
        return array<QString, N>(key, member, &QJsonValue::isString,
                                 [](const QJsonValue& v) { return v.toString(); });
    }

    template<std::size_t N>
    StateFields& flags(const char* key, std::array<bool, N> State::*member) {
        return array<bool, N>(key, member, &QJsonValue::isBool,
                              [](const QJsonValue& v) { return v.toBool(); });
    }

    QJsonObject toJson(const State& state) const {
        QJsonObject object;
        for (const Field& field : m_fields)
            object.insert(field.key, field.write(state));
        return object;
    }

    // Applies the keys present in `object` onto `state`; keys it does not know
    // are ignored, keys it lacks keep the state's value. Returns the first key
    // whose value has the wrong type (state then partly changed: callers work
    // on a copy), or an empty string.
    QString apply(const QJsonObject& object, State& state) const {
        for (const Field& field : m_fields) {
            const auto value = object.constFind(field.key);
            if (value == object.constEnd())
                continue;
            if (!field.read(state, *value))
                return field.key;
        }
        return {};
    }

private:
    template<class T, std::size_t N, class Check, class Convert>
    StateFields& array(const char* key, std::array<T, N> State::*member, Check check,
                       Convert convert) {
        m_fields.push_back({QString::fromLatin1(key),
                            [member](const State& s) {
                                QJsonArray values;
                                for (const T& item : s.*member)
                                    values.append(item);
                                return QJsonValue(values);
                            },
                            [member, check, convert](State& s, const QJsonValue& v) {
                                if (!v.isArray() || v.toArray().size() != qsizetype(N))
                                    return false;
                                const QJsonArray values = v.toArray();
                                for (const QJsonValue& item : values)
                                    if (!(item.*check)())
                                        return false;
                                for (std::size_t i = 0; i < N; ++i)
                                    (s.*member)[i] = convert(values.at(qsizetype(i)));
                                return true;
                            }});
        return *this;
    }

    struct Field {
        QString key;
        std::function<QJsonValue(const State&)> write;
        std::function<bool(State&, const QJsonValue&)> read;
    };
    std::vector<Field> m_fields;
};
