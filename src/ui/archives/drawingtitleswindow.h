#pragma once

#include "core/archives/drawingtitles.h"
#include "ui/childwindow.h"

#include <QCollator>

#include <array>

class QLineEdit;
class QListWidget;
class QPushButton;

// "frmTavole": the three lists of usual drawing titles side by side. Titles
// are added and deleted in the window and reach their file only when the list
// is saved.
class DrawingTitlesWindow final : public ChildWindow {
    Q_OBJECT
public:
    explicit DrawingTitlesWindow(QWidget* parent = nullptr);

    // The store the window reads and saves through (tests make it fail).
    DrawingTitleStore& store() { return m_store; }

    QWidget* initialFocus() const override;

    // The titles a list shows, top to bottom.
    QStringList titles(DrawingTitleList list) const;

private:
    struct Frame {
        DrawingTitleList list;
        QListWidget* titles = nullptr;
        QLineEdit* text = nullptr;
        QPushButton* add = nullptr;
    };

    QWidget* buildFrame(Frame& frame);
    void load(Frame& frame);
    void add(Frame& frame);
    void remove(Frame& frame);
    void save(const Frame& frame);
    Frame& frame(DrawingTitleList list);
    const Frame& frame(DrawingTitleList list) const;

    DrawingTitleStore m_store;
    QCollator m_collator;
    std::array<Frame, 3> m_frames;
};

// The messages of the window.
namespace DrawingTitleTexts {
inline const QString AlreadyListed = QStringLiteral("Voce già presente nell'elenco");
inline const QString TooLong =
    QStringLiteral("La voce è troppo lunga per essere salvata nell'elenco: può contenere al "
                   "massimo 46 caratteri.");
inline const QString NotRead =
    QStringLiteral("Impossibile leggere l'elenco delle tavole: il file è protetto o non "
                   "accessibile.");
// %1: the most titles a list shows.
inline const QString TooMany =
    QStringLiteral("Il file dell'elenco contiene più di %1 voci: sono mostrate solo le prime %1. "
                   "Salvando l'elenco, le voci in eccesso saranno eliminate dal file.");
inline const QString NotSaved =
    QStringLiteral("Impossibile salvare l'elenco delle tavole: spazio su disco esaurito o file "
                   "protetto. L'elenco salvato in precedenza non è stato modificato.");
} // namespace DrawingTitleTexts
