/*
 * Holds the default hook that shows real Qt windows, the pointer to the hook in force, and the
 * registered main window. Each default method parents its window on RodicOkna, so the window
 * stands over the one that is active. Message and text windows first have their CR LF turned into
 * LF. NastavRozhrani swaps the hook pointer, and THlavniOkno sets the main-window pointer and
 * clears it for its own lifetime.
 */
#include "rozhrani.h"

#include "obrazovka.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace rozhrani {

namespace {

// The default hook; the pointer goes back to it whenever NastavRozhrani gets nullptr, so
// Rozhrani() never dereferences null.
TRozhrani vychozi;
TRozhrani *aktualni = &vychozi;
// Set and cleared only by THlavniOkno; RodicOkna reads it as its last resort.
QWidget *hlavniOkno = nullptr;

void NastavPosuvniky(QPlainTextEdit &edit, TPosuvniky p)
{
    // Both bars start off, and each case turns on only the bars it names, so Zadny keeps both off.
    auto vodorovny = Qt::ScrollBarAlwaysOff;
    auto svisly = Qt::ScrollBarAlwaysOff;
    switch (p) {
    case TPosuvniky::Oba:
        vodorovny = svisly = Qt::ScrollBarAlwaysOn;
        break;
    case TPosuvniky::Vodorovny:
        vodorovny = Qt::ScrollBarAlwaysOn;
        break;
    case TPosuvniky::Zadny:
        break;
    case TPosuvniky::Svisly:
        svisly = Qt::ScrollBarAlwaysOn;
        break;
    case TPosuvniky::ObaPodlePotreby:
        vodorovny = svisly = Qt::ScrollBarAsNeeded;
        break;
    case TPosuvniky::VodorovnyPodlePotreby:
        vodorovny = Qt::ScrollBarAsNeeded;
        break;
    case TPosuvniky::SvislyPodlePotreby:
        svisly = Qt::ScrollBarAsNeeded;
        break;
    }
    edit.setHorizontalScrollBarPolicy(vodorovny);
    edit.setVerticalScrollBarPolicy(svisly);
}

// Messages break their lines with CR LF; on this platform a line ends with LF alone.
QString ProZobrazeni(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

QMessageBox::StandardButton TRozhrani::Zprava(const TZprava &z)
{
    QMessageBox box(z.Ikona, z.Titulek, ProZobrazeni(z.Text), z.Tlacitka, RodicOkna());
    box.setDefaultButton(z.Vychozi);
    // With standard buttons, exec() returns the pressed button's StandardButton value, hence the
    // cast.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void TRozhrani::Text(const TTextoveOkno &t)
{
    QDialog okno(RodicOkna(), obrazovka::PevnyDialog);
    okno.setObjectName(QStringLiteral("TextoveOkno"));
    okno.setWindowTitle(t.Titulek);
    // The edit fills this fixed size because the layout below has no margins.
    okno.setFixedSize(t.Sirka, t.Vyska);

    auto *edit = new QPlainTextEdit(&okno);
    edit->setLineWrapMode(t.Zalamovani ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    NastavPosuvniky(*edit, t.Posuvniky);
    if (t.Neproporcionalni) {
        QFont pismo(QStringLiteral("Courier New"), 10);
        pismo.setStyleHint(QFont::Monospace);
        edit->setFont(pismo);
    }
    edit->setReadOnly(t.JenCteni);
    edit->setPlainText(ProZobrazeni(t.Text));

    auto *rozlozeni = new QVBoxLayout(&okno);
    rozlozeni->setContentsMargins(0, 0, 0, 0);
    rozlozeni->addWidget(edit);
    // Blocks until the user closes the window; the dialog and its child edit are destroyed when
    // the method returns.
    okno.exec();
}

QString TRozhrani::OtevritSoubor(const TSouborovyDialog &d)
{
    return QFileDialog::getOpenFileName(RodicOkna(), d.Titulek, d.Adresar, d.Filtr);
}

QString TRozhrani::UlozitSoubor(const TSouborovyDialog &d)
{
    return QFileDialog::getSaveFileName(RodicOkna(), d.Titulek, d.Adresar, d.Filtr);
}

bool TRozhrani::OtevritUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

QWidget *RodicOkna()
{
    // The modal window is tried first, so a box raised from inside an open dialog stands over that
    // dialog and not over the main window.
    if (QWidget *modalni = QApplication::activeModalWidget())
        return modalni;
    if (QWidget *aktivni = QApplication::activeWindow())
        return aktivni;
    // The main window counts only while it is shown, so a box raised at start-up gets no parent.
    return hlavniOkno && hlavniOkno->isVisible() ? hlavniOkno : nullptr;
}

THlavniOkno::THlavniOkno(QWidget &okno) : okno_(okno)
{
    hlavniOkno = &okno_;
}

THlavniOkno::~THlavniOkno()
{
    // Cleared only when no later THlavniOkno has replaced it, so destroying an older guard leaves
    // a newer main window registered.
    if (hlavniOkno == &okno_)
        hlavniOkno = nullptr;
}

TRozhrani &Rozhrani()
{
    return *aktualni;
}

void NastavRozhrani(TRozhrani *r)
{
    aktualni = r ? r : &vychozi;
}

QString TitulekAplikace()
{
    // completeBaseName drops only the last extension: "prog.x.y" gives "prog.x".
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

} // namespace rozhrani
