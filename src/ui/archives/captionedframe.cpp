#include "ui/archives/captionedframe.h"

#include <QVBoxLayout>

CaptionedFrame::CaptionedFrame(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent)
    , m_content(new QWidget(this)) {
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    // Only the weight is set here; everything else still comes from the frame.
    QFont plain;
    plain.setBold(false);
    m_content->setFont(plain);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->addWidget(m_content);
}
