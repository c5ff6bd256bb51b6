#pragma once

#include "core/printing/sheet.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <functional>
#include <initializer_list>
#include <utility>

// One item of a form's page, in printing order: where it stands, when and
// what it prints, and how the blank form shows its place. A layout prints a
// page from its table of items and the built-in facsimile of the page draws
// its lines and boxes from the same table, so that the data always land on
// the form. `Sources` is what the form's items read (its window's values, the
// common data, the people of the work, ...).
template<class Sources> struct FormItem {
    enum class Kind {
        Heading, // the seat of the office: size 12 bold, then size 10 regular
        Text,    // a text whose line top-left is `at`
        Cross,   // a cross mark anchored at `at`
        Draw,    // anything else the form draws itself (repeated blocks)
    };
    using Condition = std::function<bool(const Sources&)>;
    using Source = std::function<QString(const Sources&)>;

    Kind kind = Kind::Text;
    QPointF at;
    // Whether the item is printed; empty: always.
    Condition printed;
    // The text of a heading or text item.
    Source text;
    // On the blank form: the label before a text's line, or the caption right
    // of a cross's box. Items that share a place leave it empty. Every text
    // has its line on the form; how long it is, the blank form works out from
    // what stands next on the row.
    QString formLabel;
    // Draw items: what they draw.
    std::function<void(Sheet&, const Sources&)> draw;
    // Text items where the form has room below: the second line for the rest
    // of a value too long for one, this many millimetres lower; 0: none.
    double secondLine = 0;
};

template<class Sources> using FormItems = QList<FormItem<Sources>>;

// Shorthands for the rows of the tables. A label is the form's own text, in
// UTF-8.
template<class S>
FormItem<S> textItem(double x, double y, const char* label, typename FormItem<S>::Source source,
                     typename FormItem<S>::Condition printed = {}) {
    return {FormItem<S>::Kind::Text,  {x, y}, std::move(printed), std::move(source),
            QString::fromUtf8(label), {}};
}

template<class S>
FormItem<S> crossItem(double x, double y, const char* caption,
                      typename FormItem<S>::Condition printed) {
    return {FormItem<S>::Kind::Cross,   {x, y}, std::move(printed), {},
            QString::fromUtf8(caption), {}};
}

template<class S>
FormItem<S> headingItem(double x, double y, const char* label,
                        typename FormItem<S>::Source source) {
    return {FormItem<S>::Kind::Heading, {x, y}, {}, std::move(source),
            QString::fromUtf8(label),   {}};
}

template<class S>
FormItem<S> drawItem(std::function<void(Sheet&, const S&)> draw,
                     typename FormItem<S>::Condition printed = {}) {
    return {FormItem<S>::Kind::Draw, {}, std::move(printed), {}, {}, std::move(draw)};
}

// A text item that goes on to a second line `gap` mm lower when it is too
// long for one, where the form has room for that line.
template<class S> FormItem<S> withSecondLine(FormItem<S> item, double gap) {
    item.secondLine = gap;
    return item;
}

// The same items, each printed only when `printed` holds too.
template<class S>
FormItems<S> whenAll(const typename FormItem<S>::Condition& printed, FormItems<S> items) {
    for (FormItem<S>& item : items) {
        if (!item.printed) {
            item.printed = printed;
            continue;
        }
        item.printed = [printed, own = std::move(item.printed)](const S& s) {
            return printed(s) && own(s);
        };
    }
    return items;
}

// Appends the items of several tables or blocks into one table.
template<class S> FormItems<S> joined(std::initializer_list<FormItems<S>> parts) {
    FormItems<S> items;
    for (const FormItems<S>& part : parts)
        items.append(part);
    return items;
}

// The one drawing routine of every form: the items whose condition holds, in
// table order.
template<class S> void drawItems(Sheet& sheet, const FormItems<S>& items, const S& sources) {
    using Kind = typename FormItem<S>::Kind;
    for (const FormItem<S>& item : items) {
        if (item.printed && !item.printed(sources))
            continue;
        switch (item.kind) {
        case Kind::Heading:
            sheet.headingAt(item.at.x(), item.at.y(), item.text(sources));
            break;
        case Kind::Text:
            sheet.textAt(item.at, item.text(sources));
            break;
        case Kind::Cross:
            sheet.crossMark(item.at);
            break;
        case Kind::Draw:
            item.draw(sheet, sources);
            break;
        }
    }
}
