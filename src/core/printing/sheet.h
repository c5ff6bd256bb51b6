#pragma once

#include "core/printing/facsimile.h"
#include "core/printing/formtext.h"

#include <QPointF>
#include <QString>

#include <initializer_list>
#include <optional>

// Font in force on a sheet; the family is always SheetFontFamily.
struct SheetFont {
    double pointSize = 8;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    // Horizontal scale of the letters: below 1 for a value condensed to end
    // on its line of the form.
    double stretch = 1;

    friend bool operator==(const SheetFont&, const SheetFont&) = default;
};

// The font in which a text ends on a line of `lineLength` millimetres, as a
// form designer would set a value too long for its line: a smaller size
// first, down to Sheet::MinimumTextSize in steps of half a point, then
// narrower letters, down to Sheet::MinimumTextStretch. A text that does not
// fit even so gets the smallest and narrowest font and runs past the line;
// the window's box is then longer than its line.
SheetFont fontToFit(const QString& text, SheetFont font, double lineLength);

// A value too long for its line cut in two at the last blank that lets the
// first part end on the line in the smallest and narrowest font; a word
// longer than the line is cut where the line ends.
struct TextLines {
    QString first;
    QString rest;
};
TextLines splitIntoTwoLines(const QString& text, const SheetFont& font, double lineLength);

// One text item of a layout table.
struct TextItem {
    double x = 0;
    double y = 0;
    QString text;
};

// The page on which a layout draws, in millimetres from the top-left corner of
// the printer's drawing area, x to the right and y downwards.
//
// A layout routine only calls the steps of this class; what a step does on
// paper, in a PDF file, in the print preview or in a test recording is the
// business of the concrete sheet. The sheet also carries what a layout needs
// to know about the run: whether it is part of a print-all run (EndLayout then
// leaves the job open), the width of the cross marks, and whether page images
// are painted at all.
//
// A print job begins with the first output and ends with endDocument(). The
// new page that EndLayout starts in a print-all run is only put on paper when
// something is drawn after it, so the last model never leaves a blank sheet.
//
// When a step fails (a page image that cannot be read, a printer error) the
// sheet abandons the job at once, remembers the reason, and every later step
// does nothing; the caller reports failure() once the routine has returned.
class Sheet {
public:
    virtual ~Sheet();
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;

    // ---- What the run says ---------------------------------------------------
    bool printAllRun() const { return m_printAllRun; }
    void setPrintAllRun(bool on) { m_printAllRun = on; }
    // Line width of the cross marks in printer dots, as the user set it.
    int crossLineWidth() const { return m_crossLineWidth; }
    void setCrossLineWidth(int dots) { m_crossLineWidth = dots; }
    // False on sheets for pre-printed forms, which paint no page image.
    virtual bool paintsPageImages() const { return true; }

    // ---- Layout frame ----------------------------------------------------------
    // First steps of a layout: Times New Roman 8, an empty line (which starts
    // the job), underline and italic off, the page image of the first page
    // when one is named, line width := crossLineWidth().
    void beginLayout(const QString& firstPageImage = QString());
    // The same with the cross width given (it becomes crossLineWidth()).
    void beginLayout(const QString& firstPageImage, int crossLineWidth);
    // Last step of a layout: in a print-all run a new page (put on paper only
    // if something follows), otherwise the end of the document.
    void endLayout();
    // Ends the document and so the print job; a sheet that printed nothing
    // sends nothing. A pending new page is dropped.
    void endDocument();

    // ---- Drawing steps -----------------------------------------------------------
    // Paints the page image of that name stretched over 200 x 290 mm. A
    // form whose number of pages depends on the work numbers its pages
    // (`number`), which the footer of the built-in form then shows.
    void pageImage(const QString& name, PageNumber number = {});
    // Starts a new page and paints its image when one is named.
    void nextPage(const QString& pageImageName = QString(), PageNumber number = {});
    // Starts a new page at once.
    void newPage();
    // An X joining the corners of the form's box at that anchor (formBox: a
    // 3.6 mm square centred on (x + 1.5, y - 1.5)), drawn as two lines in the
    // current line width.
    void crossMark(double x, double y);
    void crossMark(QPointF anchor) { crossMark(anchor.x(), anchor.y()); }
    void crossMarkIf(bool condition, double x, double y);
    void crossMarks(std::initializer_list<QPointF> anchors);
    // Text whose left edge is at x and whose line top is at y, in one line,
    // never cut; an empty text prints nothing. A text longer than the line
    // the page's form draws for it is fitted to it (fontToFit); where the
    // form has a second line for it and one line is not enough, the rest
    // goes on that line (splitIntoTwoLines), both in one font.
    void textAt(double x, double y, const QString& text);
    void textAt(QPointF at, const QString& text) { textAt(at.x(), at.y(), text); }
    void texts(std::initializer_list<TextItem> items);
    // The heading item of a model: size 12 bold, then back to size 10 regular.
    void headingAt(double x, double y, const QString& text);

    // ---- Printer state ---------------------------------------------------------
    void setFont(double pointSize, bool bold = false);
    void setFont(const SheetFont& font) { m_font = font; }
    // The smallest type and the narrowest letters of a value fitted to its
    // line: smaller or narrower capitals are no longer read at a glance.
    static constexpr double MinimumTextSize = 8;
    static constexpr double MinimumTextStretch = 0.75;
    SheetFont font() const { return m_font; }
    void setLineWidth(int dots) { m_lineWidth = dots; }
    int lineWidth() const { return m_lineWidth; }

    // ---- Failure -------------------------------------------------------------------
    // Abandons the job (if one is open) with an Italian message for the user.
    // The first failure is the one remembered.
    void fail(const QString& message);
    bool failed() const { return m_failure.has_value(); }
    QString failure() const { return m_failure.value_or(QString()); }

    // True between the first output of a job and its end.
    bool documentOpen() const { return m_documentOpen; }
    // Pages put on paper so far, every job of this sheet together.
    int pagesStarted() const { return m_pagesStarted; }

protected:
    Sheet() = default;

    // What a concrete sheet does for each step. The base class has already
    // decided that the step must happen: the job is open, nothing failed,
    // texts are not empty.
    virtual void startDocument() = 0;
    virtual void startPage() = 0; // every page but the first of a job
    virtual void drawPageImage(const QString& name, PageNumber number) = 0;
    virtual void drawCrossMark(QPointF anchor, int lineWidthDots) = 0;
    virtual void drawText(QPointF topLeft, const QString& text, const SheetFont& font) = 0;
    virtual void finishDocument() = 0;  // the job is complete: send it
    virtual void abandonDocument() = 0; // the job failed: send nothing

    // For sheets that draw through another sheet (the pre-printed decorator):
    // make sure the target's job is open and its pending page is on paper.
    static void openOutput(Sheet& target) { target.ensurePage(); }
    // EndLayout of a print-all run: a sheet that draws through another one
    // hands the pending page over to it (and returns true) rather than keeping
    // it, so that the next layout, on whatever sheet, starts on a new page.
    virtual bool handOverPendingPage() { return false; }

private:
    bool ready(); // ensures a page and says whether drawing may go on
    void ensurePage();
    // The blank form of the current page, by the name of its page image,
    // whether or not this sheet paints it: its lines say how much room a text
    // has.
    void setFormPage(const QString& pageImageName);
    // The line of the current page's form that starts at `at`, if any.
    const Facsimile::Field* formLine(QPointF at) const;

    bool m_printAllRun = false;
    int m_crossLineWidth = 2;
    SheetFont m_font;
    int m_lineWidth = 1;
    bool m_documentOpen = false;
    bool m_newPagePending = false;
    int m_pagesStarted = 0;
    std::optional<QString> m_failure;
    std::optional<Facsimile> m_formPage;
};
