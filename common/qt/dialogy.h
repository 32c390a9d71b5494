#pragma once
// Small modal windows built at run time: a whole number, a decimal number, a choice from a
// list, and the about box. Each is centred on the main window and destroyed before the call
// returns. An empty caption gives the application title. Their object names: "ZadejCislo"
// (both number dialogs), "VyberPolozky", "OProgramu".

#include <QString>
#include <QStringList>

#include <cstdint>

class QWidget;

namespace dialogy {

// Every edit and spin edit of the window (line edits, editable combo boxes, spin boxes; not
// date edits, which work by sections) selects its whole text when the window opens and when
// it gets the focus by the keyboard or from the program, so that typing replaces the value;
// a mouse click still places the cursor. Call it once at the end of a form's constructor,
// after every edit exists.
void VyberTextPriVstupu(QWidget *okno);

// A spin edit, an amount or a date edit of the window changes its value by the mouse wheel
// only while it has the focus; over another one the wheel scrolls what lies beneath. Call it
// once at the end of a form's constructor, after every edit exists.
void KoleckoJenSFokusem(QWidget *okno);

// True when closed with Ok; then Value holds the number, within Min..Max. A typed number
// outside the range stays as typed: Ok and Enter then show "Zadejte číslo v rozsahu od <Min>
// do <Max>" and the dialog stays open. ZadejCislo shows a Value that it could not take (outside
// the range, more than two decimals) as it is and refuses it the same way until the user
// changes it. Storno, Esc and the close box give false and leave Value alone. An empty prompt
// gives that same text.
bool ZadejCeleCislo(std::int32_t &value, std::int32_t min, std::int32_t max,
                    const QString &caption, const QString &prompt);
bool ZadejCislo(double &value, double min, double max,
                const QString &caption, const QString &prompt);

// One radio button per item, Index preselected (-1: none). True when closed with Ok; then
// Index is the chosen item, or -1 when none was chosen.
bool VyberPolozku(const QStringList &items, int &index,
                  const QString &caption, const QString &groupCaption);

// The about box: the title, the version and the program's contact rows.
void OProgramu(const QString &title, const QString &version);

} // namespace dialogy
