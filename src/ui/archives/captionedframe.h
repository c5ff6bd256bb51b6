#pragma once

#include <QGroupBox>

// A frame with a bold caption. What it holds goes into content(), which keeps
// the ordinary font so that only the caption is bold.
class CaptionedFrame final : public QGroupBox {
    Q_OBJECT
public:
    explicit CaptionedFrame(const QString& caption, QWidget* parent = nullptr);

    QWidget* content() const { return m_content; }

private:
    QWidget* m_content;
};
