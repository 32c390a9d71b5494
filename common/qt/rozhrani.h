#pragma once
// The one replaceable hook through which the program shows message boxes and text windows,
// asks for file names and hands URLs and documents to the desktop. The default hook shows the
// real windows; a test installs its own to answer questions, choose files and record what
// was shown.

#include <QMessageBox>
#include <QString>
#include <QUrl>

class QWidget;

namespace rozhrani {

// A message box as the caller asked for it.
struct TZprava {
    QString Titulek;
    QString Text;
    QMessageBox::Icon Ikona = QMessageBox::NoIcon;
    QMessageBox::StandardButtons Tlacitka = QMessageBox::Ok;
    QMessageBox::StandardButton Vychozi = QMessageBox::Ok;
};

// Scroll bars of a text window.
enum class TPosuvniky {
    Oba,              // horizontal and vertical, always
    Vodorovny,        // horizontal, always
    Zadny,
    Svisly,           // vertical, always
    ObaPodlePotreby,  // each only when needed
    VodorovnyPodlePotreby,
    SvislyPodlePotreby,
};

// A modal text window as the caller asked for it.
struct TTextoveOkno {
    QString Titulek;
    QString Text;
    int Sirka = 0;
    int Vyska = 0;
    bool Zalamovani = false;
    TPosuvniky Posuvniky = TPosuvniky::Zadny;
    bool Neproporcionalni = false;  // "Courier New", 10 points
    bool JenCteni = false;
};

// A file dialog as the caller asked for it.
struct TSouborovyDialog {
    QString Titulek;
    QString Adresar;   // folder or preset file name
    QString Filtr;     // Qt filter, e.g. "XML (*.xml)"
};

class TRozhrani {
public:
    virtual ~TRozhrani() = default;

    // Shows the box modally and returns the button pressed (the escape button when the box
    // was closed with Esc or its close button).
    virtual QMessageBox::StandardButton Zprava(const TZprava &z);

    // Shows the text window ("TextoveOkno") modally until the user closes it.
    virtual void Text(const TTextoveOkno &t);

    // The chosen file's full path; empty when the user cancelled.
    virtual QString OtevritSoubor(const TSouborovyDialog &d);
    virtual QString UlozitSoubor(const TSouborovyDialog &d);

    // Hands the URL (a web address or a local file) to the desktop's default handler;
    // returns whether the desktop accepted it.
    virtual bool OtevritUrl(const QUrl &url);
};

// The hook in force.
TRozhrani &Rozhrani();

// Installs a hook (not owned; it must outlive its use); nullptr restores the default.
void NastavRozhrani(TRozhrani *r);

// The parent of a box or run-time dialog, so that it stands over the window it blocks: the
// active modal window, else the active window, whose command or check raised it, else the
// main window (right after a dialog closed no window is active yet); nullptr before the main
// window is shown (at start-up).
QWidget *RodicOkna();

// Makes the window the main window of RodicOkna for as long as this lives.
class THlavniOkno {
public:
    explicit THlavniOkno(QWidget &okno);
    ~THlavniOkno();
    THlavniOkno(const THlavniOkno &) = delete;
    THlavniOkno &operator=(const THlavniOkno &) = delete;

private:
    QWidget &okno_;
};

// The executable's file name without its extension.
QString TitulekAplikace();

} // namespace rozhrani
