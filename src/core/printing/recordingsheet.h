#pragma once

#include "core/printing/sheet.h"

#include <QList>
#include <QStringList>

// A sheet that draws nothing and remembers every step that reached the page,
// with the page it fell on and the font or line width in force. Tests read it
// back; the print service runs a layout on one first to learn which page
// images it needs and whether it prints anything at all.
class RecordingSheet final : public Sheet {
public:
    enum class Kind { StartDocument, NewPage, PageImage, CrossMark, Text, EndDocument, Abandon };

    struct Step {
        Kind kind = Kind::Text;
        int document = 0;  // 1 for the first job of this sheet
        int page = 0;      // 1 for the first page of the job
        QPointF at;        // anchor of a cross, top-left of a text
        QString text;      // the text, or the page image's name
        SheetFont font;    // for texts
        int lineWidth = 0; // for crosses
        PageNumber number; // for page images: how the print numbers the page

        friend bool operator==(const Step&, const Step&) = default;
    };

    RecordingSheet() = default;

    QList<Step> steps() const { return m_steps; }
    void clear();

    // Pages of every job together, jobs ended and jobs abandoned.
    int pageCount() const { return m_pageCount; }
    int documentsEnded() const { return m_documentsEnded; }
    int documentsAbandoned() const { return m_documentsAbandoned; }
    // Names of the page images in the order they were painted.
    QStringList pageImages() const;

    // One line per step, handy for comparing a layout with its table:
    //   "1 image ModD1.jpg", "1 X 10,113 w2", "1 T 158,74 12b Napoli",
    //   "2 page", "end". The number is the page; "b" marks bold.
    QStringList lines() const;
    // Only the texts and crosses, as lines() writes them.
    QStringList items() const;

    // When set, painting an image of this name fails with the message given:
    // lets tests exercise the failure path without a real file.
    void failOnImage(const QString& name, const QString& message);

protected:
    void startDocument() override;
    void startPage() override;
    void drawPageImage(const QString& name, PageNumber number) override;
    void drawCrossMark(QPointF anchor, int lineWidthDots) override;
    void drawText(QPointF topLeft, const QString& text, const SheetFont& font) override;
    void finishDocument() override;
    void abandonDocument() override;

private:
    void record(Kind kind, QPointF at = {}, const QString& text = {}, const SheetFont& font = {},
                int lineWidth = 0);

    QList<Step> m_steps;
    int m_document = 0;
    int m_page = 0;
    int m_pageCount = 0;
    int m_documentsEnded = 0;
    int m_documentsAbandoned = 0;
    QString m_failingImage;
    QString m_failingMessage;
};

QString lineOf(const RecordingSheet::Step& step);
